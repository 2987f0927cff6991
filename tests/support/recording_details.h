#pragma once
// A details list that keeps its entries as a details window would show them, and every other
// call in order, for the tests to compare.

#include "view.h"

#include <string>
#include <utility>
#include <vector>

class RecordingDetails : public DetailsView {
public:
    void setInfoText(int stringId) override { calls.push_back("info " + std::to_string(stringId)); }
    int appendEntry(std::string entry) override {
        entries.push_back(std::move(entry));
        return static_cast<int>(entries.size()) - 1;
    }
    void removeEntry(int index) override {
        entries.erase(entries.begin() + index);
        calls.push_back("remove " + std::to_string(index));
    }
    void insertEntry(int index, const std::string& entry) override {
        entries.insert(entries.begin() + index, entry);
        calls.push_back("insert " + std::to_string(index));
    }
    void enableMenuItem(int commandId) override {
        calls.push_back("enable " + std::to_string(commandId));
    }
    void refresh() override { calls.push_back("refresh"); }

    std::vector<std::string> calls;
    std::vector<std::string> entries;
};
