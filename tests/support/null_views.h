#pragma once
// Views and a beeper that show nothing, for the benchmarks, the fuzz targets and the test driver:
// an evaluation runs through them as it would into the windows, and an append still gives the
// index a list would.

#include "beep.h"
#include "view.h"

#include <string>

class NullView : public EvaluationView {
public:
    void setInfoText(int) override {}
    void setStatusText(const std::string&) override {}
    int appendLine(const std::string&) override { return lines++; }
    void selectLine(int) override {}
    void enableMenuItem(int) override {}
    void setLoaded() override {}
    void showRecordMessage(const std::string&) override {}
    int lines = 0;
};

class SilentBeeper : public Beeper {
public:
    void beep(unsigned, unsigned) override {}
};
