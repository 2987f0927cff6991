#include "tariff_profile.h"

#include "band_rows.h"
#include "beep.h"
#include "defaults.h"
#include "model.h"
#include "profile_file.h"
#include "trelxdlge.h"

#include <exception>
#include <vector>

namespace {

// One integer key and the word of the model it belongs to.
struct Word {
    std::string key;
    SharedValue<unsigned>* word;
};

void addWords(std::vector<Word>& words, const char* name, TiVal& record, bool hours, bool units) {
    if (hours) {
        words.push_back({startKey(name), &record.uStart});
        words.push_back({endKey(name), &record.uEnd});
    }
    if (units) {
        words.push_back({secondsKey(name), &record.uDurF});
        words.push_back({tenthsKey(name), &record.uDurH});
    }
}

// The 40 reads of the 36 band keys. S22 and W22 have no unit keys of their own: they continue S2
// and W2 after midnight and take their unit length, read a second time.
const std::vector<Word>& bandReads() {
    static const std::vector<Word> words = [] {
        std::vector<Word> all;
        for (const BandRow& row : bandRows) {
            addWords(all, row.name, uTiVals[row.band], true, true);
            if (row.continued()) {
                addWords(all, row.continuationName, uTiVals[row.continuation], true, false);
                addWords(all, row.name, uTiVals[row.continuation], false, true);
            }
        }
        return all;
    }();
    return words;
}

// The 36 writes. The unit words of S22 and W22 are never written: the keys hold those of S2, W2.
const std::vector<Word>& bandWrites() {
    static const std::vector<Word> words = [] {
        std::vector<Word> all;
        for (const BandRow& row : bandRows) {
            addWords(all, row.name, uTiVals[row.band], true, false);
            if (row.continued()) {
                addWords(all, row.continuationName, uTiVals[row.continuation], true, false);
            }
            addWords(all, row.name, uTiVals[row.band], false, true);
        }
        return all;
    }();
    return words;
}

// After the band keys of LOCAL, for ctProvider only; the flag `Dollar` follows them.
const std::vector<Word> providerWords = {
    {"DStartP", &uTiVals[band::DP].uStart},
    {"DEndP", &uTiVals[band::DP].uEnd},
    {"DDurF", &uTiVals[band::DP].uDurF},
    {"CStartP", &uTiVals[band::CP].uStart},
    {"CEndP", &uTiVals[band::CP].uEnd},
    {"DGebP", &uDGebP},
    {"DGebS", &uDGebS},
    {"CGeb$P", &uCGeb$P},
    {"CGeb$S", &uCGeb$S},
    {"CGebCP", &uCGebCP},
    {"CGebCS", &uCGebCS},
    {"CCur$", &uCCur$},
    {"CCurC", &uCCurC},
};
constexpr const char* dollarKey = "Dollar";

constexpr const char* holidayKeys[holidayEntries] = {"Holi1", "Holi2",  "Holi3",  "Holi4",
                                                     "Holi5", "Holi6",  "Holi7",  "Holi8",
                                                     "Holi9", "Holi10", "Holi11", "Holi12"};
constexpr const char* holiCntKey = "HoliCnt";
constexpr unsigned lastHoliday = holidayEntries - 1;

constexpr const char* callSection = "FAR";

// A profile opened on the file of the string table's name, working in one section.
Profile openSection(const ProfileUi& ui, const std::string& section) {
    Profile profile(ui.text(idsIniFile));
    profile.setDefaultApplicationName(section);
    return profile;
}

// Each word is set as soon as its key is read, so a failure leaves the words before it read.
void readWords(const Profile& profile, const std::vector<Word>& words) {
    for (const Word& w : words) {
        *w.word = static_cast<unsigned>(profile.integerWithKey(w.key));
    }
}

void writeWords(Profile& profile, const std::vector<Word>& words) {
    for (const Word& w : words) {
        profile.addOrReplaceElementWithKey(w.key, static_cast<long>(w.word->load()));
    }
}

void readSection(int type, const Profile& profile) {
    if (type == ctHolidays) {
        for (int i = 0; i < holidayEntries; ++i) {
            isHoliday[i] = profile.elementWithKey(holidayKeys[i]);
        }
        // Every reader runs over the entries 0 to uHoliCnt, so a hand-edited count beyond the
        // list makes all twelve entries count rather than reach past the list.
        const auto count = static_cast<unsigned>(profile.integerWithKey(holiCntKey));
        uHoliCnt = count > lastHoliday ? lastHoliday : count;
        return;
    }
    readWords(profile, bandReads());
    if (type == ctProvider) {
        readWords(profile, providerWords);
        bDollar = static_cast<int>(profile.integerWithKey(dollarKey));
    }
}

void writeSection(int type, Profile& profile) {
    if (type == ctHolidays) {
        for (int i = 0; i < holidayEntries; ++i) {
            profile.addOrReplaceElementWithKey(holidayKeys[i], isHoliday[i].get());
        }
        profile.addOrReplaceElementWithKey(holiCntKey, static_cast<long>(uHoliCnt.load()));
        return;
    }
    writeWords(profile, bandWrites());
    if (type == ctProvider) {
        writeWords(profile, providerWords);
        profile.addOrReplaceElementWithKey(dollarKey, static_cast<long>(bDollar.load()));
    }
}

int reportFailure(ProfileUi& ui, const std::exception& failure) {
    const auto* profileFailure = dynamic_cast<const ProfileError*>(&failure);
    DosBeep(750, 500);
    ui.showProfileError(ui.text(idsIniFile), failure.what(),
                        profileFailure != nullptr && profileFailure->recoverable());
    return 0;
}

} // namespace

std::string makePString(int type) {
    switch (type) {
    case ctLongDist:
        return "FAR";
    case ctRegion1:
        return "REG200";
    case ctRegion2:
        return "REG50";
    case ctLocal:
    case ctProvider:
        return "LOCAL";
    case ctHolidays:
        return "HOLIDAY";
    default:
        return {};
    }
}

int testProfile(ProfileUi& ui) {
    try {
        const Profile profile = openSection(ui, callSection);
        const long call = profile.integerWithKey("Call");
        if (call >= ctLongDist && call <= ctProvider) {
            uCall = static_cast<unsigned>(call);
            uURate = static_cast<unsigned>(profile.integerWithKey("Rate"));
            isCurr = profile.elementWithKey("Currency");
            return 1;
        }
    } catch (const std::exception&) {
        // Whatever the cause, the profile is treated as missing: its own box says so.
    }
    ui.showMessageBox(ui.text(idsIniFile), idsWrongProfile, 0);
    return 0;
}

// Opens the profile in `section`, lets `work` read or write it, and reports a failure as every
// profile operation does: the beep, one box with the failure's text, and 0.
template <typename Work>
int inSection(ProfileUi& ui, const std::string& section, Work work) {
    try {
        Profile profile = openSection(ui, section);
        work(profile);
        return 1;
    } catch (const std::exception& failure) {
        return reportFailure(ui, failure);
    }
}

int setProfile(ProfileUi& ui) {
    return inSection(ui, callSection, [](Profile& profile) {
        profile.addOrReplaceElementWithKey("Call", static_cast<long>(uCall.load()));
        profile.addOrReplaceElementWithKey("Rate", static_cast<long>(uURate.load()));
        profile.addOrReplaceElementWithKey("Currency", isCurr.get());
    });
}

int readProfile(int type, ProfileUi& ui) {
    const std::string section = makePString(type);
    if (section.empty()) {
        return 1;
    }
    return inSection(ui, section, [type](const Profile& profile) { readSection(type, profile); });
}

int updateProfile(int type, ProfileUi& ui) {
    const std::string section = makePString(type);
    if (section.empty()) {
        return 1;
    }
    return inSection(ui, section, [type](Profile& profile) { writeSection(type, profile); });
}

void setupDefaults(ProfileUi& ui) {
    if (testProfile(ui) == 1) {
        readProfile(static_cast<int>(uCall.load()), ui);
        readProfile(ctHolidays, ui);
        return;
    }
    for (int type = ctHolidays; type >= ctLongDist; --type) {
        setPDefaults(type, ui);
        if (type != ctCallSettings) {
            updateProfile(type, ui);
        }
    }
    setProfile(ui);
}
