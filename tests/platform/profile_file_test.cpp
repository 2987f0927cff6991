/*
 * Tests Profile, which reads and writes profile files in the OS/2 binary layout, together with
 * storedProfileState and keepAndAddOrReplaceElements. Each test works on relative paths under the
 * InTempDirectory fixture. Written bytes are checked through walkProfile, failures through
 * expectFailure, and entries() shows that no extra file is left. The annotated os2Layout fixture
 * is read, written back unchanged and damaged row by row. The later tests change the file behind
 * an open Profile while keeping its size, inode or modification time, to show that a read is
 * reused only while the file's state is unchanged.
 */
#include "in_temp_directory.h"
#include "layout_walk.h"
#include "profile_file.h"
#include "profile_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

const std::string iniFile = "TRELX.INI";

// A profile laid out as OS/2 writes one: each record followed by its name, each key record by its
// name and data. Section FAR (Call = 3, Currency = "DM"), section HOLIDAY (Holi1 with the code
// page 850 letter 94, o umlaut).
const unsigned char os2Layout[] = {
    // header: mark, first section at 20, length 191, two zeros
    0xFF, 0xFF, 0xFF, 0xFF, 0x14, 0x00, 0x00, 0x00, 0xBF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00,
    // 20: section FAR: next at 113, first key at 44, zero, name length 4 twice, name at 40
    0x71, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00,
    0x28, 0x00, 0x00, 0x00,
    // 40: "FAR"
    'F', 'A', 'R', 0,
    // 44: key Call: next at 77, zero, name length 5 twice, name at 68, data length 4 twice, at 73
    0x4D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x05, 0x00, 0x44, 0x00, 0x00, 0x00,
    0x04, 0x00, 0x04, 0x00, 0x49, 0x00, 0x00, 0x00,
    // 68: "Call", 73: 3
    'C', 'a', 'l', 'l', 0, 0x03, 0x00, 0x00, 0x00,
    // 77: key Currency: last, zero, name length 9 twice, at 101, data length 3 twice, at 110
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x00, 0x09, 0x00, 0x65, 0x00, 0x00, 0x00,
    0x03, 0x00, 0x03, 0x00, 0x6E, 0x00, 0x00, 0x00,
    // 101: "Currency", 110: "DM"
    'C', 'u', 'r', 'r', 'e', 'n', 'c', 'y', 0, 'D', 'M', 0,
    // 113: section HOLIDAY: last, first key at 141, zero, name length 8 twice, name at 133
    0x00, 0x00, 0x00, 0x00, 0x8D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x08, 0x00,
    0x85, 0x00, 0x00, 0x00,
    // 133: "HOLIDAY"
    'H', 'O', 'L', 'I', 'D', 'A', 'Y', 0,
    // 141: key Holi1: last, zero, name length 6 twice, at 165, data length 20 twice, at 171
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x06, 0x00, 0xA5, 0x00, 0x00, 0x00,
    0x14, 0x00, 0x14, 0x00, 0xAB, 0x00, 0x00, 0x00,
    // 165: "Holi1", 171: "01/06/ Hl. 3 K\x94nige"
    'H', 'o', 'l', 'i', '1', 0, '0', '1', '/', '0', '6', '/', ' ', 'H', 'l', '.', ' ', '3', ' ',
    'K', 0x94, 'n', 'i', 'g', 'e', 0};

// The fixture as one string of 191 bytes, the length its header records, ending with the zero of
// the last text.
const std::string os2Bytes(reinterpret_cast<const char*>(os2Layout), sizeof os2Layout);

// The four bytes of v, least significant first, e.g. le32(12) is 0C 00 00 00.
std::string le32(std::uint32_t v) {
    return {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
}

// Overwrites the four bytes at offset at. The damage rows use it to point records elsewhere.
void set32(std::string& bytes, std::size_t at, std::uint32_t value) {
    bytes.replace(at, 4, le32(value));
}

// Passes only when operation throws a ProfileError whose recoverable flag matches and whose
// message contains textPart. Returning normally is a failure, and any other exception escapes to
// the test.
void expectFailure(const std::function<void()>& operation, bool recoverable,
                   const std::string& textPart) {
    try {
        operation();
        ADD_FAILURE() << "no ProfileError";
    } catch (const ProfileError& error) {
        EXPECT_EQ(error.recoverable(), recoverable) << error.what();
        EXPECT_NE(std::string(error.what()).find(textPart), std::string::npos) << error.what();
    }
}

using ProfileFile = InTempDirectory;

// A missing file reads as a profile with no sections, and asking for a section is a recoverable
// error. Neither opening nor reading may create the file.
TEST_F(ProfileFile, MissingFileIsAnEmptyProfileCreatedByTheFirstWrite) {
    Profile profile(iniFile);
    EXPECT_TRUE(profile.applicationNames().empty());
    EXPECT_TRUE(profile.keyNames("FAR").empty());
    expectFailure([&] { profile.integerWithKey("Call", "FAR"); }, true, "no section \"FAR\"");
    EXPECT_FALSE(std::filesystem::exists(iniFile)) << "opening and reading create nothing";

    // The first write creates the file. A missing key in an existing section is then recoverable
    // too, and the message names file, key and section.
    profile.addOrReplaceElementWithKey("Call", 0L, "FAR");
    EXPECT_EQ(profile.integerWithKey("Call", "FAR"), 0);
    expectFailure([&] { profile.integerWithKey("Rate", "FAR"); }, true,
                  "TRELX.INI has no key \"Rate\" in section \"FAR\"");
    // Only the profile remains, so the write left no temporary file behind.
    EXPECT_EQ(entries(), std::vector<std::string>{iniFile}) << "no temporary file is left";
}

// An empty file behaves like a missing one and can be written to.
TEST_F(ProfileFile, AnEmptyFileIsAnEmptyProfile) {
    writeFileBytes(iniFile, "");
    Profile profile(iniFile);
    EXPECT_TRUE(profile.applicationNames().empty());
    profile.addOrReplaceElementWithKey("Rate", 12L, "FAR");
    EXPECT_EQ(profile.integerWithKey("Rate", "FAR"), 12);
}

// A wrong profile is kept and replaced only while it is the file the caller judged: another
// program's write in between (a first start of its own) stands, and nothing is kept.
TEST_F(ProfileFile, AKeepAndReplaceActsOnlyOnTheFileThatWasJudged) {
    // storedProfileState judges the file, meanwhile stands for another program, and
    // keepAndAddOrReplaceElements must act only while the file still matches that verdict. When it
    // acts, it writes the defaults and returns the name of the kept copy, or an empty name when
    // nothing was kept. Otherwise it returns no value and leaves the other program's file as it
    // was.
    const std::vector<ProfileElement> defaults = {{"FAR", "Rate", 12L}};
    struct Case {
        const char* name;
        void (*before)();    // the file the caller judges
        void (*meanwhile)(); // another program, between the verdict and the write
        bool acts;
        const char* copy; // kept, when it acts
    };
    // Builds another profile under a second name and renames it over iniFile, so the other
    // program's file appears in one step.
    const auto otherProgramsProfile = [] {
        Profile("other.ini").addOrReplaceElementWithKey("Rate", 23L, "FAR");
        std::filesystem::rename("other.ini", iniFile);
    };
    // A missing file that is now empty still counts as the judged one, but a written profile never
    // does. Only the wrong file left unchanged is kept as a copy.
    const Case cases[] = {
        {"missing, still missing", [] {}, [] {}, true, ""},
        {"missing, then empty", [] {}, [] { writeFileBytes(iniFile, ""); }, true, ""},
        {"missing, then written", [] {}, otherProgramsProfile, false, nullptr},
        {"empty, then written", [] { writeFileBytes(iniFile, ""); }, otherProgramsProfile, false,
         nullptr},
        {"wrong, unchanged", [] { writeFileBytes(iniFile, os2Bytes); }, [] {}, true, "TRELX.BAK"},
        {"wrong, then written", [] { writeFileBytes(iniFile, os2Bytes); }, otherProgramsProfile,
         false, nullptr},
    };
    // Both files are removed first so each case starts from its own before state.
    for (const Case& c : cases) {
        std::filesystem::remove(iniFile);
        std::filesystem::remove("TRELX.BAK");
        c.before();
        const std::optional<FileState> judged = storedProfileState(iniFile);
        c.meanwhile();
        // Recorded so a case that must not act can show the file still holds exactly what the
        // other program wrote.
        const std::string meanwhileBytes =
            std::filesystem::exists(iniFile) ? fileBytes(iniFile) : "";

        const std::optional<std::string> kept =
            keepAndAddOrReplaceElements(iniFile, defaults, judged);
        if (c.acts) {
            ASSERT_TRUE(kept.has_value()) << c.name;
            EXPECT_EQ(*kept, c.copy) << c.name;
            EXPECT_EQ(Profile(iniFile).integerWithKey("Rate", "FAR"), 12) << c.name;
        } else {
            EXPECT_FALSE(kept.has_value()) << c.name;
            EXPECT_EQ(fileBytes(iniFile), meanwhileBytes) << c.name << ": the other write stands";
            EXPECT_EQ(entries(), std::vector<std::string>{iniFile}) << c.name << ": nothing kept";
        }
    }
}

// Traced rows: -1 and 0xFFFFFFFF both store four FF bytes and read back -1. 0x80000000 reads back
// -2147483648. 0x123456789 loses everything above 32 bits and keeps 0x23456789.
TEST_F(ProfileFile, IntegersAreTheir32BitsLeastSignificantFirst) {
    const struct {
        const char* name;
        long value;
        std::string bytes;
        long readBack;
    } cases[] = {
        {"twelve", 12, le32(12), 12},
        {"minus one", -1, le32(0xFFFFFFFF), -1},
        {"largest unsigned word", 0xFFFFFFFFL, le32(0xFFFFFFFF), -1},
        {"sign bit", 0x80000000L, le32(0x80000000), -2147483648L},
        {"beyond 32 bits", 0x123456789L, le32(0x23456789), 0x23456789},
    };
    Profile profile(iniFile);
    // With a default section set, the calls below that name no section use FAR.
    profile.setDefaultApplicationName("FAR");
    for (const auto& c : cases) {
        profile.addOrReplaceElementWithKey("Value", c.value);
        // Each row replaces the same key. The raw data is taken from the file with walkProfile,
        // not through Profile.
        EXPECT_EQ(walkProfile(fileBytes(iniFile)).data("FAR", "Value"), c.bytes) << c.name;
        EXPECT_EQ(profile.integerWithKey("Value"), c.readBack) << c.name;
    }
    // After the last row, the signed result cast to unsigned gives back the stored 32 bits.
    EXPECT_EQ(static_cast<unsigned>(profile.integerWithKey("Value")), 0x23456789u);
}

// Texts are stored with a terminating zero and their bytes untouched, so 0x94 stays 0x94. A zero
// inside ends the text: "ab\0cd" is stored as "ab\0" and reads back "ab", and an empty text is a
// single zero byte.
TEST_F(ProfileFile, TextsAreZeroTerminatedAndKeptAsTheyStand) {
    const struct {
        const char* name;
        std::string text;
        std::string bytes;
        std::string readBack;
    } cases[] = {
        {"empty", "", std::string(1, '\0'), ""},
        {"currency", "DM", std::string("DM\0", 3), "DM"},
        {"code page 850", "K\x94nige", std::string("K\x94nige\0", 7), "K\x94nige"},
        {"a zero ends it", std::string("ab\0cd", 5), std::string("ab\0", 3), "ab"},
    };
    Profile profile(iniFile);
    for (const auto& c : cases) {
        profile.addOrReplaceElementWithKey("Text", c.text, "HOLIDAY");
        EXPECT_EQ(walkProfile(fileBytes(iniFile)).data("HOLIDAY", "Text"), c.bytes) << c.name;
        EXPECT_EQ(profile.elementWithKey("Text", "HOLIDAY"), c.readBack) << c.name;
    }
}

TEST_F(ProfileFile, NewOnesGoAtTheEndAndAReplacedValueStaysInPlace) {
    // New sections and keys are appended in order of their first write. Replacing A's integer with
    // a longer text keeps A first in FAR.
    Profile profile(iniFile);
    profile.addOrReplaceElementWithKey("A", 1L, "FAR");
    profile.addOrReplaceElementWithKey("B", 2L, "FAR");
    profile.addOrReplaceElementWithKey("Holi1", "x", "HOLIDAY");
    profile.addOrReplaceElementWithKey("C", 3L, "FAR");
    profile.addOrReplaceElementWithKey("A", "longer than four bytes", "FAR");
    profile.addOrReplaceElementWithKey("LOCAL_KEY", 5L, "LOCAL");

    // Sections come back in file order, with LOCAL, created last, at the end.
    EXPECT_EQ(profile.applicationNames(), (std::vector<std::string>{"FAR", "HOLIDAY", "LOCAL"}));
    EXPECT_EQ(profile.keyNames("FAR"), (std::vector<std::string>{"A", "B", "C"}));
    const WalkedProfile walked = walkProfile(fileBytes(iniFile));
    // The header must begin with the mark 0xFFFFFFFF and record the file's own size as its length.
    EXPECT_EQ(walked.mark, 0xFFFFFFFFu);
    EXPECT_EQ(walked.length, fileBytes(iniFile).size());
    ASSERT_EQ(walked.sections.size(), 3u);
    EXPECT_EQ(walked.sections[0].keys[0].name, "A");
    // 22 characters plus the terminating zero make 23 bytes.
    EXPECT_EQ(walked.sections[0].keys[0].data, std::string("longer than four bytes\0", 23));
    EXPECT_EQ(walked.sections[0].keys[2].data, le32(3));
    EXPECT_EQ(walked.sections[1].keys[0].data, std::string("x\0", 2));
}

TEST_F(ProfileFile, KeyOperationsWorkInTheDefaultSection) {
    Profile profile(iniFile);
    // Without a default section, a key call that names none fails unrecoverably.
    expectFailure([&] { profile.addOrReplaceElementWithKey("Call", 1L); }, false,
                  "no section was named");
    profile.setDefaultApplicationName("REG50");
    profile.addOrReplaceElementWithKey("Call", 1L);
    // A named section overrides the default, so Call in REG50 and Call in FAR are kept apart.
    profile.addOrReplaceElementWithKey("Call", 2L, "FAR");
    EXPECT_EQ(profile.defaultApplicationName(), "REG50");
    EXPECT_EQ(profile.integerWithKey("Call"), 1);
    EXPECT_EQ(profile.integerWithKey("Call", "FAR"), 2);
    EXPECT_EQ(profile.keyNames(), std::vector<std::string>{"Call"});
}

TEST_F(ProfileFile, AnIntegerKeyMustHoldFourBytes) {
    Profile profile(iniFile);
    profile.setDefaultApplicationName("FAR");
    profile.addOrReplaceElementWithKey("Currency", "DM");
    // integerWithKey requires exactly four data bytes. "DM" plus its zero is three, so the call
    // fails unrecoverably and the message gives the size.
    expectFailure([&] { profile.integerWithKey("Currency"); }, false,
                  "key \"Currency\" in section \"FAR\" holds 3 bytes");
    profile.addOrReplaceElementWithKey("Rate", 12L);
    // Read as text, the integer 12, stored as 0C 00 00 00, stops at its first zero and gives the
    // single byte 0x0C.
    EXPECT_EQ(profile.elementWithKey("Rate"), std::string(1, '\x0C')) << "a text ends at a zero";
}

TEST_F(ProfileFile, ReadsAFileLaidOutAsOs2WritesIt) {
    writeFileBytes(iniFile, os2Bytes);
    Profile profile(iniFile);
    EXPECT_EQ(profile.applicationNames(), (std::vector<std::string>{"FAR", "HOLIDAY"}));
    EXPECT_EQ(profile.keyNames("FAR"), (std::vector<std::string>{"Call", "Currency"}));
    EXPECT_EQ(profile.integerWithKey("Call", "FAR"), 3);
    EXPECT_EQ(profile.elementWithKey("Currency", "FAR"), "DM");
    // The code page 850 byte 0x94 comes back as stored, unconverted.
    EXPECT_EQ(profile.elementWithKey("Holi1", "HOLIDAY"), "01/06/ Hl. 3 K\x94nige");

    // Writing Call's existing value again must reproduce the fixture byte for byte, so the writer
    // keeps the record order and layout it read.
    profile.addOrReplaceElementWithKey("Call", 3L, "FAR");
    EXPECT_EQ(fileBytes(iniFile), os2Bytes) << "written back in the same layout, byte for byte";
}

TEST_F(ProfileFile, ASaveKeepsThePermissionsOfTheOldFile) {
    writeFileBytes(iniFile, os2Bytes);
    // The save must leave the mode at 0640, and entries() must show no temporary file beside the
    // profile.
    ASSERT_EQ(::chmod(iniFile.c_str(), 0640), 0);
    Profile(iniFile).addOrReplaceElementWithKey("Rate", 12L, "FAR");
    struct stat status {};
    ASSERT_EQ(::stat(iniFile.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), std::vector<std::string>{iniFile});
}

// Each case is an empty key name, a name with a zero inside, a 70000-character key or section
// name, or a 70000-character text. Each fails unrecoverably before anything is written, and the
// file stays identical to the fixture.
TEST_F(ProfileFile, NamesAndTextsThatCannotBeStoredChangeNothing) {
    writeFileBytes(iniFile, os2Bytes);
    Profile profile(iniFile);
    profile.setDefaultApplicationName("FAR");
    expectFailure([&] { profile.addOrReplaceElementWithKey("", 1L); }, false, "key name");
    expectFailure([&] { profile.addOrReplaceElementWithKey(std::string("a\0b", 3), 1L); }, false,
                  "key name");
    expectFailure([&] { profile.addOrReplaceElementWithKey(std::string(70000, 'k'), 1L); }, false,
                  "key name");
    expectFailure([&] { profile.addOrReplaceElementWithKey("Call", 1L, std::string(70000, 's')); },
                  false, "section name");
    expectFailure([&] { profile.addOrReplaceElementWithKey("Text", std::string(70000, 't')); },
                  false, "too long");
    EXPECT_EQ(fileBytes(iniFile), os2Bytes);
}

TEST_F(ProfileFile, ADirectoryInPlaceOfTheFileFailsRecoverably) {
    // A directory where the file should be is reported as unreadable but recoverable, and is left
    // in place.
    std::filesystem::create_directory(iniFile);
    expectFailure([] { Profile profile(iniFile); }, true, "TRELX.INI cannot be read");
    EXPECT_TRUE(std::filesystem::is_directory(iniFile));
}

TEST_F(ProfileFile, NoHandleStaysOpenBetweenOperations) {
    // Counts this process's open descriptors under /proc. The iterator's own descriptor is counted
    // the same way on every call, so only a difference matters.
    const auto openHandles = [] {
        const std::filesystem::directory_iterator fds("/proc/self/fd");
        return std::distance(begin(fds), end(fds));
    };
    const auto before = openHandles();
    Profile profile(iniFile);
    EXPECT_EQ(openHandles(), before);
    // Neither a write nor a read may leave the file open once it returns.
    profile.addOrReplaceElementWithKey("Call", 1L, "FAR");
    EXPECT_EQ(openHandles(), before);
    profile.integerWithKey("Call", "FAR");
    EXPECT_EQ(openHandles(), before);
}

// --- What was read is used while the file is unchanged ----------------------------------------

constexpr std::size_t callData = 73; // where os2Bytes holds the integer of key Call

timespec modifiedTime(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    // st_mtim carries nanoseconds, which the nanosecond change row relies on.
    return status.st_mtim;
}

void setModifiedTime(const std::string& path, const timespec& time) {
    // Access and modification times are both set to time.
    const timespec times[2] = {time, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Long before it is read: the file's clock has ticked on since.
timespec anHourAgo() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // An hour back puts the recorded time well before the read, so the read cannot fall in the
    // same clock tick as the write.
    now.tv_sec -= 3600;
    return now;
}

// Another program changes the file where it stands, keeping its inode and size.
void patchInPlace(const std::string& path, std::size_t at, char byte) {
    // Opening for both input and output keeps the existing content, so one byte is overwritten
    // without changing size or inode.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(at));
    file.put(byte);
}

// Waits until the tick of the file system's clock in which the file last changed lies well
// behind: a setting of its times is a change too.
void waitUntilSettled(const std::string& path) {
    // The change time is the one waited on, because any write or setting of times updates it and
    // setModifiedTime cannot move it back.
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    timespec now{};
    // Polls every 100 ms until the wall clock is more than two seconds past the change time, e.g.
    // a change at second 1000 is waited out until second 1003.
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::clock_gettime(CLOCK_REALTIME, &now);
    } while (now.tv_sec <= status.st_ctim.tv_sec + 2);
}

// The bytes this process has read so far, by every read of a file.
long long bytesRead() {
    // rchar counts the bytes this process has read through every read, including reads of this
    // file itself.
    std::ifstream io("/proc/self/io");
    std::string name;
    long long count = 0;
    while (io >> name >> count && name != "rchar:") {
    }
    return count;
}

// The file gets an old time and is left to settle before it is read. After that, both the same
// Profile and a new one must answer from what was read, without reading the file again.
TEST_F(ProfileFile, WhatWasReadIsUsedWhileTheFileIsUnchanged) {
    writeFileBytes(iniFile, os2Bytes);
    setModifiedTime(iniFile, anHourAgo());
    waitUntilSettled(iniFile);
    Profile profile(iniFile);
    EXPECT_EQ(profile.integerWithKey("Call", "FAR"), 3);

    const long long start = bytesRead();
    // Reading /proc/self/io adds its own bytes to the count, so the cost of one extra look is
    // measured and subtracted.
    const long long oneLook = bytesRead() - start; // what reading the count reads itself
    const long long before = bytesRead();
    EXPECT_EQ(profile.integerWithKey("Call", "FAR"), 3);
    EXPECT_EQ(Profile(iniFile).integerWithKey("Call", "FAR"), 3);
    // A margin of half the file's 191 bytes allows small stray reads but not a fresh read of the
    // whole profile.
    EXPECT_LT(bytesRead() - before - oneLook, static_cast<long long>(os2Bytes.size()) / 2)
        << "the file was read again";
}

// Another program puts back size and modification time, as cp -p or touch -r do: the change
// time still shows the change.
TEST_F(ProfileFile, AChangeWhoseSizeAndModificationTimeArePutBackIsReadAgain) {
    writeFileBytes(iniFile, os2Bytes);
    const timespec written = anHourAgo();
    setModifiedTime(iniFile, written);
    waitUntilSettled(iniFile);
    Profile profile(iniFile);
    ASSERT_EQ(profile.integerWithKey("Call", "FAR"), 3);

    // Call's integer becomes 4 in place and the old modification time is put back, so size and
    // modification time match what was read. Only the change time shows the difference.
    patchInPlace(iniFile, callData, 4);
    setModifiedTime(iniFile, written);
    EXPECT_EQ(profile.integerWithKey("Call", "FAR"), 4);
    EXPECT_EQ(Profile(iniFile).integerWithKey("Call", "FAR"), 4);
}

// Each row changes the file as another program might; every change is seen at once.
struct Change {
    const char* name;
    void (*apply)(const timespec& written);
};

void PrintTo(const Change& row, std::ostream* out) {
    *out << row.name;
}

class ChangedFile : public InTempDirectory, public testing::WithParamInterface<Change> {};

TEST_P(ChangedFile, IsReadAgain) {
    writeFileBytes(iniFile, os2Bytes);
    const timespec written = anHourAgo();
    setModifiedTime(iniFile, written);
    Profile profile(iniFile);
    ASSERT_EQ(profile.integerWithKey("Call", "FAR"), 3);

    GetParam().apply(written);
    EXPECT_EQ(profile.integerWithKey("Call", "FAR"), 4);
    EXPECT_EQ(Profile(iniFile).integerWithKey("Call", "FAR"), 4);
}

// Three disguised changes. The modification time moves by one nanosecond, wrapping to 0 after
// 999999999. A file of equal size and time is renamed over it, changing only the inode. Or the
// file is rewritten with a larger profile under the old time.
INSTANTIATE_TEST_SUITE_P(ByAnotherProgram, ChangedFile,
                         testing::Values(Change{"in_place_a_nanosecond_later",
                                                [](const timespec& written) {
                                                    patchInPlace(iniFile, callData, 4);
                                                    timespec later = written;
                                                    later.tv_nsec =
                                                        (later.tv_nsec + 1) % 1000000000;
                                                    setModifiedTime(iniFile, later);
                                                }},
                                         Change{"replaced_by_a_file_of_the_same_size_and_time",
                                                [](const timespec& written) {
                                                    std::string bytes = os2Bytes;
                                                    bytes[callData] = 4;
                                                    writeFileBytes("other.ini", bytes);
                                                    setModifiedTime("other.ini", written);
                                                    std::filesystem::rename("other.ini", iniFile);
                                                }},
                                         Change{"grown_in_place_at_the_same_time",
                                                [](const timespec& written) {
                                                    writeFileBytes("other.ini", os2Bytes);
                                                    Profile other("other.ini");
                                                    other.addOrReplaceElementWithKey("Call", 4L,
                                                                                     "FAR");
                                                    other.addOrReplaceElementWithKey("Rate", 12L,
                                                                                     "FAR");
                                                    writeFileBytes(iniFile, fileBytes("other.ini"));
                                                    setModifiedTime(iniFile, written);
                                                }}),
                         [](const auto& info) { return info.param.name; });

// The file is read in the same clock tick it was written, so a later change within that tick can
// leave its recorded state identical. The profile must still read it again.
TEST_F(ProfileFile, AFileChangedWithinTheTickOfItsReadingIsReadAgain) {
    writeFileBytes(iniFile, os2Bytes);
    const timespec written = modifiedTime(iniFile); // just now
    Profile profile(iniFile);
    EXPECT_EQ(profile.integerWithKey("Call", "FAR"), 3);

    // Changed again in the same tick of the file system's clock, its state shows no change.
    patchInPlace(iniFile, callData, 4);
    setModifiedTime(iniFile, written);
    EXPECT_EQ(profile.integerWithKey("Call", "FAR"), 4);
}

// Each row damages the OS/2 file in one way; none of them is a profile.
struct Damage {
    const char* name;
    void (*apply)(std::string& bytes);
    const char* why;
};

void PrintTo(const Damage& row, std::ostream* out) {
    *out << row.name;
}

class DamagedFile : public InTempDirectory, public testing::WithParamInterface<Damage> {};

// Opening fails unrecoverably with the common prefix and with the row's own reason. A profile
// opened before the damage fails the same way on its next read or write. The damaged file is never
// rewritten, and no other file appears beside it.
TEST_P(DamagedFile, FailsToOpenAndIsNeverOverwritten) {
    std::string bytes = os2Bytes;
    GetParam().apply(bytes);
    writeFileBytes(iniFile, bytes);

    expectFailure([] { Profile profile(iniFile); }, false, "TRELX.INI is not a profile: ");
    expectFailure([] { Profile profile(iniFile); }, false, GetParam().why);
    // A profile opened before the damage fails at its next operation in the same way.
    writeFileBytes(iniFile, os2Bytes);
    Profile opened(iniFile);
    writeFileBytes(iniFile, bytes);
    expectFailure([&] { opened.addOrReplaceElementWithKey("Call", 1L, "FAR"); }, false,
                  "not a profile");
    expectFailure([&] { opened.elementWithKey("Currency", "FAR"); }, false, "not a profile");
    EXPECT_EQ(fileBytes(iniFile), bytes);
    EXPECT_EQ(entries(), std::vector<std::string>{iniFile});
}

// Offsets follow the fixture's comments: 4 holds the first section, 24 FAR's first key, 113
// HOLIDAY's next section, 77 Currency's next key and 141 Holi1's next key. 97 holds Currency's
// data offset, and 157 and 161 Holi1's data length and offset. So 150 bytes fall short of the
// header's 191, 195 exceed it, HOLIDAY pointing back to 20 loops through FAR, and Currency's data
// at 73 shares Call's.
INSTANTIATE_TEST_SUITE_P(
    Layout, DamagedFile,
    testing::Values(
        Damage{"shorter_than_the_header", [](std::string& b) { b.resize(12); }, "header"},
        Damage{"bad_mark", [](std::string& b) { b[0] = '\xFE'; }, "FF FF FF FF"},
        Damage{"truncated", [](std::string& b) { b.resize(150); }, "length of 191"},
        Damage{"bytes_appended", [](std::string& b) { b += "junk"; }, "the file has 195"},
        Damage{"section_outside", [](std::string& b) { set32(b, 4, 5000); }, "outside"},
        Damage{"section_in_the_header", [](std::string& b) { set32(b, 4, 8); }, "outside"},
        Damage{"section_across_the_end", [](std::string& b) { set32(b, 4, 180); }, "outside"},
        Damage{"key_outside", [](std::string& b) { set32(b, 24, 0xFFFFFFF0); }, "outside"},
        Damage{"name_outside", [](std::string& b) { set32(b, 56, 0xFFFFFFFF); }, "outside"},
        Damage{"name_length_zero", [](std::string& b) { b[52] = 0; }, "outside"},
        Damage{"name_past_the_end", [](std::string& b) { set32(b, 169 - 4 - 12, 188); }, "outside"},
        Damage{"data_outside", [](std::string& b) { b[157] = '\x7F'; }, "data of key \"Holi1\""},
        Damage{"name_without_its_zero", [](std::string& b) { b[43] = 'X'; }, "terminating zero"},
        Damage{"zero_inside_a_name", [](std::string& b) { b[69] = 0; }, "terminating zero"},
        Damage{"sections_in_a_loop", [](std::string& b) { set32(b, 113, 20); }, "loop"},
        Damage{"key_pointing_at_itself", [](std::string& b) { set32(b, 77, 77); }, "loop"},
        Damage{"key_chain_into_a_section", [](std::string& b) { set32(b, 141, 20); }, "loop"},
        // No writer shares or overlaps bytes; a file that does could make a small file hold
        // gigabytes of data.
        Damage{"two_keys_sharing_their_data", [](std::string& b) { set32(b, 97, 73); }, "overlaps"},
        Damage{"two_keys_sharing_a_name",
               [](std::string& b) {
                   // Currency's two name lengths become 5 and its name offset 68, so it claims the
                   // bytes of Call's name.
                   b[85] = b[87] = 5;
                   set32(b, 89, 68);
               },
               "the name at offset 68 overlaps"},
        Damage{"data_over_a_record", [](std::string& b) { set32(b, 161, 20); }, "overlaps"},
        Damage{"data_over_the_header", [](std::string& b) { set32(b, 161, 0); }, "overlaps"},
        Damage{"a_section_inside_a_key", [](std::string& b) { set32(b, 20, 46); }, "overlaps"}),
    [](const auto& info) { return info.param.name; });

} // namespace
