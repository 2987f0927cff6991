// trelvix-eval LOGFILE [CALLTYPE] [--details K]: evaluates a log as the program does at a start
// whose TRELX.INI a first start wrote and whose call type was then set to CALLTYPE (0 to 4,
// default 0), and prints the day lines and then the totals line, one a line, bytes as they stand.
// trelvix-eval --profile TRELX.INI LOGFILE [--details K]: the same for a start on that profile,
// as it is, in place of the first start's (a copy is read, so that the file stays unchanged even
// where a start would replace a wrong profile with the defaults).
// With --details K it prints instead the details list of day line K (counted from 0), as the
// details window would show it once its listing has ended. Built for the golden tests only.

#include "beep.h"
#include "day_line.h"
#include "list_details.h"
#include "model.h"
#include "profile_file.h"
#include "read_file.h"
#include "resources.h"
#include "tariff_profile.h"
#include "temporary_directory.h"
#include "test_views.h"
#include "trelxdlge.h"
#include "type_sections.h"
#include "view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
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

// Runs `work` in a new empty directory, which is removed afterwards.
template <typename Work>
void inTemporaryDirectory(Work work) {
    const TemporaryDirectory directory("trelvix-eval");
    const WorkingDirectory inside(directory.path());
    work();
}

// A first start in an empty directory writes the defaults of every call type; the next start
// reads the call type's section back.
void setUpTariff(int callType, const StringSource& strings) {
    inTemporaryDirectory([&] {
        DriverUi ui(strings);
        resetModel();
        setupDefaults(ui);
        Profile(strings.text(idsIniFile))
            .addOrReplaceElementWithKey(callTypeWord.key, callType, callSection);
        resetModel();
        setupDefaults(ui);
    });
}

// A start on a copy of `profile`, made the program's TRELX.INI; a profile that is not there is a
// first start.
void setUpTariff(const std::filesystem::path& profile, const StringSource& strings) {
    const std::filesystem::path source = std::filesystem::absolute(profile);
    inTemporaryDirectory([&] {
        if (std::filesystem::exists(source)) {
            std::filesystem::copy_file(source, strings.text(idsIniFile));
        }
        DriverUi ui(strings);
        resetModel();
        setupDefaults(ui);
    });
}

// The details list as the window ends up with it: a removal and insertion at the connect index
// replace the session's entry in place.
class DetailsListing : public DetailsView {
public:
    void setInfoText(int) override {}
    int appendEntry(std::string entry) override {
        entries.push_back(std::move(entry));
        return static_cast<int>(entries.size()) - 1;
    }
    void removeEntry(int index) override {
        if (index >= 0 && index < static_cast<int>(entries.size())) {
            entries.erase(entries.begin() + index);
        }
    }
    void insertEntry(int index, const std::string& entry) override {
        const auto at = static_cast<std::size_t>(std::max(0, index));
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(std::min(at, entries.size())),
                       entry);
    }
    void enableMenuItem(int) override {}
    void refresh() override {}

    std::vector<std::string> entries;
};

int usage() {
    std::fprintf(stderr, "usage: trelvix-eval LOGFILE [CALLTYPE 0-4] [--details K]\n"
                         "       trelvix-eval --profile TRELX.INI LOGFILE [--details K]\n");
    return 2;
}

// A day line's number: digits only.
bool parseIndex(const char* text, std::size_t& index) {
    if (*text == '\0' || std::strlen(text) > 9) {
        return false;
    }
    index = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') {
            return false;
        }
        index = index * 10 + static_cast<std::size_t>(*c - '0');
    }
    return true;
}

void printLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<const char*> positional;
    std::optional<std::size_t> detailsOf;
    const char* profile = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--profile") == 0) {
            if (profile != nullptr || i + 1 == argc || argv[i + 1][0] == '\0') {
                return usage();
            }
            profile = argv[++i];
        } else if (std::strcmp(argv[i], "--details") == 0) {
            std::size_t index = 0;
            if (detailsOf || i + 1 == argc || !parseIndex(argv[i + 1], index)) {
                return usage();
            }
            detailsOf = index;
            ++i;
        } else {
            positional.push_back(argv[i]);
        }
    }
    // The profile holds the call type.
    if (positional.empty() || positional.size() > (profile != nullptr ? 1 : 2)) {
        return usage();
    }
    int callType = 0;
    if (positional.size() == 2) {
        const char* type = positional[1];
        if (std::strlen(type) != 1 || type[0] < '0' || type[0] > '4') {
            return usage();
        }
        callType = type[0] - '0';
    }
    SilentBeeper beeper;
    setBeeper(&beeper);
    try {
        const ResourceLibrary strings("TRELX2E");
        if (profile != nullptr) {
            setUpTariff(std::filesystem::path(profile), strings);
        } else {
            setUpTariff(callType, strings);
        }
        const ColumnLabels labels{strings.text(idsCalls), strings.text(idsMin),
                                  strings.text(idsSec), strings.text(idsUnits)};
        BandTable uTiWork;
        PrintingView view;
        readFile(positional[0], labels, uTiWork, view);
        if (detailsOf) {
            if (*detailsOf >= view.lines.size()) {
                std::fprintf(stderr, "trelvix-eval: no day line %zu\n", *detailsOf);
                return 2;
            }
            DetailsListing details;
            listDetails(view.lines[*detailsOf], positional[0], strings.text(idsSec),
                        strings.text(idsConnect), details);
            printLines(details.entries);
        } else {
            view.lines.push_back(view.status);
            printLines(view.lines);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "trelvix-eval: %s\n", failure.what());
        return 1;
    }
    setBeeper(nullptr);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
