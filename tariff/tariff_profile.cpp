#include "tariff_profile.h"

#include "band_rows.h"
#include "beep.h"
#include "defaults.h"
#include "model.h"
#include "profile_file.h"
#include "profile_storage.h"
#include "trelxdlge.h"
#include "type_sections.h"

#include <array>
#include <exception>
#include <optional>
#include <span>
#include <vector>

namespace {

void addWords(std::vector<KeyWord>& words, const char* name, TiVal& record, bool hours,
              bool units) {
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
const std::vector<KeyWord>& bandReads() {
    static const std::vector<KeyWord> words = [] {
        std::vector<KeyWord> all;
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
const std::vector<KeyWord>& bandWrites() {
    static const std::vector<KeyWord> words = [] {
        std::vector<KeyWord> all;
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

constexpr unsigned lastHoliday = holidayEntries - 1;

// What a box adds to the text of a damaged profile. At start-up the built-in tariff is then used.
const char* const damagedAtStart =
    "The built-in tariff is used. TRELX.INI is left as it is, and nothing is written to it.";
const char* const damagedLater = "TRELX.INI is left as it is, and nothing is written to it.";
const char* const notStored =
    "The change is used until Trelvix ends, but it is not stored: TRELX.INI is damaged.";
const char* const notReplaced = "TRELX.INI is left as it is, and the built-in tariff is used.";

std::string keptAs(const std::string& copy) {
    return "The old file is kept as " + copy + ".";
}

// The state of the damaged profile whose replacement the user declined at the write that came
// last; the next write of the same Apply then asks no more.
std::optional<FileState> declinedReplacement;

// The state in which the profile was last reported damaged. Every operation meets a damaged
// profile anew, so one left alone would otherwise give a box for every operation; a start, or a
// damage that differs from the one reported, is told again.
std::optional<FileState> reportedDamage;

// A profile opened on the file of the string table's name, working in one section.
Profile openSection(const ProfileUi& ui, const std::string& section) {
    Profile profile(ui.text(idsIniFile));
    profile.setDefaultApplicationName(section);
    return profile;
}

// Each word is set as soon as its key is read, so a failure leaves the words before it read.
void readWords(const Profile& profile, std::span<const KeyWord> words) {
    for (const KeyWord& w : words) {
        *w.word = static_cast<unsigned>(profile.integerWithKey(w.key));
    }
}

void addWords(std::vector<ProfileElement>& writes, const std::string& section,
              std::span<const KeyWord> words) {
    for (const KeyWord& w : words) {
        writes.push_back({section, w.key, static_cast<long>(w.word->load())});
    }
}

void readSection(const TypeSection& section, const Profile& profile) {
    if (section.bands) {
        readWords(profile, bandReads());
    }
    if (section.provider) {
        readWords(profile, providerKeys);
        bDollar = static_cast<int>(profile.integerWithKey(dollarKey));
    }
    if (section.holidays) {
        for (int i = 0; i < holidayEntries; ++i) {
            isHoliday[i] = profile.elementWithKey(holidayKeys[i]);
        }
        // Every reader runs over the entries 0 to uHoliCnt, so a hand-edited count beyond the
        // list makes all twelve entries count rather than reach past the list.
        const auto count = static_cast<unsigned>(profile.integerWithKey(holiCntWord.key));
        uHoliCnt = count > lastHoliday ? lastHoliday : count;
    }
}

// The writes of the section of `type`, in their order, with the values the model holds now.
std::vector<ProfileElement> sectionWrites(int type) {
    const TypeSection section = typeSection(type);
    std::vector<ProfileElement> writes;
    if (section.bands) {
        addWords(writes, section.name, bandWrites());
    }
    if (section.provider) {
        addWords(writes, section.name, providerKeys);
        writes.push_back({section.name, dollarKey, static_cast<long>(bDollar.load())});
    }
    if (section.holidays) {
        for (int i = 0; i < holidayEntries; ++i) {
            writes.push_back({section.name, holidayKeys[i], isHoliday[i].get()});
        }
        addWords(writes, section.name, {&holiCntWord, 1});
    }
    return writes;
}

std::vector<ProfileElement> callWrites() {
    std::vector<ProfileElement> writes;
    addWords(writes, callSection, {&callTypeWord, 1});
    addWords(writes, callSection, {&rateWord, 1});
    writes.push_back({callSection, currencyKey, isCurr.get()});
    return writes;
}

void save(const ProfileUi& ui, const std::vector<ProfileElement>& writes) {
    Profile(ui.text(idsIniFile)).addOrReplaceElements(writes);
}

// Every start looks once for what dead saves left, whatever the profile holds: without opening
// it, which a damaged one would refuse.
void removeDeadSaves(const ProfileUi& ui) {
    ::removeDeadSaves(ui.text(idsIniFile));
}

// A damaged profile is told once in the state it was found in: the beep and a box that says
// what is wrong and that the file is left alone.
void reportDamage(ProfileUi& ui, const ProfileError& failure, const char* consequence) {
    if (failure.damagedFile() && reportedDamage == failure.damagedFile()) {
        return;
    }
    reportedDamage = failure.damagedFile();
    messageBeep();
    ui.showProfileError(ui.text(idsIniFile), std::string(failure.what()) + "\n\n" + consequence,
                        false);
}

// Runs `work` on the profile and reports a failure as every profile operation does: the beep
// and one box with the failure's text, and the copy the work kept before it failed, where
// `kept` names one. Retry, offered where the failure may pass, runs the work again, as often as
// the user asks; Cancel gives it up. 1 when the work got through, else 0.
template <typename Work>
int attempt(ProfileUi& ui, const char* damageConsequence, Work work,
            const std::string* kept = nullptr) {
    for (;;) {
        try {
            work();
            return 1;
        } catch (const ProfileError& failure) {
            if (failure.fault() == ProfileFault::damaged) {
                reportDamage(ui, failure, damageConsequence);
                return 0;
            }
            messageBeep();
            const std::string text = kept != nullptr && !kept->empty()
                                         ? failure.what() + ("\n\n" + keptAs(*kept))
                                         : std::string(failure.what());
            const int answer =
                ui.showProfileError(ui.text(idsIniFile), text, failure.recoverable());
            if (!failure.recoverable() || answer != retryAnswer) {
                return 0;
            }
        } catch (const std::exception& failure) {
            messageBeep();
            ui.showProfileError(ui.text(idsIniFile), failure.what(), false);
            return 0;
        }
    }
}

enum class CallSectionRead { read, wrong, damaged };

// testProfile's steps: a profile that is missing, lacks a key or holds a call type outside 0 to
// 4 is wrong, which the caller says in the wrong-profile box; a damaged one is reported as such,
// once.
CallSectionRead readCallSettings(ProfileUi& ui, const char* damageConsequence) {
    try {
        const Profile profile = openSection(ui, callSection);
        const long call = profile.integerWithKey(callTypeWord.key);
        if (call >= ctLongDist && call <= ctProvider) {
            uCall = static_cast<unsigned>(call);
            uURate = static_cast<unsigned>(profile.integerWithKey(rateWord.key));
            isCurr = profile.elementWithKey(currencyKey);
            return CallSectionRead::read;
        }
    } catch (const ProfileError& failure) {
        if (failure.fault() == ProfileFault::damaged) {
            reportDamage(ui, failure, damageConsequence);
            return CallSectionRead::damaged;
        }
    } catch (const std::exception&) {
        // Whatever else the cause, the profile is treated as missing: the box says so.
    }
    return CallSectionRead::wrong;
}

// The whole tariff model, to be put back after the defaults were applied only to be written.
class ModelCopy {
public:
    ModelCopy() {
        for (int b = 0; b < band::count; ++b) {
            bands_[b] = {uTiVals[b].uStart.load(), uTiVals[b].uEnd.load(), uTiVals[b].uDurF.load(),
                         uTiVals[b].uDurH.load()};
        }
        for (const KeyWord* kept : keptWords()) {
            words_.push_back(kept->word->load());
        }
        dollar_ = bDollar.load();
        currency_ = isCurr.get();
        for (int i = 0; i < holidayEntries; ++i) {
            holidays_[i] = isHoliday[i].get();
        }
    }
    void restore() const {
        for (int b = 0; b < band::count; ++b) {
            uTiVals[b].uStart = bands_[b][0];
            uTiVals[b].uEnd = bands_[b][1];
            uTiVals[b].uDurF = bands_[b][2];
            uTiVals[b].uDurH = bands_[b][3];
        }
        const std::vector<const KeyWord*> kept = keptWords();
        for (std::size_t i = 0; i < kept.size(); ++i) {
            *kept[i]->word = words_[i];
        }
        bDollar = dollar_;
        isCurr = currency_;
        for (int i = 0; i < holidayEntries; ++i) {
            isHoliday[i] = holidays_[i];
        }
    }

private:
    std::array<std::array<unsigned, 4>, band::count> bands_{};
    std::vector<unsigned> words_; // those of keptWords, in its order
    int dollar_ = 0;
    std::string currency_;
    std::array<std::string, holidayEntries> holidays_;
};

// The defaults of every call type in the order of a first start; with `writes`, what each of
// them would write, in that order, so that one save leaves what the writes one by one would.
void applyEveryDefault(ProfileUi& ui, std::vector<ProfileElement>* writes) {
    for (int type = ctHolidays; type >= ctLongDist; --type) {
        setPDefaults(type, ui);
        if (writes != nullptr && type != ctCallSettings) {
            const std::vector<ProfileElement> section = sectionWrites(type);
            writes->insert(writes->end(), section.begin(), section.end());
        }
    }
    if (writes != nullptr) {
        const std::vector<ProfileElement> call = callWrites();
        writes->insert(writes->end(), call.begin(), call.end());
    }
}

// What a first start writes, followed by `writes`: a damaged profile's replacement. The model
// stays as it is.
std::vector<ProfileElement> replacementOf(ProfileUi& ui,
                                          const std::vector<ProfileElement>& writes) {
    const ModelCopy model;
    std::vector<ProfileElement> all;
    applyEveryDefault(ui, &all);
    model.restore();
    all.insert(all.end(), writes.begin(), writes.end());
    return all;
}

int write(ProfileUi& ui, const std::vector<ProfileElement>& writes);

// A write that met a damaged profile: the user learns that what the model holds is used but not
// stored, and may have the file replaced, after it is kept. 1 when it was replaced.
int offerReplacement(ProfileUi& ui, const ProfileError& damage,
                     const std::vector<ProfileElement>& writes) {
    if (declinedReplacement && declinedReplacement == damage.damagedFile()) {
        return 0;
    }
    const std::string fileName = ui.text(idsIniFile);
    messageBeep();
    const std::string question = std::string(damage.what()) + "\n\n" + notStored + "\n\nReplace " +
                                 fileName +
                                 " by the built-in tariff with this change? The damaged file is "
                                 "kept as " +
                                 nextCopyName(fileName) + ".";
    if (ui.askYesNo(fileName, question) != yesAnswer) {
        declinedReplacement = damage.damagedFile();
        reportedDamage = damage.damagedFile(); // left alone: the page turns need not say it again
        return 0;
    }
    const std::vector<ProfileElement> all = replacementOf(ui, writes);
    bool changedSince = false;
    std::string kept;
    const int replaced = attempt(
        ui, damagedLater,
        [&] {
            changedSince = !keepAndAddOrReplaceElements(fileName, all, damage.damagedFile(), &kept);
        },
        &kept);
    if (changedSince) {
        return write(ui, writes); // another program wrote it since the question: try it anew
    }
    return replaced;
}

// A write of `writes`, in one save; a damaged profile is offered for replacement.
int write(ProfileUi& ui, const std::vector<ProfileElement>& writes) {
    std::optional<ProfileError> damage;
    const int written = attempt(ui, damagedLater, [&] {
        try {
            save(ui, writes);
        } catch (const ProfileError& failure) {
            if (failure.fault() != ProfileFault::damaged) {
                throw;
            }
            damage = failure;
        }
    });
    if (damage) {
        return offerReplacement(ui, *damage, writes);
    }
    return written;
}

// A wrong profile at start-up, as it stood in state `judged` (none: no file): the defaults are
// written after the old file is kept, and the box says where it went. A missing or empty file
// has nothing to keep, and the box comes first, as the first start has it. False when another
// program wrote the profile since it was judged, so that nothing was written: it is to be
// looked at again.
bool replaceWrongProfile(ProfileUi& ui, const std::optional<FileState>& judged) {
    const std::string fileName = ui.text(idsIniFile);
    const bool nothingToKeep = !judged || judged->size == 0;
    if (nothingToKeep) {
        ui.showMessageBox(fileName, idsWrongProfile, 0);
    }
    // One save: a first start that is cut short leaves the file it found or a complete one, and
    // the next start completes what is missing.
    std::vector<ProfileElement> writes;
    applyEveryDefault(ui, &writes);
    std::optional<std::string> copy;
    std::string kept;
    const int written = attempt(
        ui, damagedAtStart,
        [&] { copy = keepAndAddOrReplaceElements(fileName, writes, judged, &kept); }, &kept);
    if (written != 0 && !copy) {
        return false;
    }
    if (!nothingToKeep) {
        ui.showMessageBoxAdding(fileName, idsWrongProfile, 0,
                                written != 0 && !copy->empty() ? keptAs(*copy)
                                : kept.empty()                 ? notReplaced
                                               : std::string(notReplaced) + " " + keptAs(kept));
    }
    return true;
}

// The state of the profile file before it is read; none for no file, or for a name that is no
// file, which the read reports.
std::optional<FileState> profileStateBeforeRead(const ProfileUi& ui) {
    try {
        return storedProfileState(ui.text(idsIniFile));
    } catch (const ProfileError&) {
        return std::nullopt;
    }
}

} // namespace

std::string makePString(int type) {
    return typeSection(type).name;
}

int testProfile(ProfileUi& ui) {
    const CallSectionRead result = readCallSettings(ui, damagedLater);
    if (result == CallSectionRead::wrong) {
        ui.showMessageBox(ui.text(idsIniFile), idsWrongProfile, 0);
    }
    return result == CallSectionRead::read ? 1 : 0;
}

int setProfile(ProfileUi& ui) {
    declinedReplacement.reset();
    return write(ui, callWrites());
}

int readProfile(int type, ProfileUi& ui) {
    const TypeSection section = typeSection(type);
    if (*section.name == '\0') {
        return 1;
    }
    return attempt(ui, damagedLater, [&] { readSection(section, openSection(ui, section.name)); });
}

int updateProfile(int type, ProfileUi& ui) {
    if (makePString(type).empty()) {
        return 1;
    }
    return write(ui, sectionWrites(type));
}

int setAndUpdateProfile(int type, ProfileUi& ui) {
    declinedReplacement.reset();
    std::vector<ProfileElement> writes = callWrites();
    const std::vector<ProfileElement> section = sectionWrites(type);
    writes.insert(writes.end(), section.begin(), section.end());
    return write(ui, writes);
}

void setupDefaults(ProfileUi& ui) {
    reportedDamage.reset();
    declinedReplacement.reset();
    removeDeadSaves(ui);
    // Programs that start at once each find the profile missing, or empty while another writes
    // it; whichever writes first, the others find a complete profile when they look again. A
    // file that keeps changing is given up after a few looks, with the built-in tariff in use.
    constexpr int looks = 4;
    for (int look = 0; look < looks; ++look) {
        const std::optional<FileState> judged = profileStateBeforeRead(ui);
        switch (readCallSettings(ui, damagedAtStart)) {
        case CallSectionRead::read:
            readProfile(static_cast<int>(uCall.load()), ui);
            readProfile(ctHolidays, ui);
            return;
        case CallSectionRead::damaged:
            applyEveryDefault(ui, nullptr);
            return;
        case CallSectionRead::wrong:
            if (replaceWrongProfile(ui, judged)) {
                return;
            }
        }
    }
}
