#pragma once
// A main-list view that keeps what an evaluation did to it, in order, for the tests to compare.

#include "view.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class RecordingView : public EvaluationView {
public:
    void setInfoText(int stringId) override { calls.push_back("info " + std::to_string(stringId)); }
    void setStatusText(const std::string& text) override {
        status = text;
        calls.push_back("status");
    }
    int appendLine(std::string line) override {
        lines.push_back(std::move(line));
        calls.push_back("append");
        if (onAppend) {
            onAppend(static_cast<int>(lines.size()));
        }
        return static_cast<int>(lines.size()) - 1;
    }
    void selectLine(int index) override { calls.push_back("select " + std::to_string(index)); }
    void enableMenuItem(int commandId) override {
        calls.push_back("enable " + std::to_string(commandId));
    }
    void setLoaded() override { calls.push_back("loaded"); }
    void showRecordMessage(const std::string& dateText) override {
        messages.push_back(dateText);
        calls.push_back("message");
    }

    std::vector<std::string> calls;
    std::vector<std::string> lines;
    std::vector<std::string> messages;
    std::string status;
    // Runs after every appended line with the number of lines so far: a stand-in for the GUI
    // thread changing the tariff model while the evaluation runs.
    std::function<void(int)> onAppend;
};
