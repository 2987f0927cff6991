#pragma once
// Views and a beeper without windows, for the benchmarks, the fuzz targets and the tests: an
// evaluation runs through them as it would into the windows, and an append still gives the index
// a list would.

#include "beep.h"
#include "view.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

class NullView : public EvaluationView {
public:
    void setInfoText(int) override {}
    void setStatusText(const std::string&) override {}
    int appendLine(std::string) override { return lines++; }
    void selectLine(int) override {}
    void enableMenuItem(int) override {}
    void setLoaded() override {}
    void showRecordMessage(const std::string&) override {}
    int lines = 0;
};

// Keeps the main list and the status line, as the main window would show them.
class CollectingView : public EvaluationView {
public:
    void setInfoText(int) override {}
    void setStatusText(const std::string& text) override { status = text; }
    int appendLine(std::string line) override {
        lines.push_back(std::move(line));
        return static_cast<int>(lines.size()) - 1;
    }
    void selectLine(int) override {}
    void enableMenuItem(int) override {}
    void setLoaded() override {}
    void showRecordMessage(const std::string&) override {}

    std::vector<std::string> lines;
    std::string status;
};

// Keeps only the count of the details list; a removal or an insertion at an index it never gave
// out aborts, so that a fuzz target shows it.
class NullDetails : public DetailsView {
public:
    void setInfoText(int) override {}
    int appendEntry(std::string) override { return entries++; }
    void removeEntry(int index) override {
        if (index < 0 || index >= entries) {
            std::abort();
        }
        --entries;
    }
    void insertEntry(int index, const std::string&) override {
        if (index < 0 || index > entries) {
            std::abort();
        }
        ++entries;
    }
    void enableMenuItem(int) override {}
    void refresh() override {}
    int entries = 0;
};

class SilentBeeper : public Beeper {
public:
    void beep(unsigned, unsigned) override {}
};
