// trelvix-eval LOGFILE [CALLTYPE]: evaluates a log as the program does at a start whose TRELX.INI
// a first start wrote and whose call type was then set to CALLTYPE (0 to 4, default 0), and
// prints the day lines and then the totals line, one a line, bytes as they stand. Built for the
// golden tests only.

#include "beep.h"
#include "day_line.h"
#include "model.h"
#include "profile_file.h"
#include "read_file.h"
#include "resources.h"
#include "tariff_profile.h"
#include "test_views.h"
#include "trelxdlge.h"
#include "view.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The first start's "No or wrong Profile found" box is part of the set-up: it is answered OK.
class DriverUi : public ProfileUi {
public:
    explicit DriverUi(const StringSource& strings)
        : strings_(strings) {}
    std::string text(int id) const override { return strings_.text(id); }
    int showMessageBox(const std::string&, int, int) override { return 1; }
    int showProfileError(const std::string& title, const std::string& text, bool) override {
        std::fprintf(stderr, "trelvix-eval: %s: %s\n", title.c_str(), text.c_str());
        return 2;
    }

private:
    const StringSource& strings_;
};

// What the main window would show: the main list and the status line; a record in no band is
// told on standard error, so that standard output holds the lines alone.
class PrintingView : public CollectingView {
public:
    void showRecordMessage(const std::string& dateText) override {
        std::fprintf(stderr, "trelvix-eval: hour in no band: %s\n", dateText.c_str());
    }
};

// The model as the program holds it when it is loaded: every number 0, every text empty.
void resetModel() {
    initMainStatics();
    for (TiVal& band : uTiVals) {
        band = TiVal{};
    }
    for (SharedValue<unsigned>* word : {&uCall, &uURate, &uDGebP, &uDGebS, &uCGeb$P, &uCGebCP,
                                        &uCGeb$S, &uCGebCS, &uCCur$, &uCCurC, &uHoliCnt}) {
        *word = 0;
    }
    bDollar = 0;
}

// A first start in an empty directory writes the defaults of every call type; the next start
// reads the call type's section back.
void setUpTariff(int callType, const StringSource& strings) {
    const std::filesystem::path home = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "trelvix-evalXXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary directory");
    }
    const std::filesystem::path directory = pattern;
    std::filesystem::current_path(directory);
    DriverUi ui(strings);
    resetModel();
    setupDefaults(ui);
    Profile(strings.text(idsIniFile)).addOrReplaceElementWithKey("Call", callType, "FAR");
    resetModel();
    setupDefaults(ui);
    std::filesystem::current_path(home);
    std::filesystem::remove_all(directory);
}

int usage() {
    std::fprintf(stderr, "usage: trelvix-eval LOGFILE [CALLTYPE 0-4]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        return usage();
    }
    int callType = 0;
    if (argc == 3) {
        if (std::strlen(argv[2]) != 1 || argv[2][0] < '0' || argv[2][0] > '4') {
            return usage();
        }
        callType = argv[2][0] - '0';
    }
    SilentBeeper beeper;
    setBeeper(&beeper);
    try {
        const ResourceLibrary strings("TRELX2E");
        setUpTariff(callType, strings);
        const ColumnLabels labels{strings.text(idsCalls), strings.text(idsMin),
                                  strings.text(idsSec), strings.text(idsUnits)};
        BandTable uTiWork;
        PrintingView view;
        readFile(argv[1], labels, uTiWork, view);
        view.lines.push_back(view.status);
        for (const std::string& line : view.lines) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "trelvix-eval: %s\n", failure.what());
        return 1;
    }
    setBeeper(nullptr);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
