/*
 * Tests the profile operations on TRELX.INI inside a fresh temporary directory: setupDefaults at
 * start-up, testProfile, readProfile, updateProfile, setProfile and setAndUpdateProfile. Each
 * operation talks to a RecordingWindow, which logs every box, beep and question in order and
 * answers with preset values. Every test starts from a zeroed model and empty statics, with that
 * window as beeper. Results are compared as raw bytes, or walked into sections and keys, against a
 * stored first-start profile. Child processes, SIGKILL and injected save faults check that a save
 * leaves either the old file or the new one, no temporary and no lock. Wrong or damaged files must
 * be kept as TRELX.BAK.
 */
#include "beep.h"
#include "child_process.h"
#include "in_temp_directory.h"
#include "layout_walk.h"
#include "model.h"
#include "profile_file.h"
#include "resources.h"
#include "save_faults.h"
#include "tariff_profile.h"
#include "trelxdlge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <thread>

namespace {

using testing::ElementsAre;

// The event strings the tests expect, in the formats RecordingWindow builds. A box gives its
// title, string id and severity, and a beep gives frequency and milliseconds. An error box names
// its buttons according to whether it was recoverable.
const std::string iniFile = "TRELX.INI";
const std::string wrongProfileBox = "box TRELX.INI 4515 0";
const std::string beep = "beep 750 500";
const std::string retryBox = "error TRELX.INI Retry+Cancel";
const std::string okBox = "error TRELX.INI OK";
const std::string askBox = "ask TRELX.INI";

// The main window as the profile operations see it: its boxes and the beeps are recorded in the
// order they come; the texts are those of the real resource module.
class RecordingWindow : public ProfileUi, public Beeper {
public:
    // Texts come from the resource module, so expected texts match what the program would show.
    std::string text(int id) const override { return strings_.text(id); }
    // The box is recorded before whileABoxIsUp runs, so a test can change the directory at the
    // moment the box would be up; every box returns 1.
    int showMessageBox(const std::string& title, int stringId, int severity) override {
        events.push_back("box " + title + " " + std::to_string(stringId) + " " +
                         std::to_string(severity));
        if (whileABoxIsUp) {
            whileABoxIsUp();
        }
        return 1;
    }
    // Without answerError, a recoverable error returns 2 and an unrecoverable one returns 1. The
    // text is kept apart from the event, so event lists stay short.
    int showProfileError(const std::string& title, const std::string& text,
                         bool recoverable) override {
        events.push_back("error " + title + (recoverable ? " Retry+Cancel" : " OK"));
        errorTexts.push_back(text);
        if (answerError) {
            return answerError();
        }
        return recoverable ? 2 : 1;
    }
    // Goes through showMessageBox, so the box shows up in events and triggers whileABoxIsUp like
    // any other; only the added paragraph is stored separately.
    int showMessageBoxAdding(const std::string& title, int stringId, int severity,
                             const std::string& addition) override {
        showMessageBox(title, stringId, severity);
        additions.push_back(addition);
        return 1;
    }
    // Returns answerQuestion unchanged; tests set yesAnswer to have a damaged file replaced.
    int askYesNo(const std::string& title, const std::string& text) override {
        events.push_back("ask " + title);
        questions.push_back(text);
        return answerQuestion;
    }
    void beep(unsigned frequency, unsigned milliseconds) override {
        events.push_back("beep " + std::to_string(frequency) + " " + std::to_string(milliseconds));
    }

    std::vector<std::string> events;
    std::vector<std::string> errorTexts;
    std::function<int()> answerError;   // by default Cancel, or OK where that is the only button
    std::vector<std::string> additions; // of the boxes with a further paragraph
    std::vector<std::string> questions;
    int answerQuestion = noAnswer;
    std::function<void()> whileABoxIsUp; // what another program does meanwhile

private:
    ResourceLibrary strings_{"TRELX2E", TRELVIX_BIN_DIR};
};

// The 36 band keys of a section in the order they are first written.
const std::vector<std::string> bandKeys = {
    "StartP1",  "EndP1",  "DurFP1",   "DurHP1", "StartP2",  "EndP2",  "DurFP2",  "DurHP2",
    "StartS1",  "EndS1",  "DurFS1",   "DurHS1", "StartS11", "EndS11", "DurFS11", "DurHS11",
    "StartS2",  "EndS2",  "StartS22", "EndS22", "DurFS2",   "DurHS2", "StartNi", "EndNi",
    "DurFNi",   "DurHNi", "StartW1",  "EndW1",  "DurFW1",   "DurHW1", "StartW2", "EndW2",
    "StartW22", "EndW22", "DurFW2",   "DurHW2"};

// The provider keys, written after the 36 band keys in the LOCAL section only.
const std::vector<std::string> providerKeys = {"DStartP", "DEndP", "DDurF",  "CStartP", "CEndP",
                                               "DGebP",   "DGebS", "CGeb$P", "CGeb$S",  "CGebCP",
                                               "CGebCS",  "CCur$", "CCurC",  "Dollar"};

// Twelve holiday texts and then their count, in the order a HOLIDAY section is written.
const std::vector<std::string> holidayKeys = {"Holi1",  "Holi2",  "Holi3",  "Holi4", "Holi5",
                                              "Holi6",  "Holi7",  "Holi8",  "Holi9", "Holi10",
                                              "Holi11", "Holi12", "HoliCnt"};

// Appends each list to the first, in argument order, with a fold over the comma operator. The
// first list is taken by value, so the caller's vector is unchanged.
template <typename T, typename... Lists>
std::vector<T> joined(std::vector<T> all, const Lists&... lists) {
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

// Reaches a band's four words by number: 0 start, 1 end, 2 seconds, 3 tenths. This lets loops set
// or read all of them; word must be 0 to 3.
SharedValue<unsigned>& bandWord(int b, int word) {
    TiVal& v = uTiVals[b];
    SharedValue<unsigned>* words[] = {&v.uStart, &v.uEnd, &v.uDurF, &v.uDurH};
    return *words[word];
}

// Sets every numeric word of the model to one value, so a test can see which ones an operation
// changed. Texts are left to initMainStatics.
void setEveryNumber(unsigned value) {
    for (int b = 0; b < band::count; ++b) {
        for (int w = 0; w < 4; ++w) {
            bandWord(b, w) = value;
        }
    }
    for (SharedValue<unsigned>* word : {&uCall, &uURate, &uDGebP, &uDGebS, &uCGeb$P, &uCGebCP,
                                        &uCGeb$S, &uCGebCS, &uCCur$, &uCCurC, &uHoliCnt}) {
        *word = value;
    }
    // bDollar is a plain int, not a SharedValue, so it is set apart from the list.
    bDollar = static_cast<int>(value);
}

std::vector<std::string> sectionNames(const WalkedProfile& profile) {
    std::vector<std::string> names;
    for (const WalkedSection& s : profile.sections) {
        names.push_back(s.name);
    }
    return names;
}

std::vector<std::string> keyNames(const WalkedProfile& profile, const std::string& section) {
    std::vector<std::string> names;
    for (const WalkedKey& k : profile.section(section).keys) {
        names.push_back(k.name);
    }
    return names;
}

// The four bytes of a 32-bit number, lowest first, as the profile stores an integer; 90 gives 5A
// 00 00 00.
std::string int32Bytes(std::uint32_t v) {
    return {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
}

// Each test runs in a fresh temporary directory provided by InTempDirectory.
class TariffProfile : public InTempDirectory {
protected:
    // The model is cleared before the window becomes the beeper, so beeps from any operation land
    // in window.events.
    void SetUp() override {
        InTempDirectory::SetUp();
        setEveryNumber(0);
        initMainStatics();
        setBeeper(&window);
    }
    // The window is detached as beeper before the fixture, and the window with it, is destroyed.
    void TearDown() override {
        setBeeper(nullptr);
        InTempDirectory::TearDown();
    }

    // A profile of the first start, then the model emptied again and the record cleared.
    void firstStart() {
        // setupDefaults in an empty directory writes the whole profile and shows the wrong-profile
        // box, which the clear then drops.
        setupDefaults(window);
        setEveryNumber(0);
        initMainStatics();
        window.events.clear();
    }

    void expectUnit(int b, unsigned start, unsigned end, unsigned seconds, unsigned tenths) {
        EXPECT_EQ(uTiVals[b].uStart, start) << "band " << b;
        EXPECT_EQ(uTiVals[b].uEnd, end) << "band " << b;
        EXPECT_EQ(uTiVals[b].uDurF, seconds) << "band " << b;
        EXPECT_EQ(uTiVals[b].uDurH, tenths) << "band " << b;
    }

    // What a first start leaves in memory, whether or not the profile could be written.
    void expectFirstStartModel() {
        // P1 and P2 carry tenths of 5, left by the long-distance defaults that a first start
        // applies last. CP never gets seconds.
        expectUnit(band::P1, 9, 12, 11, 5);
        expectUnit(band::P2, 12, 18, 12, 5);
        expectUnit(band::W22, 0, 5, 25, 0);
        expectUnit(band::S2, 21, 24, 25, 0);
        expectUnit(band::S22, 0, 2, 25, 0);
        expectUnit(band::W2, 21, 24, 25, 0);
        expectUnit(band::Ni, 2, 5, 120, 0);
        expectUnit(band::DP, 8, 18, 60, 0);
        expectUnit(band::CP, 8, 19, 0, 0);
        EXPECT_EQ(uCall, 0u);
        EXPECT_EQ(uURate, 12u);
        EXPECT_EQ(isCurr.get(), "DM");
        EXPECT_EQ(uDGebP, 6u);
        EXPECT_EQ(uCCurC, 44u);
        EXPECT_EQ(bDollar, 1);
        EXPECT_EQ(uHoliCnt, 10u);
        EXPECT_EQ(isHoliday[0].get(), "01/01/ Neujahr");
        EXPECT_EQ(isHoliday[10].get(), "12/31/ Silvester");
        EXPECT_EQ(isHoliday[11].get(), "");
    }

    RecordingWindow window;
};

// A first start in an empty directory shows exactly one box and writes five sections in this
// order. Only LOCAL carries the provider keys, and only FAR carries the call settings.
TEST_F(TariffProfile, FirstStartWritesEveryCallType) {
    setupDefaults(window);
    EXPECT_THAT(window.events, ElementsAre(wrongProfileBox));
    expectFirstStartModel();

    const WalkedProfile written = walkProfile(fileBytes(iniFile));
    EXPECT_THAT(sectionNames(written), ElementsAre("HOLIDAY", "LOCAL", "REG50", "REG200", "FAR"));
    EXPECT_EQ(keyNames(written, "HOLIDAY"), holidayKeys);
    EXPECT_EQ(keyNames(written, "LOCAL"), joined(bandKeys, providerKeys));
    EXPECT_EQ(keyNames(written, "REG50"), bandKeys);
    EXPECT_EQ(keyNames(written, "REG200"), bandKeys);
    EXPECT_EQ(keyNames(written, "FAR"),
              joined(bandKeys, std::vector<std::string>{"Call", "Rate", "Currency"}));
    // LOCAL was first written with the provider defaults, then its band keys with zone type 3.
    EXPECT_EQ(written.data("LOCAL", "DurFP1"), int32Bytes(90));
    EXPECT_EQ(written.data("LOCAL", "DStartP"), int32Bytes(8));
    EXPECT_EQ(written.data("REG200", "DurHP2"), int32Bytes(5));
    EXPECT_EQ(written.data("FAR", "DurFNi"), int32Bytes(120));
}

// Checks the layout byte by byte: four FF bytes first, and a header length equal to the file size.
// Integers are little-endian, texts end with a zero byte, and an empty holiday is a single zero
// byte.
TEST_F(TariffProfile, TheFirstStartFileHoldsTheOs2Bytes) {
    setupDefaults(window);
    const std::string bytes = fileBytes(iniFile);
    const WalkedProfile written = walkProfile(bytes);
    EXPECT_EQ(bytes.substr(0, 4), "\xFF\xFF\xFF\xFF");
    EXPECT_EQ(written.length, bytes.size());
    EXPECT_EQ(written.data("FAR", "Rate"), std::string("\x0C\0\0\0", 4));
    EXPECT_EQ(written.data("FAR", "Call"), std::string(4, '\0'));
    EXPECT_EQ(written.data("FAR", "Currency"), std::string("DM\0", 3));
    EXPECT_EQ(written.data("HOLIDAY", "Holi12"), std::string(1, '\0'));
    EXPECT_EQ(written.data("HOLIDAY", "Holi11"), std::string("12/31/ Silvester\0", 17));
    EXPECT_EQ(written.data("HOLIDAY", "HoliCnt"), std::string("\x0A\0\0\0", 4));
}

// TRELX.INI as a first start wrote it when each of its 210 writes was a save of its own.
std::string goldenFirstStart() {
    // Read from the source tree, so the test does not depend on what was written earlier in the
    // run.
    return fileBytes(TRELVIX_SOURCE_DIR "/tests/tariff/first_start.ini");
}

TEST_F(TariffProfile, AFirstStartSavesOnceTheBytesThatTheWritesOneByOneLeft) {
    // The size check makes a changed reference file fail before the comparison. After one
    // setupDefaults, TRELX.INI is the only entry, so the save left no temporary.
    ASSERT_EQ(goldenFirstStart().size(), 6434u);
    setupDefaults(window);
    EXPECT_EQ(fileBytes(iniFile), goldenFirstStart());
    EXPECT_EQ(entries(), std::vector<std::string>{iniFile});
}

// First starts killed at any moment leave no profile or a complete one, never a torn or an empty
// one; the next start completes it and leaves no temporary behind.
TEST_F(TariffProfile, AFirstStartKilledAtAnyMomentIsCompletedByTheNextStart) {
    // A fixed seed gives the same kill moments on every run.
    std::mt19937 random(20261216);
    const std::string complete = goldenFirstStart();
    for (int run = 0; run < 40; ++run) {
        // The child deletes and rewrites the profile without end, so the kill lands at a random
        // point of some save; its return is never reached.
        const pid_t child = startChild([] {
            RecordingWindow own;
            setBeeper(&own);
            for (;;) {
                std::filesystem::remove(iniFile);
                initMainStatics();
                setupDefaults(own);
            }
            return true;
        });
        ASSERT_GT(child, 0);
        // Waits up to 30 ms before the kill, a span long enough to cover several rewrites.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // A missing file reads as empty bytes, so the two checks split "no profile" from "an empty
        // profile".
        const bool exists = std::filesystem::exists(iniFile);
        const std::string bytes = exists ? fileBytes(iniFile) : "";
        EXPECT_TRUE(bytes.empty() || bytes == complete) << "a torn profile after run " << run;
        EXPECT_FALSE(exists && bytes.empty()) << "an empty profile after run " << run;

        window.events.clear();
        setupDefaults(window);
        EXPECT_EQ(fileBytes(iniFile), complete) << "run " << run;
        EXPECT_EQ(entries(), std::vector<std::string>{iniFile}) << "run " << run;
        // A start that finds the complete profile is silent. One that finds none shows the
        // wrong-profile box once and writes the file.
        EXPECT_EQ(window.events.size(), bytes == complete ? 0u : 1u) << "run " << run;
    }
}

// Temporaries start with a dot and the profile's name and end in .new. Even a start that writes
// nothing removes those of TRELX.INI and leaves another profile's.
TEST_F(TariffProfile, AStartThatWritesNothingRemovesTheTemporariesOfDeadSaves) {
    setupDefaults(window);
    const std::string complete = fileBytes(iniFile);
    writeFileBytes(".TRELX.INI.4711.0.new", complete.substr(0, 100));
    writeFileBytes(".OTHER.INI.4711.0.new", "another profile's");
    window.events.clear();

    setupDefaults(window);
    EXPECT_TRUE(window.events.empty());
    EXPECT_EQ(fileBytes(iniFile), complete);
    std::vector<std::string> left = entries();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".OTHER.INI.4711.0.new", iniFile}));
}

// A write refused by a read-only TRELX.INI: Retry while it is still read-only asks again; Retry
// after the permission is given stores the values; Cancel gives the write up.
struct RefusedWrite {
    const char* name;
    // The operation under test, which returns 1 when it stored its values and 0 when it gave up.
    int (*write)(ProfileUi&);
    std::string (*stored)(); // what the write stores, as the file then holds it
};

// Lets gtest print a row by its name rather than its bytes.
void PrintTo(const RefusedWrite& row, std::ostream* out) {
    *out << row.name;
}

class RefusedWrites : public TariffProfile, public testing::WithParamInterface<RefusedWrite> {
protected:
    // Starts from a complete profile and changes a value for each of the three writes. The file is
    // then made read-only, so every write is refused until a test gives permission back.
    void SetUp() override {
        TariffProfile::SetUp();
        firstStart();
        uCall = ctLocal;
        uURate = 23;
        isCurr = std::string("EUR");
        uTiVals[band::P1].uDurF = 91;
        isHoliday[0] = std::string("02/02/ Lichtmess");
        ASSERT_EQ(::chmod(iniFile.c_str(), 0444), 0);
        before_ = fileBytes(iniFile);
    }
    std::string before_;
};

TEST_P(RefusedWrites, RetryWritesAgainAsOftenAsAskedAndCancelGivesUp) {
    int boxes = 0;
    // The third answer first checks that nothing was written, then restores write permission. The
    // fourth attempt therefore stores, after three beep-and-box pairs.
    window.answerError = [&] {
        ++boxes;
        if (boxes == 3) {
            EXPECT_EQ(fileBytes(iniFile), before_) << "refused three times, nothing written";
            ::chmod(iniFile.c_str(), 0644);
        }
        return 4; // Retry
    };
    EXPECT_EQ(GetParam().write(window), 1);
    EXPECT_THAT(window.events, ElementsAre(beep, retryBox, beep, retryBox, beep, retryBox));
    EXPECT_EQ(window.errorTexts.at(0), "TRELX.INI cannot be written: it is read-only");
    EXPECT_EQ(GetParam().stored(), "stored");
    // The refused attempts leave no temporary beside the file.
    EXPECT_EQ(entries(), std::vector<std::string>{iniFile});
}

TEST_P(RefusedWrites, CancelGivesTheWriteUp) {
    // One Cancel gives one beep and box, a result of 0 and the file unchanged.
    window.answerError = [] { return 2; }; // Cancel
    EXPECT_EQ(GetParam().write(window), 0);
    EXPECT_THAT(window.events, ElementsAre(beep, retryBox));
    EXPECT_EQ(fileBytes(iniFile), before_);
}

INSTANTIATE_TEST_SUITE_P(
    ReadOnlyFile, RefusedWrites,
    testing::Values(
        RefusedWrite{"call_settings", setProfile,
                     [] {
                         // Reads the file back through Profile; the call settings count as stored
                         // only when both Call and Currency hold the new values.
                         Profile profile(iniFile);
                         return profile.integerWithKey("Call", "FAR") == ctLocal &&
                                        profile.elementWithKey("Currency", "FAR") == "EUR"
                                    ? std::string("stored")
                                    : std::string("not stored");
                     }},
        RefusedWrite{"local_band_table", [](ProfileUi& ui) { return updateProfile(ctLocal, ui); },
                     [] {
                         return Profile(iniFile).integerWithKey("DurFP1", "LOCAL") == 91
                                    ? std::string("stored")
                                    : std::string("not stored");
                     }},
        RefusedWrite{"holidays", [](ProfileUi& ui) { return updateProfile(ctHolidays, ui); },
                     [] {
                         return Profile(iniFile).elementWithKey("Holi1", "HOLIDAY") ==
                                        "02/02/ Lichtmess"
                                    ? std::string("stored")
                                    : std::string("not stored");
                     }}),
    [](const auto& info) { return info.param.name; });

// An empty, read-only TRELX.INI first gets the wrong-profile box and then two refused saves. The
// permission restored at the second Retry lets the third attempt write the whole first-start
// profile.
TEST_F(TariffProfile, RetryAfterARefusedFirstStartWritesTheWholeProfile) {
    writeFileBytes(iniFile, "");
    ASSERT_EQ(::chmod(iniFile.c_str(), 0444), 0);
    int boxes = 0;
    window.answerError = [&] {
        if (++boxes == 2) {
            ::chmod(iniFile.c_str(), 0644);
        }
        return 4; // Retry
    };
    setupDefaults(window);
    EXPECT_THAT(window.events, ElementsAre(wrongProfileBox, beep, retryBox, beep, retryBox));
    EXPECT_EQ(fileBytes(iniFile), goldenFirstStart());
}

// A user's values in FAR, LOCAL and HOLIDAY are read at the next start, with no box and no write.
// With Call set to the local type, LOCAL's bands are read, so W22 gets the local 240 seconds. A
// HoliCnt of 0 still lets Holi11 be read.
TEST_F(TariffProfile, ALaterStartReadsTheCallTypesSectionAndTheHolidays) {
    firstStart();
    {
        Profile profile(iniFile);
        profile.addOrReplaceElementWithKey("Call", long{ctLocal}, "FAR");
        profile.addOrReplaceElementWithKey("Rate", 23L, "FAR");
        profile.addOrReplaceElementWithKey("Currency", "EUR", "FAR");
        profile.addOrReplaceElementWithKey("DurFP1", 91L, "LOCAL");
        profile.addOrReplaceElementWithKey("Holi1", "02/02/ Lichtmess", "HOLIDAY");
        profile.addOrReplaceElementWithKey("HoliCnt", 0L, "HOLIDAY");
    }
    const std::string before = fileBytes(iniFile);

    setupDefaults(window);
    EXPECT_TRUE(window.events.empty());
    EXPECT_EQ(uCall, unsigned{ctLocal});
    EXPECT_EQ(uURate, 23u);
    EXPECT_EQ(isCurr.get(), "EUR");
    expectUnit(band::P1, 9, 12, 91, 0);
    expectUnit(band::W22, 0, 5, 240, 0);
    EXPECT_EQ(uDGebP, 0u) << "the provider keys are read for the provider only";
    EXPECT_EQ(uHoliCnt, 0u);
    EXPECT_EQ(isHoliday[0].get(), "02/02/ Lichtmess");
    EXPECT_EQ(isHoliday[10].get(), "12/31/ Silvester");
    EXPECT_EQ(fileBytes(iniFile), before) << "a good start writes nothing";
}

// S22 and W22 have no unit keys of their own. readProfile fills their seconds and tenths from the
// S2 and W2 keys, overwriting the 999 and 9, while StartS22 is read as S22's own start.
TEST_F(TariffProfile, AZoneReadGivesS22AndW22TheUnitsOfS2AndW2) {
    firstStart();
    {
        Profile profile(iniFile);
        profile.setDefaultApplicationName("REG200");
        profile.addOrReplaceElementWithKey("DurFS2", 33L);
        profile.addOrReplaceElementWithKey("DurHS2", 4L);
        profile.addOrReplaceElementWithKey("DurFW2", 44L);
        profile.addOrReplaceElementWithKey("DurHW2", 6L);
        profile.addOrReplaceElementWithKey("StartS22", 1L);
    }
    for (int b : {band::S22, band::W22}) {
        uTiVals[b].uDurF = 999;
        uTiVals[b].uDurH = 9;
    }
    EXPECT_EQ(readProfile(ctRegion1, window), 1);
    EXPECT_TRUE(window.events.empty());
    expectUnit(band::S2, 21, 24, 33, 4);
    expectUnit(band::S22, 1, 2, 33, 4);
    expectUnit(band::W2, 21, 24, 44, 6);
    expectUnit(band::W22, 0, 5, 44, 6);
}

// Every number of the model by name, to see which ones an operation changed.
std::map<std::string, long> modelNumbers() {
    // Names in band-index order, matching bandWord's word numbers.
    static const char* const bands[band::count] = {"S22", "Ni", "S11", "P1",  "P2", "S1",
                                                   "S2",  "W1", "W2",  "W22", "DP", "CP"};
    static const char* const words[4] = {"start", "end", "secs", "tenths"};
    std::map<std::string, long> numbers;
    for (int b = 0; b < band::count; ++b) {
        for (int w = 0; w < 4; ++w) {
            numbers[std::string(bands[b]) + "." + words[w]] = bandWord(b, w);
        }
    }
    const std::pair<const char*, SharedValue<unsigned>*> plain[] = {
        {"uCall", &uCall},     {"uURate", &uURate},   {"uDGebP", &uDGebP},    {"uDGebS", &uDGebS},
        {"uCGeb$P", &uCGeb$P}, {"uCGebCP", &uCGebCP}, {"uCGeb$S", &uCGeb$S},  {"uCGebCS", &uCGebCS},
        {"uCCur$", &uCCur$},   {"uCCurC", &uCCurC},   {"uHoliCnt", &uHoliCnt}};
    for (const auto& [name, word] : plain) {
        numbers[name] = *word;
    }
    numbers["bDollar"] = bDollar;
    return numbers;
}

// One read: the key and the number of the model it goes into.
struct Read {
    // The key as named in the profile file.
    std::string key;
    // The name modelNumbers gives to the number this key goes into.
    std::string into;
};

std::vector<Read> fourOf(const std::string& b) {
    // The four reads of a band, with its own Start, End, DurF and DurH keys.
    return {{"Start" + b, b + ".start"},
            {"End" + b, b + ".end"},
            {"DurF" + b, b + ".secs"},
            {"DurH" + b, b + ".tenths"}};
}

// The 40 reads of a band section: S22 and W22 take the unit keys of S2 and W2 a second time.
const std::vector<Read> bandReadOrder =
    joined(fourOf("P1"), fourOf("P2"), fourOf("S1"), fourOf("S11"), fourOf("S2"),
           std::vector<Read>{{"StartS22", "S22.start"},
                             {"EndS22", "S22.end"},
                             {"DurFS2", "S22.secs"},
                             {"DurHS2", "S22.tenths"}},
           fourOf("Ni"), fourOf("W1"), fourOf("W2"),
           std::vector<Read>{{"StartW22", "W22.start"},
                             {"EndW22", "W22.end"},
                             {"DurFW2", "W22.secs"},
                             {"DurHW2", "W22.tenths"}});

// Read after the band keys, and only for the provider type.
const std::vector<Read> providerReadOrder = {
    {"DStartP", "DP.start"}, {"DEndP", "DP.end"},   {"DDurF", "DP.secs"},  {"CStartP", "CP.start"},
    {"CEndP", "CP.end"},     {"DGebP", "uDGebP"},   {"DGebS", "uDGebS"},   {"CGeb$P", "uCGeb$P"},
    {"CGeb$S", "uCGeb$S"},   {"CGebCP", "uCGebCP"}, {"CGebCS", "uCGebCS"}, {"CCur$", "uCCur$"},
    {"CCurC", "uCCurC"},     {"Dollar", "bDollar"}};

// A section lacking one key (none for a complete one): the read takes exactly the numbers before
// the first read of that key and leaves every other number as it was.
struct PartialRead {
    std::string name;
    // The call type whose section is written and then read.
    int type;
    // The key left out of the section; an empty string gives a complete section.
    std::string missing;
};

void PrintTo(const PartialRead& row, std::ostream* out) {
    *out << row.name;
}

// Two complete rows, then one row per key. A '$' in a key is replaced by 'D' in the row name,
// because gtest names allow only letters, digits and underscores.
std::vector<PartialRead> partialReads() {
    std::vector<PartialRead> rows = {{"REG50_complete", ctRegion2, ""},
                                     {"LOCAL_provider_complete", ctProvider, ""}};
    for (const std::string& key : bandKeys) {
        rows.push_back({"REG50_without_" + key, ctRegion2, key});
    }
    for (const std::string& key : providerKeys) {
        std::string name = "LOCAL_provider_without_" + key;
        std::replace(name.begin(), name.end(), '$', 'D');
        rows.push_back({name, ctProvider, key});
    }
    return rows;
}

class PartialReads : public TariffProfile, public testing::WithParamInterface<PartialRead> {};

TEST_P(PartialReads, TakeTheNumbersBeforeTheMissingKey) {
    const PartialRead& row = GetParam();
    // The provider type reads the band keys and then the provider keys from the same LOCAL
    // section.
    const std::vector<std::string> keys =
        row.type == ctProvider ? joined(bandKeys, providerKeys) : bandKeys;
    std::map<std::string, long> stored;
    {
        // Each key is stored as 1000 plus its position, so every value is distinct, and the
        // missing key is skipped. The section is the one named for the type.
        Profile profile(iniFile);
        profile.setDefaultApplicationName(makePString(row.type));
        for (std::size_t i = 0; i < keys.size(); ++i) {
            stored[keys[i]] = 1000 + static_cast<long>(i);
            if (keys[i] != row.missing) {
                profile.addOrReplaceElementWithKey(keys[i], stored[keys[i]]);
            }
        }
    }
    // Every number is set to 5 first, so a number the read never reaches shows up unchanged.
    setEveryNumber(5);
    std::map<std::string, long> expected = modelNumbers();
    const std::vector<Read> reads =
        row.type == ctProvider ? joined(bandReadOrder, providerReadOrder) : bandReadOrder;
    // Reads follow bandReadOrder, not the order keys are written. A missing DurFS2 therefore stops
    // the read after S2's start and end, and everything from S2's seconds on keeps 5.
    for (const Read& read : reads) {
        if (read.key == row.missing) {
            break;
        }
        expected[read.into] = stored.at(read.key);
    }

    const int result = readProfile(row.type, window);
    EXPECT_EQ(modelNumbers(), expected);
    // A missing key ends the read with 0 and one recoverable error box whose text names the key in
    // quotes.
    if (row.missing.empty()) {
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(window.events.empty());
    } else {
        EXPECT_EQ(result, 0);
        EXPECT_THAT(window.events, ElementsAre(beep, retryBox));
        ASSERT_EQ(window.errorTexts.size(), 1u);
        EXPECT_NE(window.errorTexts[0].find("\"" + row.missing + "\""), std::string::npos)
            << window.errorTexts[0];
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, PartialReads, testing::ValuesIn(partialReads()),
                         [](const auto& info) { return info.param.name; });

// A text where a number belongs is unrecoverable and gets an OK box. StartP1 and EndP1, read
// before DurFP1, are taken; DurFP1 and the keys after it stay 0.
TEST_F(TariffProfile, AKeyHoldingATextFailsUnrecoverably) {
    firstStart();
    Profile(iniFile).addOrReplaceElementWithKey("DurFP1", "ninety", "LOCAL");
    EXPECT_EQ(readProfile(ctLocal, window), 0);
    EXPECT_THAT(window.events, ElementsAre(beep, okBox));
    expectUnit(band::P1, 9, 12, 0, 0);
}

// testProfile takes Call before it finds Rate missing. uCall changes while uURate and the currency
// keep their values, and the wrong-profile box is shown.
TEST_F(TariffProfile, WithoutRateTheCallTypeIsTakenAndTheProfileIsWrong) {
    {
        Profile profile(iniFile);
        profile.addOrReplaceElementWithKey("Call", long{ctRegion2}, "FAR");
        profile.addOrReplaceElementWithKey("Currency", "EUR", "FAR");
    }
    uURate = 77;
    isCurr = std::string("XX");
    EXPECT_EQ(testProfile(window), 0);
    EXPECT_THAT(window.events, ElementsAre(wrongProfileBox));
    EXPECT_EQ(uCall, unsigned{ctRegion2});
    EXPECT_EQ(uURate, 77u);
    EXPECT_EQ(isCurr.get(), "XX");
}

// Only call types 0 to 4 pass. For the others, testProfile shows the wrong-profile box and sets
// neither uCall nor uURate; 0xFFFFFFFF is the largest 32-bit value.
TEST_F(TariffProfile, ACallTypeOutsideZeroToFourIsAWrongProfile) {
    const struct {
        const char* name;
        long call;
        int result;
    } cases[] = {{"seven", 7, 0},      {"call settings", 5, 0},
                 {"minus one", -1, 0}, {"largest word", 0xFFFFFFFFL, 0},
                 {"provider", 4, 1},   {"long distance", 0, 1}};
    for (const auto& c : cases) {
        Profile profile(iniFile);
        profile.setDefaultApplicationName("FAR");
        profile.addOrReplaceElementWithKey("Call", c.call);
        profile.addOrReplaceElementWithKey("Rate", 12L);
        profile.addOrReplaceElementWithKey("Currency", "DM");
        uCall = 3;
        uURate = 77;
        window.events.clear();

        EXPECT_EQ(testProfile(window), c.result) << c.name;
        if (c.result == 1) {
            EXPECT_TRUE(window.events.empty()) << c.name;
            EXPECT_EQ(uCall, static_cast<unsigned>(c.call)) << c.name;
            EXPECT_EQ(uURate, 12u) << c.name;
        } else {
            EXPECT_THAT(window.events, ElementsAre(wrongProfileBox)) << c.name;
            EXPECT_EQ(uCall, 3u) << c.name << ": not set";
            EXPECT_EQ(uURate, 77u) << c.name << ": not read";
        }
    }
}

// Updating ctLocal rewrites only LOCAL's band keys, so DGebP 99 and DStartP 8 stay as the file
// holds them, and reading ctLocal takes none of the provider keys.
TEST_F(TariffProfile, UpdatingLocalLeavesTheProviderKeys) {
    firstStart();
    Profile(iniFile).addOrReplaceElementWithKey("DGebP", 99L, "LOCAL");
    for (int b = 0; b < band::count; ++b) {
        uTiVals[b].uDurF = 91;
    }
    uDGebP = 55;
    uTiVals[band::DP].uStart = 3;

    EXPECT_EQ(updateProfile(ctLocal, window), 1);
    const WalkedProfile written = walkProfile(fileBytes(iniFile));
    EXPECT_EQ(keyNames(written, "LOCAL"), joined(bandKeys, providerKeys));
    EXPECT_EQ(written.data("LOCAL", "DurFP1"), int32Bytes(91));
    EXPECT_EQ(written.data("LOCAL", "DurFW2"), int32Bytes(91));
    EXPECT_EQ(written.data("LOCAL", "DGebP"), int32Bytes(99));
    EXPECT_EQ(written.data("LOCAL", "DStartP"), int32Bytes(8));

    EXPECT_EQ(readProfile(ctLocal, window), 1);
    EXPECT_EQ(uDGebP, 55u) << "not read for ctLocal";
    EXPECT_EQ(uTiVals[band::DP].uStart, 3u);
    EXPECT_TRUE(window.events.empty());
}

// A section written into an empty profile shows the order of the writes.
struct FreshSection {
    const char* name;
    // The write under test, returning 1 on success.
    int (*write)(ProfileUi&);
    const char* section;
    // The keys expected in that section, in file order.
    std::vector<std::string> keys;
};

void PrintTo(const FreshSection& row, std::ostream* out) {
    *out << row.name;
}

class FreshSections : public TariffProfile, public testing::WithParamInterface<FreshSection> {};

// In an empty directory each write creates only its own section, in its key order, with no box.
TEST_P(FreshSections, AreWrittenInTheirKeyOrder) {
    EXPECT_EQ(GetParam().write(window), 1);
    const WalkedProfile written = walkProfile(fileBytes(iniFile));
    EXPECT_THAT(sectionNames(written), ElementsAre(GetParam().section));
    EXPECT_EQ(keyNames(written, GetParam().section), GetParam().keys);
    EXPECT_TRUE(window.events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Writes, FreshSections,
    testing::Values(
        FreshSection{"region_one", [](ProfileUi& ui) { return updateProfile(ctRegion1, ui); },
                     "REG200", bandKeys},
        FreshSection{"provider", [](ProfileUi& ui) { return updateProfile(ctProvider, ui); },
                     "LOCAL", joined(bandKeys, providerKeys)},
        FreshSection{"holidays", [](ProfileUi& ui) { return updateProfile(ctHolidays, ui); },
                     "HOLIDAY", holidayKeys},
        FreshSection{"call_settings", setProfile, "FAR", {"Call", "Rate", "Currency"}}),
    [](const auto& info) { return info.param.name; });

// S22's and W22's own seconds and tenths never reach the file. DurFS2 and DurHW2 hold S2's and
// W2's values, and StartS22 is written because S22's hours have keys.
TEST_F(TariffProfile, TheUnitsOfS22AndW22AreNeverWritten) {
    uTiVals[band::S2].uDurF = 25;
    uTiVals[band::S22].uDurF = 7;
    uTiVals[band::W2].uDurH = 3;
    uTiVals[band::W22].uDurH = 8;
    uTiVals[band::S22].uStart = 1;
    EXPECT_EQ(updateProfile(ctLongDist, window), 1);
    const WalkedProfile written = walkProfile(fileBytes(iniFile));
    EXPECT_EQ(written.data("FAR", "DurFS2"), int32Bytes(25));
    EXPECT_EQ(written.data("FAR", "DurHW2"), int32Bytes(3));
    EXPECT_EQ(written.data("FAR", "StartS22"), int32Bytes(1));
}

// The zone and holiday types have sections, and ctLocal and ctProvider share LOCAL. Call settings,
// 7 and -1 map to the empty name.
TEST_F(TariffProfile, SectionNames) {
    const std::pair<int, const char*> sections[] = {{ctLongDist, "FAR"},
                                                    {ctRegion1, "REG200"},
                                                    {ctRegion2, "REG50"},
                                                    {ctLocal, "LOCAL"},
                                                    {ctProvider, "LOCAL"},
                                                    {ctCallSettings, ""},
                                                    {ctHolidays, "HOLIDAY"},
                                                    {7, ""},
                                                    {-1, ""}};
    for (const auto& [type, name] : sections) {
        EXPECT_EQ(makePString(type), name) << type;
    }
}

TEST_F(TariffProfile, TypesWithoutASectionDoNotOpenTheProfile) {
    // A directory named TRELX.INI makes any open fail with a box. An empty event list therefore
    // shows that these types never open the file, while still returning 1.
    std::filesystem::create_directory(iniFile); // any opening would fail with a box
    for (int type : {int{ctCallSettings}, 7, -1}) {
        EXPECT_EQ(readProfile(type, window), 1) << type;
        EXPECT_EQ(updateProfile(type, window), 1) << type;
    }
    EXPECT_TRUE(window.events.empty());
}

// Each row puts in place of TRELX.INI something that cannot be written; none of them is
// replaced, and start-up goes on with the defaults in memory.
struct Unwritable {
    const char* name;
    void (*make)();
    // The reason the error box must give for this row.
    const char* text;
};

void PrintTo(const Unwritable& row, std::ostream* out) {
    *out << row.name;
}

class UnwritableProfile : public TariffProfile, public testing::WithParamInterface<Unwritable> {
protected:
    // Gives the directory its write permission back before InTempDirectory removes it, for the
    // read_only_directory row.
    void TearDown() override {
        ::chmod(".", 0755);
        TariffProfile::TearDown();
    }
};

// The start shows one wrong-profile box, then one refused save, which the window's default answer
// cancels. The model still holds the first-start defaults, and whatever stands in place of the
// file is neither replaced nor changed.
TEST_P(UnwritableProfile, GivesOneBoxForTheFirstStartsSaveAndStaysAsItWas) {
    GetParam().make();
    const auto before = std::filesystem::symlink_status(iniFile).type();
    const std::string bytes = std::filesystem::is_regular_file(iniFile) ? fileBytes(iniFile) : "";
    ::alarm(60); // a profile that blocks would end the test here instead of hanging it
    setupDefaults(window);
    ::alarm(0);
    EXPECT_THAT(window.events, ElementsAre(wrongProfileBox, beep, retryBox));
    for (const std::string& text : window.errorTexts) {
        EXPECT_EQ(text, GetParam().text);
    }
    expectFirstStartModel();
    EXPECT_EQ(std::filesystem::symlink_status(iniFile).type(), before);
    if (before == std::filesystem::file_type::regular) {
        EXPECT_EQ(fileBytes(iniFile), bytes);
    }
    ::chmod(".", 0755);
    // A missing file stays missing, so the directory is empty. Otherwise the unwritable entry is
    // the only one left, with no temporary.
    EXPECT_EQ(entries().size(), before == std::filesystem::file_type::not_found ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    InPlaceOfTheFile, UnwritableProfile,
    testing::Values(Unwritable{"directory", [] { std::filesystem::create_directory(iniFile); },
                               "TRELX.INI cannot be read: it is a directory, not a file"},
                    Unwritable{"named_pipe", [] { ASSERT_EQ(::mkfifo(iniFile.c_str(), 0644), 0); },
                               "TRELX.INI cannot be read: it is a named pipe, not a file"},
                    Unwritable{"read_only_empty_file",
                               [] {
                                   writeFileBytes(iniFile, "");
                                   ASSERT_EQ(::chmod(iniFile.c_str(), 0444), 0);
                               },
                               "TRELX.INI cannot be written: it is read-only"},
                    Unwritable{"read_only_directory", [] { ASSERT_EQ(::chmod(".", 0555), 0); },
                               "TRELX.INI cannot be written: you have no right to write in its "
                               "directory"}),
    [](const auto& info) { return info.param.name; });

// Three children run a first start at once in an empty directory, four times over. Each must see
// no error box. The file left must have all five sections, with FAR holding 39 keys (36 band keys
// and 3 call settings), and no temporary beside it.
TEST_F(TariffProfile, FirstStartsAtOnceInOneDirectoryLeaveACompleteProfile) {
    for (int run = 0; run < 4; ++run) {
        std::filesystem::remove(iniFile);
        std::vector<pid_t> starts;
        for (int program = 0; program < 3; ++program) {
            starts.push_back(startChild([] {
                RecordingWindow own;
                setBeeper(&own);
                setupDefaults(own);
                // Each program sees the wrong-profile box at most; none of its writes fails.
                return own.errorTexts.empty();
            }));
        }
        for (const pid_t start : starts) {
            EXPECT_TRUE(childPassed(start)) << "run " << run;
        }
        const WalkedProfile written = walkProfile(fileBytes(iniFile));
        EXPECT_THAT(sectionNames(written),
                    ElementsAre("HOLIDAY", "LOCAL", "REG50", "REG200", "FAR"));
        EXPECT_EQ(keyNames(written, "HOLIDAY"), holidayKeys) << "run " << run;
        EXPECT_EQ(keyNames(written, "LOCAL"), joined(bandKeys, providerKeys)) << "run " << run;
        EXPECT_EQ(keyNames(written, "REG50"), bandKeys) << "run " << run;
        EXPECT_EQ(keyNames(written, "REG200"), bandKeys) << "run " << run;
        EXPECT_EQ(keyNames(written, "FAR").size(), 39u) << "run " << run;
        EXPECT_EQ(entries(), std::vector<std::string>{iniFile});
    }
    // A start after the races finds a sound profile, so it shows nothing.
    setupDefaults(window);
    EXPECT_TRUE(window.events.empty()) << "a later start finds a good profile";
}

// Another program's first start completes the profile while this one's wrong-profile box is up:
// this start reads that profile and writes nothing over it.
TEST_F(TariffProfile, AProfileWrittenByAnotherStartMeanwhileIsReadNotReplaced) {
    // The other program's profile differs in Rate, so the test can tell which profile was read.
    firstStart();
    Profile(iniFile).addOrReplaceElementWithKey("Rate", 23L, "FAR");
    const std::string others = fileBytes(iniFile);
    std::filesystem::remove(iniFile);
    // The complete profile appears by rename while the wrong-profile box is up, just as another
    // start would put it in place.
    window.whileABoxIsUp = [&] {
        writeFileBytes("other.ini", others);
        std::filesystem::rename("other.ini", iniFile);
    };

    setupDefaults(window);
    EXPECT_THAT(window.events, ElementsAre(wrongProfileBox));
    EXPECT_EQ(fileBytes(iniFile), others);
    EXPECT_EQ(uURate, 23u) << "read from the other program's profile";
    EXPECT_EQ(entries(), std::vector<std::string>{iniFile}) << "nothing kept";
}

// What the settings notebook does with the profile: a page turn tests the profile and reads the
// page's section, Apply writes the call settings and the section.
void everyNotebookOperation(ProfileUi& ui) {
    // Runs from ctLongDist to ctHolidays, including call settings, which has no section.
    for (int type = ctLongDist; type <= ctHolidays; ++type) {
        testProfile(ui);
        readProfile(type, ui);
    }
    setProfile(ui);
    for (int type = ctLongDist; type <= ctHolidays; ++type) {
        updateProfile(type, ui);
    }
}

// The file is cut to half its size, 3217 of the 6434 bytes its header gives. The start reports it
// once with an OK box, uses the defaults in memory and writes nothing.
TEST_F(TariffProfile, ADamagedProfileLeftAloneGivesOneBoxAStartAndIsNeverWritten) {
    setupDefaults(window);
    std::string corrupt = fileBytes(iniFile);
    corrupt.resize(corrupt.size() / 2);
    writeFileBytes(iniFile, corrupt);
    setEveryNumber(0);
    initMainStatics();
    window.events.clear();

    setupDefaults(window);
    EXPECT_THAT(window.events, ElementsAre(beep, okBox));
    ASSERT_EQ(window.errorTexts.size(), 1u);
    EXPECT_EQ(window.errorTexts[0],
              "TRELX.INI is not a profile: its header gives a length of 6434 bytes, the file has "
              "3217\n\nThe built-in tariff is used. TRELX.INI is left as it is, and nothing is "
              "written to it.");
    expectFirstStartModel();

    // The page turns say nothing more; the Apply asks once, and No leaves the file alone.
    everyNotebookOperation(window);
    // The page turns add nothing, because the damage was already told. Of all the writes, only the
    // Apply asks, and its default answer leaves the file.
    EXPECT_THAT(window.events, ElementsAre(beep, okBox, beep, askBox)) << "told once, asked once";
    EXPECT_EQ(fileBytes(iniFile), corrupt);
    EXPECT_EQ(entries(), std::vector<std::string>{iniFile});

    setupDefaults(window);
    EXPECT_THAT(window.events, ElementsAre(beep, okBox, beep, askBox, beep, okBox))
        << "told again at a start";
}

// Apply on a damaged profile: what the model holds is used, the user learns that it is not
// stored and why, and may have the file replaced; every Apply asks.
TEST_F(TariffProfile, AnApplyOnADamagedProfileSaysItIsNotStoredAndOffersToReplaceIt) {
    // Any bytes not starting with four FF bytes are not a profile.
    firstStart();
    writeFileBytes(iniFile, "not a profile at all");
    uURate = 33;
    isCurr = std::string("EUR");
    uTiVals[band::P1].uDurF = 91;

    // With noAnswer, both calls return 0 and store nothing, but the model keeps the changes.
    EXPECT_EQ(setProfile(window), 0);
    EXPECT_EQ(updateProfile(ctLocal, window), 0);
    EXPECT_THAT(window.events, ElementsAre(beep, askBox)) << "one question an Apply";
    EXPECT_EQ(window.questions.at(0),
              "TRELX.INI is not a profile: it does not begin with the bytes FF FF FF FF\n\nThe "
              "change is used until Trelvix ends, but it is not stored: TRELX.INI is "
              "damaged.\n\nReplace TRELX.INI by the built-in tariff with this change? The damaged "
              "file is kept as TRELX.BAK.");
    EXPECT_EQ(fileBytes(iniFile), "not a profile at all") << "nothing stored";
    EXPECT_EQ(uURate, 33u) << "used";
    EXPECT_EQ(uTiVals[band::P1].uDurF, 91u);

    window.events.clear();
    // With Yes, the damaged file is kept as TRELX.BAK and replaced by the built-in tariff carrying
    // the model's values; the Apply still asks once.
    window.answerQuestion = yesAnswer;
    EXPECT_EQ(setProfile(window), 1);
    EXPECT_EQ(updateProfile(ctLocal, window), 1);
    EXPECT_THAT(window.events, ElementsAre(beep, askBox)) << "the next Apply asks again";
    EXPECT_EQ(fileBytes("TRELX.BAK"), "not a profile at all") << "kept byte for byte";
    EXPECT_EQ(uURate, 33u) << "the model is as it was";
    EXPECT_EQ(uTiVals[band::P1].uDurF, 91u);
    const WalkedProfile written = walkProfile(fileBytes(iniFile));
    EXPECT_THAT(sectionNames(written), ElementsAre("HOLIDAY", "LOCAL", "REG50", "REG200", "FAR"));
    EXPECT_EQ(written.data("FAR", "Rate"), int32Bytes(33));
    EXPECT_EQ(written.data("FAR", "Currency"), std::string("EUR", 4));
    EXPECT_EQ(written.data("LOCAL", "DurFP1"), int32Bytes(91));
    // REG50, which the Apply did not change, holds exactly what a first start writes there.
    EXPECT_EQ(written.data("REG50", "DurFP1"),
              walkProfile(goldenFirstStart()).data("REG50", "DurFP1"))
        << "the built-in tariff elsewhere";
}

// A wrong profile: a sound layout, but a key of the call settings missing or its call type out
// of range. The built-in tariff replaces it only after it is kept.
struct WrongProfile {
    const char* name;
    void (*make)(Profile& profile); // on a complete profile with a band key of the user's
};

void PrintTo(const WrongProfile& row, std::ostream* out) {
    *out << row.name;
}

// Writes the profile whole with `make` applied, as another program would leave it.
std::string writeWrongProfile(const WrongProfile& row, long userDurF) {
    // Edits a copy, user.ini, then puts its bytes in TRELX.INI and removes the copy, leaving only
    // TRELX.INI.
    std::string bytes = fileBytes(iniFile);
    writeFileBytes("user.ini", bytes);
    {
        Profile user("user.ini");
        user.addOrReplaceElementWithKey("DurFP1", userDurF, "LOCAL");
        row.make(user);
    }
    bytes = fileBytes("user.ini");
    std::filesystem::remove("user.ini");
    writeFileBytes(iniFile, bytes);
    return bytes;
}

// The call settings section without one of its keys.
void withoutKey(Profile& profile, const std::string& key) {
    // Rebuilds every key except the one named in FAR into name.new, then renames that file over
    // the profile. Currency and Holi1 to Holi12 are read as texts and all other keys as integers.
    const std::string name = profile.fileName();
    std::vector<ProfileElement> kept;
    for (const std::string& section : profile.applicationNames()) {
        for (const std::string& k : profile.keyNames(section)) {
            if (section == "FAR" && k == key) {
                continue;
            }
            const bool text = k == "Currency" || (k.rfind("Holi", 0) == 0 && k != "HoliCnt");
            if (text) {
                kept.push_back({section, k, profile.elementWithKey(k, section)});
            } else {
                kept.push_back({section, k, profile.integerWithKey(k, section)});
            }
        }
    }
    Profile(name + ".new").addOrReplaceElements(kept);
    std::filesystem::rename(name + ".new", name);
}

class WrongProfiles : public TariffProfile, public testing::WithParamInterface<WrongProfile> {};

// A wrong profile is kept byte for byte as TRELX.BAK before the built-in tariff replaces it. A
// second wrong start uses TRELX.BAK.1 and leaves the first copy alone.
TEST_P(WrongProfiles, AreKeptBesideItBeforeTheBuiltInTariffIsWritten) {
    firstStart();
    const std::string first = writeWrongProfile(GetParam(), 77);

    setupDefaults(window);
    EXPECT_THAT(window.events, ElementsAre(wrongProfileBox));
    EXPECT_THAT(window.additions, ElementsAre("The old file is kept as TRELX.BAK."));
    EXPECT_EQ(fileBytes("TRELX.BAK"), first) << "byte for byte";
    expectFirstStartModel();
    // Call 0 and DurFP1 90 are first-start values, so the user's 77 and the wrong key are gone.
    EXPECT_EQ(Profile(iniFile).integerWithKey("Call", "FAR"), 0) << "the built-in tariff";
    EXPECT_EQ(Profile(iniFile).integerWithKey("DurFP1", "LOCAL"), 90);

    // A second wrong start keeps its file too, and leaves the first copy as it was.
    const std::string second = writeWrongProfile(GetParam(), 78);
    window.events.clear();
    setupDefaults(window);
    EXPECT_THAT(window.additions, ElementsAre("The old file is kept as TRELX.BAK.",
                                              "The old file is kept as TRELX.BAK.1."));
    EXPECT_EQ(fileBytes("TRELX.BAK"), first);
    EXPECT_EQ(fileBytes("TRELX.BAK.1"), second);
    EXPECT_THAT(entries(), testing::UnorderedElementsAre(iniFile, "TRELX.BAK", "TRELX.BAK.1"));
}

INSTANTIATE_TEST_SUITE_P(
    CallSettings, WrongProfiles,
    testing::Values(WrongProfile{"call_type_7",
                                 [](Profile& p) {
                                     p.addOrReplaceElementWithKey("Call", 7L, "FAR");
                                 }},
                    WrongProfile{"no_rate", [](Profile& p) { withoutKey(p, "Rate"); }},
                    WrongProfile{"no_currency", [](Profile& p) { withoutKey(p, "Currency"); }}),
    [](const auto& info) { return info.param.name; });

// In a read-only directory the copy cannot be made, and the window's answer cancels the refused
// save. The wrong-profile box then says the file stays as it is, and nothing is written.
TEST_F(TariffProfile, AWrongProfileThatCannotBeKeptIsLeftAsItIs) {
    firstStart();
    Profile(iniFile).addOrReplaceElementWithKey("Call", 7L, "FAR");
    const std::string wrong = fileBytes(iniFile);
    ASSERT_EQ(::chmod(".", 0555), 0);
    setupDefaults(window);
    ::chmod(".", 0755);
    EXPECT_THAT(window.events, ElementsAre(beep, retryBox, wrongProfileBox));
    EXPECT_EQ(window.errorTexts.at(0),
              "TRELX.INI cannot be written: you have no right to write in its directory");
    EXPECT_THAT(window.additions,
                ElementsAre("TRELX.INI is left as it is, and the built-in tariff is used."));
    EXPECT_EQ(fileBytes(iniFile), wrong);
    EXPECT_EQ(entries(), std::vector<std::string>{iniFile});
}

// After a good start the file is damaged. The first operation that reads it reports it with an OK
// box, and the first write asks. A different damage is reported again, and once the file is
// removed, writes go on silently.
TEST_F(TariffProfile, ADamageAfterTheStartIsToldOnceByTheOperationThatMeetsIt) {
    firstStart();
    setupDefaults(window);
    writeFileBytes(iniFile, "not a profile at all");

    everyNotebookOperation(window);
    EXPECT_THAT(window.events, ElementsAre(beep, okBox, beep, askBox));
    EXPECT_EQ(window.errorTexts.at(0), "TRELX.INI is not a profile: it does not begin with the "
                                       "bytes FF FF FF FF\n\nTRELX.INI is left as it is, and "
                                       "nothing is written to it.");
    EXPECT_EQ(fileBytes(iniFile), "not a profile at all");

    // Another damage is another fact.
    writeFileBytes(iniFile, std::string(12, '\xFF'));
    everyNotebookOperation(window);
    EXPECT_THAT(window.events, ElementsAre(beep, okBox, beep, askBox, beep, okBox, beep, askBox));
    EXPECT_NE(window.errorTexts.at(1).find("shorter than its header"), std::string::npos);

    // Once the user removes it, the profile is written again.
    std::filesystem::remove(iniFile);
    window.events.clear();
    EXPECT_EQ(updateProfile(ctHolidays, window), 1);
    EXPECT_EQ(setProfile(window), 1);
    EXPECT_EQ(testProfile(window), 1);
    EXPECT_TRUE(window.events.empty());
}

// The stored HoliCnt is capped at 11. Values 0 to 11 pass unchanged, while 12, 1000 and -1 all
// give 11; entry 11 stays empty.
TEST_F(TariffProfile, AHolidayCountBeyondTheListCountsAllTwelve) {
    const struct {
        const char* name;
        long stored;
        unsigned count;
    } cases[] = {{"none beyond the first", 0, 0}, {"eleven defaults", 10, 10},
                 {"all twelve", 11, 11},          {"one past the list", 12, 11},
                 {"far past the list", 1000, 11}, {"minus one", -1, 11}};
    firstStart();
    for (const auto& c : cases) {
        Profile(iniFile).addOrReplaceElementWithKey("HoliCnt", c.stored, "HOLIDAY");
        uHoliCnt = 3;
        EXPECT_EQ(readProfile(ctHolidays, window), 1) << c.name;
        EXPECT_EQ(uHoliCnt, c.count) << c.name;
    }
    EXPECT_TRUE(window.events.empty());
    EXPECT_EQ(isHoliday[11].get(), "");
}

// --- An Apply is stored whole or not at all -----------------------------------------------------

// What an Apply on a page puts into the model before it stores it: the call type of the page and
// one value of the page changed, on what the profile holds.
struct ApplyPage {
    const char* name;
    // The call type whose section the Apply stores.
    int type;
    // The page's own change, made after the profile is read.
    void (*change)();
};

// The local page changes P1's seconds to 45.
const ApplyPage localPage{"Local", ctLocal, [] { uTiVals[band::P1].uDurF = 45; }};
// The provider page changes a charge word and bDollar.
const ApplyPage providerPage{"Provider", ctProvider, [] {
                                 uDGebP = 9;
                                 bDollar = 0;
                             }};

// The page's section and the call settings read from the profile, then the page's change.
void changeAsThePage(ProfileUi& ui, const ApplyPage& page) {
    testProfile(ui);
    readProfile(page.type, ui);
    // Only the zone and provider types, which are no greater than ctProvider, become the call
    // type; call settings and holidays leave uCall.
    if (page.type <= ctProvider) {
        uCall = static_cast<unsigned>(page.type);
    }
    // uURate changes for every page, so the call settings always hold something new to store.
    uURate = 14;
    page.change();
}

// What the Apply stored until now, as setProfile and then updateProfile wrote it one save after
// the other; the file is then put back as it was.
std::string storedByTwoWrites(ProfileUi& ui, int type) {
    const std::string old = fileBytes(iniFile);
    setProfile(ui);
    updateProfile(type, ui);
    const std::string stored = fileBytes(iniFile);
    // The old bytes are put back, so the save under test starts from the same file.
    writeFileBytes(iniFile, old);
    return stored;
}

// The end of a child: true when it was killed.
bool killed(pid_t child) {
    // Waits for the child; returns true only for an end by SIGKILL, not for an exit.
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// A fault on a second rename would fail any second save. setAndUpdateProfile still succeeds
// without a box, showing that it renames once, and its bytes equal those of setProfile followed by
// updateProfile.
TEST_F(TariffProfile, AnApplyStoresInOneSaveWhatTheTwoWritesStoredOneAfterTheOther) {
    for (int type = ctLongDist; type <= ctHolidays; ++type) {
        firstStart();
        // The same change for every type; what is stored differs only by what the two writes store
        // for that type.
        const ApplyPage page{"", type, [] { isHoliday[3] = std::string("06/06/ Test"); }};
        changeAsThePage(window, page);
        const std::string stored = storedByTwoWrites(window, type);
        window.events.clear();
        {
            const InjectedSaveFault secondSave(SaveFault{"rename", 2, EIO});
            EXPECT_EQ(setAndUpdateProfile(type, window), 1) << "type " << type;
        }
        EXPECT_TRUE(window.events.empty()) << "type " << type << ": one save, no box";
        EXPECT_EQ(fileBytes(iniFile), stored) << "type " << type << ": byte for byte";
        EXPECT_EQ(entries(), std::vector<std::string>{iniFile});
        std::filesystem::remove(iniFile);
    }
}

// Killed right before one of the Apply's steps; a step the Apply does not take lets it end.
struct KillPoint {
    const char* name;
    const ApplyPage* page;
    // The save step, and which occurrence of it, at which the injected fault acts.
    SaveFault at;
    // Whether the Apply reaches that step; if it does not, it ends normally.
    bool killed;
    bool leavesNew; // else TRELX.INI is the old file
};

void PrintTo(const KillPoint& row, std::ostream* out) {
    *out << row.name;
}

class KilledApplies : public TariffProfile, public testing::WithParamInterface<KillPoint> {};

TEST_P(KilledApplies, LeaveTheOldProfileOrTheNewAndTheNextStartNoTemporary) {
    firstStart();
    const KillPoint& row = GetParam();
    const std::string old = fileBytes(iniFile);
    changeAsThePage(window, *row.page);
    const std::string stored = storedByTwoWrites(window, row.page->type);
    ASSERT_NE(stored, old);

    // The child runs the Apply with the fault set. The parent looks at the file only after the
    // child has ended.
    const pid_t child = startChild([&] {
        const InjectedSaveFault fault(row.at);
        return setAndUpdateProfile(row.page->type, window) == 1;
    });
    EXPECT_EQ(killed(child), row.killed);
    const std::string left = fileBytes(iniFile);
    EXPECT_TRUE(left == old || left == stored) << "neither the old profile nor the new";
    // A kill before the file's fsync or the rename leaves the old profile. After the rename, a
    // kill at the directory's fsync leaves the new one. A second fsync or rename is never reached,
    // so the Apply ends with the new profile.
    EXPECT_EQ(left, row.leavesNew ? stored : old);

    window.events.clear();
    // The next start must remove any temporary or lock the killed save left.
    setupDefaults(window);
    EXPECT_TRUE(window.events.empty());
    EXPECT_EQ(entries(), std::vector<std::string>{iniFile}) << "no temporary, no lock left";
}

// For both pages, an Apply's steps are the file's fsync, the rename and the directory's fsync, in
// this order.
INSTANTIATE_TEST_SUITE_P(
    GoodProfile, KilledApplies,
    testing::Values(
        KillPoint{"local_at_the_files_fsync", &localPage, {"fsync", 1}, true, false},
        KillPoint{"local_at_the_rename", &localPage, {"rename", 1}, true, false},
        KillPoint{"local_at_the_directorys_fsync", &localPage, {"fsync", 2}, true, true},
        // Where the second of two saves stood, with the call type stored and the section not.
        KillPoint{"local_at_a_second_fsync", &localPage, {"fsync", 3}, false, true},
        KillPoint{"local_at_a_second_rename", &localPage, {"rename", 2}, false, true},
        KillPoint{"provider_at_the_files_fsync", &providerPage, {"fsync", 1}, true, false},
        KillPoint{"provider_at_the_rename", &providerPage, {"rename", 1}, true, false},
        KillPoint{"provider_at_the_directorys_fsync", &providerPage, {"fsync", 2}, true, true},
        KillPoint{"provider_at_a_second_fsync", &providerPage, {"fsync", 3}, false, true},
        KillPoint{"provider_at_a_second_rename", &providerPage, {"rename", 2}, false, true}),
    [](const auto& info) { return info.param.name; });

// An Apply on a damaged profile answered Yes keeps the file, then replaces it; killed at any of
// its steps, TRELX.INI is the damaged file or the replacement, and the next start leaves no
// temporary beside it. A copy made before the kill is the one the next Apply names.
struct DamagedKillPoint {
    const char* name;
    SaveFault at;
    // Whether TRELX.BAK exists after the kill.
    bool copied;
    // Whether TRELX.INI is the replacement rather than the damaged file.
    bool leavesNew;
};

void PrintTo(const DamagedKillPoint& row, std::ostream* out) {
    *out << row.name;
}

class KilledReplacements : public TariffProfile,
                           public testing::WithParamInterface<DamagedKillPoint> {};

TEST_P(KilledReplacements, LeaveTheDamagedFileOrTheReplacementAndNoTemporary) {
    // The replacement's bytes come from one full Apply answered Yes. TRELX.BAK is then removed and
    // the damaged bytes put back, so every kill starts from the same state.
    const DamagedKillPoint& row = GetParam();
    firstStart();
    std::string damaged = fileBytes(iniFile);
    damaged.resize(damaged.size() / 2);
    writeFileBytes(iniFile, damaged);
    changeAsThePage(window, localPage);
    window.answerQuestion = yesAnswer;
    ASSERT_EQ(setAndUpdateProfile(ctLocal, window), 1);
    const std::string replacement = fileBytes(iniFile);
    std::filesystem::remove("TRELX.BAK");
    writeFileBytes(iniFile, damaged);

    const pid_t child = startChild([&] {
        const InjectedSaveFault fault(row.at);
        return setAndUpdateProfile(ctLocal, window) == 1;
    });
    EXPECT_TRUE(killed(child));
    EXPECT_EQ(fileBytes(iniFile), row.leavesNew ? replacement : damaged);
    EXPECT_EQ(std::filesystem::exists("TRELX.BAK"), row.copied);

    setupDefaults(window);
    const std::vector<std::string> kept = row.copied
                                              ? std::vector<std::string>{"TRELX.BAK", iniFile}
                                              : std::vector<std::string>{iniFile};
    EXPECT_EQ(sorted(entries()), kept) << "a temporary of the program left";
    // With the copy made but the file still damaged, the next Apply names the existing TRELX.BAK
    // and makes no second copy.
    if (row.copied && !row.leavesNew) {
        window.questions.clear();
        EXPECT_EQ(setAndUpdateProfile(ctLocal, window), 1);
        EXPECT_THAT(window.questions.back(), testing::EndsWith("kept as TRELX.BAK."));
        EXPECT_EQ(fileBytes("TRELX.BAK"), damaged);
        EXPECT_NO_THROW(walkProfile(fileBytes(iniFile)));
        EXPECT_EQ(sorted(entries()), kept) << "the damaged file kept once";
    }
}

// The steps in order are the copy's fsync, its link and its directory fsync, then the
// replacement's fsync, rename and directory fsync. TRELX.BAK exists only after the copy's
// directory fsync, and TRELX.INI changes only at the last step.
INSTANTIATE_TEST_SUITE_P(
    DamagedProfile, KilledReplacements,
    testing::Values(DamagedKillPoint{"at_the_copys_fsync", {"fsync", 1}, false, false},
                    DamagedKillPoint{"at_the_copys_link", {"link", 1}, false, false},
                    DamagedKillPoint{"at_the_copys_directory_fsync", {"fsync", 2}, true, false},
                    DamagedKillPoint{"at_the_replacements_fsync", {"fsync", 3}, true, false},
                    DamagedKillPoint{"at_the_replacements_rename", {"rename", 1}, true, false},
                    DamagedKillPoint{
                        "at_the_replacements_directory_fsync", {"fsync", 4}, true, true}),
    [](const auto& info) { return info.param.name; });

// A save that fails: one box with the reason; Cancel leaves TRELX.INI as it was, with nothing of
// the Apply stored; Retry stores all of it.
TEST_F(TariffProfile, AnApplyWhoseSaveFailsStoresNothingOrOnRetryAll) {
    // Each case gives the fault, the answer to the box and the reason the box must give.
    const struct {
        const char* name;
        SaveFault at;
        int answer;
        const char* reason;
    } cases[] = {
        {"disk full at the fsync, Cancel",
         {"fsync", 1, ENOSPC},
         2,
         "TRELX.INI cannot be written: the disk is full"},
        {"disk full at the fsync, Retry",
         {"fsync", 1, ENOSPC},
         retryAnswer,
         "TRELX.INI cannot be written: the disk is full"},
        {"quota used up at the fsync, Cancel",
         {"fsync", 1, EDQUOT},
         2,
         "TRELX.INI cannot be written: your disk quota is used up"},
        {"rename refused, Cancel",
         {"rename", 1, EROFS},
         2,
         "TRELX.INI cannot be written: its file system is read-only"},
    };
    for (const auto& c : cases) {
        for (const ApplyPage* page : {&localPage, &providerPage}) {
            firstStart();
            const std::string old = fileBytes(iniFile);
            changeAsThePage(window, *page);
            const std::string stored = storedByTwoWrites(window, page->type);
            window.events.clear();
            window.errorTexts.clear();
            // For Retry the fault acts once, so the second attempt stores the whole Apply.
            window.answerError = [&] { return c.answer; };
            int result = 0;
            {
                const InjectedSaveFault fault(c.at);
                result = setAndUpdateProfile(page->type, window);
            }
            // The outcome depends only on the answer; the fault step makes no difference.
            const bool retried = c.answer == retryAnswer;
            EXPECT_EQ(result, retried ? 1 : 0) << c.name << ", " << page->name;
            EXPECT_THAT(window.events, ElementsAre(beep, retryBox)) << c.name << ", " << page->name;
            EXPECT_THAT(window.errorTexts, ElementsAre(c.reason)) << c.name;
            EXPECT_EQ(fileBytes(iniFile), retried ? stored : old) << c.name << ", " << page->name;
            EXPECT_EQ(entries(), std::vector<std::string>{iniFile}) << c.name;
            // answerError captures c by reference, so it is cleared before the case goes out of
            // scope.
            window.answerError = nullptr;
            std::filesystem::remove(iniFile);
        }
    }
}

// Whatever a start finds, it removes the temporaries and the lock that dead saves of this
// profile left beside it, and nothing else.
TEST_F(TariffProfile, AStartRemovesWhatDeadSavesLeftWhateverItFinds) {
    // Each case gives the state of TRELX.INI before the start and the entries the start must
    // leave.
    const struct {
        const char* name;
        void (*make)(const std::string& complete);
        std::vector<std::string> left;
    } cases[] = {
        {"missing", [](const std::string&) {}, {iniFile}},
        {"empty", [](const std::string&) { writeFileBytes(iniFile, ""); }, {iniFile}},
        {"good", [](const std::string& complete) { writeFileBytes(iniFile, complete); }, {iniFile}},
        {"wrong",
         [](const std::string& complete) {
             // A wrong profile is kept as TRELX.BAK before the built-in tariff is written, so that
             // copy also stays.
             writeFileBytes(iniFile, complete);
             Profile(iniFile).addOrReplaceElementWithKey("Call", 7L, "FAR");
         },
         {"TRELX.BAK", iniFile}},
        {"damaged",
         [](const std::string& complete) {
             writeFileBytes(iniFile, complete.substr(0, complete.size() / 2));
         },
         {iniFile}},
    };
    const std::string complete = goldenFirstStart();
    for (const auto& c : cases) {
        for (const std::string& name : entries()) {
            std::filesystem::remove(name);
        }
        c.make(complete);
        // Leftovers of dead saves of TRELX.INI, including its lock, plus another profile's
        // temporary, which must stay.
        writeFileBytes(".TRELX.INI.4711.0.new", complete.substr(0, 100));
        writeFileBytes(".TRELX.INI.4711.1.new", "");
        writeFileBytes(".TRELX.INI.lock", "");
        writeFileBytes(".OTHER.INI.4711.0.new", "another profile's");
        initMainStatics();
        setupDefaults(window);
        std::vector<std::string> expected = c.left;
        expected.insert(expected.begin(), ".OTHER.INI.4711.0.new");
        EXPECT_EQ(sorted(entries()), sorted(expected)) << c.name;
    }
}

// The end of the pipe that a paused save waits on.
int pausedUntil = -1;

// A live save's temporary is its own: a start meanwhile leaves it, and the save ends as it would.
TEST_F(TariffProfile, AStartLeavesTheTemporaryOfASaveThatGoesOn) {
    firstStart();
    changeAsThePage(window, localPage);
    const std::string stored = storedByTwoWrites(window, ctLocal);
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t writer = startChild([&] {
        // Paused right before the rename, its temporary written and the lock held.
        setSaveStepFault([](const char* step) {
            if (std::strcmp(step, "rename") == 0 && pausedUntil >= 0) {
                writeFileBytes("paused", "");
                char byte = 0;
                [[maybe_unused]] const ssize_t got = ::read(pausedUntil, &byte, 1);
                pausedUntil = -1; // once
            }
            // 0 lets the step proceed.
            return 0;
        });
        pausedUntil = go[0];
        return setAndUpdateProfile(ctLocal, window) == 1;
    });
    // Waits up to about 10 s, 2000 times 5 ms, for the child to reach the pause.
    for (int wait = 0; wait < 2000 && !std::filesystem::exists("paused"); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(std::filesystem::exists("paused"));
    std::filesystem::remove("paused");
    const std::vector<std::string> during = entries();

    RecordingWindow other;
    setBeeper(&other);
    setupDefaults(other);
    setBeeper(&window);
    EXPECT_TRUE(other.events.empty());
    EXPECT_EQ(sorted(entries()), sorted(during)) << "the live save's temporary and lock stay";
    // TRELX.INI, the live save's temporary and its lock.
    EXPECT_EQ(during.size(), 3u);

    // Releases the child, which then renames its temporary over TRELX.INI.
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_TRUE(childPassed(writer));
    EXPECT_EQ(fileBytes(iniFile), stored);
    EXPECT_EQ(entries(), std::vector<std::string>{iniFile});
    ::close(go[0]);
    ::close(go[1]);
}

// The copy of a wrong or damaged profile is named by the boxes also when the save after it
// failed; the next attempt finds it kept and makes no second copy of the same bytes.
TEST_F(TariffProfile, ACopyMadeBeforeAFailedSaveIsNamedAndNotMadeAgain) {
    // These texts are combined below into the error text and the addition each case expects.
    const std::string diskFull = "TRELX.INI cannot be written: the disk is full";
    const std::string keptText = "The old file is kept as TRELX.BAK.";
    const std::string leftText = "TRELX.INI is left as it is, and the built-in tariff is used.";
    firstStart();
    Profile(iniFile).addOrReplaceElementWithKey("Call", 7L, "FAR");
    const std::string wrong = fileBytes(iniFile);
    // A fault at the copy's fsync leaves no copy. Faults later in the save come after TRELX.BAK
    // exists, so both boxes name it too.
    const struct {
        const char* name;
        SaveFault at;
        std::string errorText;
        std::string addition;
        bool copied;
    } cases[] = {
        {"the copy's fsync fails", {"fsync", 1, ENOSPC}, diskFull, leftText, false},
        {"the save's fsync fails",
         {"fsync", 3, ENOSPC},
         diskFull + "\n\n" + keptText,
         leftText + " " + keptText,
         true},
        {"the save's rename fails",
         {"rename", 1, ENOSPC},
         diskFull + "\n\n" + keptText,
         leftText + " " + keptText,
         true},
    };
    for (const auto& c : cases) {
        std::filesystem::remove("TRELX.BAK");
        writeFileBytes(iniFile, wrong);
        window.events.clear();
        window.errorTexts.clear();
        window.additions.clear();
        {
            const InjectedSaveFault fault(c.at);
            setupDefaults(window); // Cancel
        }
        EXPECT_THAT(window.events, ElementsAre(beep, retryBox, wrongProfileBox)) << c.name;
        EXPECT_THAT(window.errorTexts, ElementsAre(c.errorText)) << c.name;
        EXPECT_THAT(window.additions, ElementsAre(c.addition)) << c.name;
        EXPECT_EQ(fileBytes(iniFile), wrong) << c.name;
        EXPECT_EQ(std::filesystem::exists("TRELX.BAK"), c.copied) << c.name;

        // The next start, or a Retry, keeps the file once.
        window.additions.clear();
        window.events.clear();
        // With no fault, this start finds the existing copy, makes no second one and writes the
        // built-in tariff.
        setupDefaults(window);
        EXPECT_THAT(window.events, ElementsAre(wrongProfileBox)) << c.name;
        EXPECT_THAT(window.additions, ElementsAre(keptText)) << c.name;
        EXPECT_EQ(fileBytes("TRELX.BAK"), wrong) << c.name;
        EXPECT_EQ(fileBytes(iniFile), goldenFirstStart()) << c.name;
        EXPECT_EQ(sorted(entries()), (std::vector<std::string>{"TRELX.BAK", iniFile})) << c.name;
    }

    // The same for the copy an Apply on a damaged profile makes.
    std::filesystem::remove("TRELX.BAK");
    writeFileBytes(iniFile, "not a profile at all");
    window.answerQuestion = yesAnswer;
    window.errorTexts.clear();
    {
        // Occurrence 3 of fsync falls in the replacement's save, after the copy's two, as in the
        // KilledReplacements rows.
        const InjectedSaveFault fault(SaveFault{"fsync", 3, ENOSPC});
        EXPECT_EQ(setAndUpdateProfile(ctLocal, window), 0);
    }
    EXPECT_THAT(window.errorTexts, ElementsAre(diskFull + "\n\n" + keptText));
    EXPECT_EQ(setAndUpdateProfile(ctLocal, window), 1);
    EXPECT_THAT(window.questions.back(), testing::EndsWith("kept as TRELX.BAK."));
    EXPECT_EQ(fileBytes("TRELX.BAK"), "not a profile at all");
    EXPECT_EQ(sorted(entries()), (std::vector<std::string>{"TRELX.BAK", iniFile}));
}

} // namespace
