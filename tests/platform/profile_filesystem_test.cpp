// The profile among other files and programs: what is not a regular file, a file far too large,
// two programs writing at once, saves that died, links and files the user may not write.

#include "child_process.h"
#include "in_temp_directory.h"
#include "layout_walk.h"
#include "profile_file.h"
#include "save_faults.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

const std::string iniFile = "TRELX.INI";

// The ProfileError that `operation` throws; fails the test when none comes.
ProfileError failureOf(const std::function<void()>& operation) {
    // Only a ProfileError is caught here, so any other exception still leaves the test.
    try {
        operation();
    } catch (const ProfileError& error) {
        return error;
    }
    // Reached only when operation returned normally; ADD_FAILURE records the failure without
    // ending the test, so the caller's later expectations still run.
    ADD_FAILURE() << "no ProfileError";
    return ProfileError("none", false);
}

// Writes keys Key0 to Key(count-1) into section through one Profile, key i holding the integer
// i*7; with count 3, Key2 holds 14, the value the lock test reads back.
void writeKeys(const std::string& file, const std::string& section, int count) {
    Profile profile(file);
    for (int i = 0; i < count; ++i) {
        profile.addOrReplaceElementWithKey("Key" + std::to_string(i), long{i * 7}, section);
    }
}

// Uses lstat, so a symbolic link is described as itself and not followed; a failing call is
// recorded and the zeroed status comes back.
struct stat statusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

using ProfileOnDisk = InTempDirectory;

// --- Only a regular file is a profile -----------------------------------------------------------

struct NotAFile {
    const char* name;
    bool (*make)(const std::string& path); // false: this system cannot make one here
    const char* kind;
    // The S_IFMT bits the path must still carry after every attempt, which shows that no write put
    // a regular file in its place.
    mode_t type;
};

// Lets gtest print a row by its name instead of dumping its bytes.
void PrintTo(const NotAFile& row, std::ostream* out) {
    *out << row.name;
}

class NotARegularFile : public InTempDirectory, public testing::WithParamInterface<NotAFile> {};

TEST_P(NotARegularFile, IsRefusedWithoutBeingOpenedReadOrReplaced) {
    // A row whose object cannot be made, such as a device node made without super-user rights, is
    // skipped rather than failed.
    if (!GetParam().make(iniFile)) {
        GTEST_SKIP() << "cannot make " << GetParam().kind << " here";
    }
    ::alarm(30); // a blocking open or read would end the test here instead of hanging it
    // Also through a link: what counts is the file it names. The profile to write is opened
    // before the link is made, so that the write itself meets the file.
    Profile writer("link.ini");
    fs::create_symlink(iniFile, "link.ini");
    // Three attempts: opening through the link, opening the object by its own name, and writing
    // through the Profile opened earlier; each must throw a recoverable error that names the
    // action and the kind.
    const std::pair<std::string, std::function<void()>> attempts[] = {
        {"read", [] { Profile profile("link.ini"); }},
        {"read", [] { Profile profile(iniFile); }},
        {"written", [&] { writer.addOrReplaceElementWithKey("Call", 1L, "FAR"); }}};
    for (const auto& [action, attempt] : attempts) {
        const ProfileError error = failureOf(attempt);
        EXPECT_TRUE(error.recoverable()) << error.what();
        EXPECT_THAT(error.what(), HasSubstr(" cannot be " + action + ": it is " + GetParam().kind +
                                            ", not a file"));
    }
    ::alarm(0);
    // The object keeps its type, so no attempt replaced it.
    EXPECT_EQ(statusOf(iniFile).st_mode & S_IFMT, GetParam().type);
    // Only the object and the link remain: no attempt left a temporary or lock file beside them.
    EXPECT_THAT(entries(), UnorderedElementsAre(iniFile, "link.ini"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotARegularFile,
    testing::Values(
        NotAFile{"named_pipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0666) == 0; },
                 "a named pipe", S_IFIFO},
        NotAFile{"directory", [](const std::string& p) { return fs::create_directory(p); },
                 "a directory", S_IFDIR},
        NotAFile{"socket",
                 [](const std::string& p) {
                     // Binding creates the socket's entry at the path; the entry stays on disk
                     // after the descriptor is closed, and the entry is all the test needs.
                     const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                     sockaddr_un address{};
                     address.sun_family = AF_UNIX;
                     // Copies at most one byte less than sun_path holds, so the zero-initialised
                     // address keeps a terminating null.
                     p.copy(address.sun_path, sizeof address.sun_path - 1);
                     const bool bound =
                         ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
                     ::close(fd);
                     return bound;
                 },
                 "a socket", S_IFSOCK},
        // The null device's numbers; only the super-user may make a device node.
        NotAFile{"device",
                 [](const std::string& p) {
                     return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
                 },
                 "a device", S_IFCHR}),
    [](const auto& info) { return info.param.name; });

// --- Work bounded by the file's size ------------------------------------------------------------

TEST_F(ProfileOnDisk, AFileFarLargerThanAnyProfileIsRefusedBeforeItIsRead) {
    // A sparse file of 2 GB whose header is sound and gives its length.
    {
        const int fd = ::open(iniFile.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        const unsigned char header[20] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x80};
        ASSERT_EQ(::write(fd, header, sizeof header), 20);
        // Extending with ftruncate writes no data, so the file is sparse; its length, 2^31 =
        // 2147483648 bytes, is the number the expected message quotes.
        ASSERT_EQ(::ftruncate(fd, off_t{1} << 31), 0);
        ::close(fd);
    }
    // Opening must fail non-recoverably on the size alone.
    const ProfileError opening = failureOf([] { Profile profile(iniFile); });
    EXPECT_FALSE(opening.recoverable());
    EXPECT_THAT(opening.what(), HasSubstr("TRELX.INI is not a profile: it is 2147483648 bytes"));
    // A Profile is opened on an empty file, and that file is then swapped for a link to the huge
    // one, so the write path must also check the size of what it meets.
    writeFileBytes("small.ini", "");
    Profile profile("small.ini");
    fs::remove("small.ini");
    fs::create_symlink(iniFile, "small.ini");
    EXPECT_THAT(failureOf([&] { profile.addOrReplaceElementWithKey("Call", 1L, "FAR"); }).what(),
                HasSubstr("is not a profile"));
    // The failed write neither truncated nor replaced the huge file.
    EXPECT_EQ(fs::file_size(iniFile), std::uintmax_t{1} << 31);
}

TEST_F(ProfileOnDisk, ManyKeysSharingOneBlockOfDataAreNotAProfile) {
    // One section whose thousand keys all give the same 60,000 bytes as their data: a file of
    // 90 KB that would stand for 60 MB.
    const int keys = 1000;
    // Headers and key records take 20+20+2+1000*26 = 26042 bytes; the shared block is appended
    // right after, so data is 26042 and the whole file is 86042 bytes.
    std::string bytes(20 + 20 + 2 + keys * (24 + 2), '\0');
    // Stores v with its lowest byte first; at16 below does the same for 16 bits.
    const auto at32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + i] = char(v >> (8 * i) & 0xFF);
        }
    };
    const auto at16 = [&](std::size_t at, std::uint16_t v) {
        bytes[at] = char(v & 0xFF);
        bytes[at + 1] = char(v >> 8);
    };
    // Taken before the block is appended, so it is the block's offset.
    const std::uint32_t data = static_cast<std::uint32_t>(bytes.size());
    bytes += std::string(60000, 'x');
    at32(0, 0xFFFFFFFF);
    at32(4, 20);
    at32(8, static_cast<std::uint32_t>(bytes.size()));
    at32(24, 42);
    at16(32, 2);
    at16(34, 2);
    at32(36, 40);
    bytes[40] = 'S';
    for (int k = 0; k < keys; ++k) {
        // Each key record is 26 bytes, the first at offset 42; its first four bytes give the next
        // record's offset, and the last record holds 0 to end the chain.
        const std::size_t at = 42 + k * 26;
        at32(at, k + 1 < keys ? static_cast<std::uint32_t>(at + 26) : 0);
        at16(at + 8, 2);
        at16(at + 10, 2);
        at32(at + 12, static_cast<std::uint32_t>(at + 24));
        // Names cycle through single letters from A to Z, so key 1 is "B": it is the first key
        // whose data block the key before it has already claimed, which is why the message names
        // "B".
        bytes[at + 24] = char('A' + k % 26);
        at16(at + 16, 60000);
        at16(at + 18, 60000);
        // Every record points at the same data offset.
        at32(at + 20, data);
    }
    writeFileBytes(iniFile, bytes);
    const ProfileError error = failureOf([] { Profile profile(iniFile); });
    EXPECT_FALSE(error.recoverable());
    EXPECT_THAT(error.what(), HasSubstr("the data of key \"B\" at offset " + std::to_string(data) +
                                        " overlaps another part of the file"));
    // The refused file is left byte for byte as it was.
    EXPECT_EQ(fileBytes(iniFile), bytes);
}

TEST_F(ProfileOnDisk, WritesStopAtTheBoundAndLeaveTheProfileAsItWas) {
    Profile profile(iniFile);
    profile.setDefaultApplicationName("HOLIDAY");
    const std::string text(60000, 't');
    int written = 0;
    try {
        // Up to 100 values of 60000 bytes each, 6 MB in all; the bound must stop the loop before
        // that, yet more than ten must fit. written counts only saves that succeeded, because the
        // increment does not run after a throw.
        for (; written < 100; ++written) {
            profile.addOrReplaceElementWithKey("Text" + std::to_string(written), text);
        }
        ADD_FAILURE() << "the profile grew without bound";
    } catch (const ProfileError& error) {
        EXPECT_FALSE(error.recoverable());
        EXPECT_THAT(error.what(), HasSubstr("cannot be written: it would be larger than"));
    }
    EXPECT_GT(written, 10);
    // Taken after the refused write, so it is the file that the last good save left.
    const std::string before = fileBytes(iniFile);
    // The refused key was not added, and the last accepted value reads back whole.
    EXPECT_EQ(profile.keyNames().size(), static_cast<std::size_t>(written));
    EXPECT_EQ(profile.elementWithKey("Text" + std::to_string(written - 1)), text);
    // A file the writer just made is still one it opens, and a smaller value still fits.
    profile.addOrReplaceElementWithKey("Text0", "short");
    EXPECT_LT(fileBytes(iniFile).size(), before.size());
}

// --- One writer at a time -----------------------------------------------------------------------

TEST_F(ProfileOnDisk, ProgramsWritingOneProfileAtOnceKeepEachOthersKeys) {
    // Four programs, each its own section and its own keys in a shared one, all at once.
    const int programs = 4;
    const int keys = 60;
    std::vector<pid_t> children;
    for (int p = 0; p < programs; ++p) {
        // Each child writes 60 integers p*1000+i into its own section OWNp and 60 strings into
        // SHARED, with its saves interleaved with the other children's; a save built on a stale
        // file would drop keys that another child wrote.
        children.push_back(startChild([p] {
            Profile profile(iniFile);
            for (int i = 0; i < keys; ++i) {
                const std::string key = "Key" + std::to_string(i);
                profile.addOrReplaceElementWithKey(key, long{p * 1000 + i},
                                                   "OWN" + std::to_string(p));
                profile.addOrReplaceElementWithKey("P" + std::to_string(p) + key,
                                                   "from " + std::to_string(p), "SHARED");
            }
            return true;
        }));
    }
    for (const pid_t child : children) {
        EXPECT_TRUE(childPassed(child));
    }
    const WalkedProfile walked = walkProfile(fileBytes(iniFile));
    // Four own sections plus SHARED make 5, and SHARED holds 4*60 = 240 keys.
    EXPECT_EQ(walked.sections.size(), static_cast<std::size_t>(programs + 1));
    EXPECT_EQ(walked.section("SHARED").keys.size(), static_cast<std::size_t>(programs * keys));
    Profile profile(iniFile);
    for (int p = 0; p < programs; ++p) {
        EXPECT_EQ(profile.keyNames("OWN" + std::to_string(p)).size(),
                  static_cast<std::size_t>(keys));
        for (int i = 0; i < keys; ++i) {
            const std::string key = "Key" + std::to_string(i);
            EXPECT_EQ(profile.integerWithKey(key, "OWN" + std::to_string(p)), p * 1000 + i);
            EXPECT_EQ(profile.elementWithKey("P" + std::to_string(p) + key, "SHARED"),
                      "from " + std::to_string(p));
        }
    }
    // Only the profile remains, with no temporary or lock file left by any child.
    EXPECT_EQ(entries(), std::vector<std::string>{iniFile});
}

TEST_F(ProfileOnDisk, AWriterThatHoldsTheLockTooLongMakesAWriteFailRecoverably) {
    writeKeys(iniFile, "FAR", 3);
    const std::string before = fileBytes(iniFile);
    // Takes the exclusive flock on the profile's lock file, as another program would, and creates
    // the file if it does not exist.
    const int held = ::open(".TRELX.INI.lock", O_RDONLY | O_CREAT, 0644);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    Profile profile(iniFile);
    // Reading works while another holder has the lock.
    EXPECT_EQ(profile.integerWithKey("Key2", "FAR"), 14) << "reading needs no lock";
    const ProfileError error =
        failureOf([&] { profile.addOrReplaceElementWithKey("Call", 1L, "FAR"); });
    EXPECT_TRUE(error.recoverable());
    // The write fails recoverably and leaves the file's bytes unchanged.
    EXPECT_THAT(error.what(), HasSubstr("TRELX.INI cannot be written: another program keeps it"));
    EXPECT_EQ(fileBytes(iniFile), before);

    ::close(held);
    // Closing the descriptor released the flock, so the same Profile object can now write.
    profile.addOrReplaceElementWithKey("Call", 1L, "FAR");
    EXPECT_EQ(profile.integerWithKey("Call", "FAR"), 1);
}

// The lock is a file of its own: a write to a missing profile that fails, or is killed, before
// its rename leaves no profile, not even an empty one; one killed after it, a complete one. What
// the killed one left, the next look removes.
TEST_F(ProfileOnDisk, AWriteToAMissingProfileLeavesNoneItDidNotFinish) {
    // written says whether a profile must exist afterwards; in these rows only the fault at the
    // second fsync, after the rename, expects one.
    const struct {
        const char* name;
        SaveFault at;
        bool written;
    } cases[] = {
        {"disk full at the fsync", {"fsync", 1, ENOSPC}, false},
        {"rename refused", {"rename", 1, EACCES}, false},
        {"killed at the fsync", {"fsync", 1}, false},
        {"killed at the rename", {"rename", 1}, false},
        {"killed at the directory's fsync", {"fsync", 2}, true},
    };
    for (const auto& c : cases) {
        // Each case starts with no profile.
        std::filesystem::remove(iniFile);
        // The fault is injected in a child, so a kill ends only the child; the InjectedSaveFault
        // stays alive for the whole of writeKeys.
        const pid_t child = startChild([&] {
            const InjectedSaveFault fault(c.at);
            writeKeys(iniFile, "FAR", 1);
            return true;
        });
        // The exit status goes unchecked: children that failed and children that were killed are
        // both expected here, and only the files count.
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(fs::exists(iniFile), c.written) << c.name;
        if (c.written) {
            // The completed profile holds Key0 = 0*7 = 0.
            EXPECT_EQ(Profile(iniFile).integerWithKey("Key0", "FAR"), 0) << c.name;
        }
        // Afterwards the directory holds the profile or nothing, so neither temporaries nor a lock
        // file may remain.
        removeDeadSaves(iniFile);
        EXPECT_EQ(entries().size(), c.written ? 1u : 0u) << c.name << ": left behind";
    }
}

TEST_F(ProfileOnDisk, SeveralKeysInOneSave) {
    Profile profile(iniFile);
    // Entries given with an empty section name go to FAR.
    profile.setDefaultApplicationName("FAR");
    profile.addOrReplaceElementWithKey("Call", 3L);
    // One save that changes Call from 3 to 1, adds Rate and Currency to FAR, and adds Holi1 to
    // HOLIDAY.
    profile.addOrReplaceElements({{"", "Rate", 12L},
                                  {"HOLIDAY", "Holi1", std::string("01/01/ Neujahr")},
                                  {"", "Call", 1L},
                                  {"", "Currency", std::string("DM")}});
    EXPECT_EQ(profile.applicationNames(), (std::vector<std::string>{"FAR", "HOLIDAY"}));
    // Keys keep the order in which they were first added: Call keeps its first place although it
    // was replaced.
    EXPECT_EQ(profile.keyNames(), (std::vector<std::string>{"Call", "Rate", "Currency"}));
    EXPECT_EQ(profile.integerWithKey("Call"), 1);
    EXPECT_EQ(profile.elementWithKey("Holi1", "HOLIDAY"), "01/01/ Neujahr");

    const std::string before = fileBytes(iniFile);
    EXPECT_FALSE(failureOf([&] {
                     // The second element has an empty key and is refused; the valid Rate change
                     // before it must not be saved either.
                     profile.addOrReplaceElements({{"", "Rate", 1L}, {"", "", 2L}});
                 }).recoverable());
    EXPECT_EQ(fileBytes(iniFile), before) << "nothing is written when one key cannot be";
}

// --- No litter ----------------------------------------------------------------------------------

TEST_F(ProfileOnDisk, ASaveRemovesTheTemporariesOfDeadSavesOfThisProfileOnly) {
    writeKeys(iniFile, "FAR", 2);
    // Names of the form dot, profile name, two numeric fields, ".new"; each entry in others
    // differs in one point: another profile, a non-numeric field, one field only, an extra suffix,
    // no leading dot, an empty field, or a plain backup.
    const std::vector<std::string> dead = {".TRELX.INI.4711.0.new", ".TRELX.INI.1.123.new"};
    const std::vector<std::string> others = {".OTHER.INI.4711.0.new", ".TRELX.INI.x.0.new",
                                             ".TRELX.INI.4711.new",   ".TRELX.INI.4711.0.new.keep",
                                             "TRELX.INI.4711.0.new",  ".TRELX.INI..0.new",
                                             "TRELX.INI.bak"};
    for (const std::string& name : dead) {
        writeFileBytes(name, "half a profile");
    }
    for (const std::string& name : others) {
        writeFileBytes(name, "someone else's");
    }
    Profile profile(iniFile);
    profile.integerWithKey("Key1", "FAR");
    // Reading removes nothing.
    EXPECT_EQ(entries().size(), 1 + dead.size() + others.size()) << "a read removes nothing";

    // The save removes exactly the two dead temporaries and keeps every other name.
    profile.addOrReplaceElementWithKey("Call", 1L, "FAR");
    std::vector<std::string> expected = others;
    expected.push_back(iniFile);
    std::vector<std::string> left = entries();
    std::sort(expected.begin(), expected.end());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, expected);
}

TEST_F(ProfileOnDisk, WritersKilledWhileSavingLeaveNothingAfterTheNextSave) {
    // A fixed seed makes the kill times repeat from run to run.
    std::mt19937 random(20240613);
    for (int run = 0; run < 30; ++run) {
        const pid_t child = startChild([] {
            // The child saves forever, cycling through five sections, until it is killed.
            for (int i = 0;; ++i) {
                writeKeys(iniFile, "S" + std::to_string(i % 5), 3);
            }
            return true;
        });
        ASSERT_GT(child, 0);
        // Kills the child at a random point within 20 ms of its start.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string bytes = fileBytes(iniFile); // none or empty: killed before a save
        if (!bytes.empty()) {
            // Any profile present must parse whole: a save replaces it completely or not at all.
            ASSERT_NO_THROW(walkProfile(bytes)) << "a torn profile after run " << run;
        }
    }
    // One more save removes what the killed writers left, so only the profile stays.
    Profile(iniFile).addOrReplaceElementWithKey("Call", 0L, "FAR");
    EXPECT_EQ(entries(), std::vector<std::string>{iniFile});
}

// --- The user's file stays the user's ------------------------------------------------------------

struct Link {
    const char* name;
    // The word ABSOLUTE here is replaced by the absolute path of data/real.ini.
    const char* target;      // what the link holds
    const char* writtenFile; // the file the profile lives in
};

void PrintTo(const Link& row, std::ostream* out) {
    *out << row.name;
}

class LinkedProfile : public InTempDirectory, public testing::WithParamInterface<Link> {};

TEST_P(LinkedProfile, IsWrittenWhereTheLinkPointsAndTheLinkStays) {
    const Link& link = GetParam();
    // chain.ini holds a path relative to its own directory, so it resolves to
    // data/deeper/chained.ini, which does not exist until the first save creates it.
    fs::create_directories("data/deeper");
    fs::create_symlink("deeper/chained.ini", "data/chain.ini");
    const std::string target = std::string(link.target) == "ABSOLUTE"
                                   ? (fs::current_path() / "data/real.ini").string()
                                   : link.target;
    fs::create_symlink(target, iniFile);

    // The first save creates or fills the final file; the second replaces Key1, from 1*7 = 7 to
    // 99.
    writeKeys(iniFile, "FAR", 3);
    Profile(iniFile).addOrReplaceElementWithKey("Key1", 99L, "FAR");

    EXPECT_TRUE(fs::is_symlink(iniFile));
    // The link still holds the same target and was not replaced by a regular file.
    EXPECT_EQ(fs::read_symlink(iniFile).string(), target);
    EXPECT_TRUE(fs::is_symlink("data/chain.ini"));
    // The profile lives in a regular file at the end of the chain.
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(link.writtenFile))) << link.writtenFile;
    const WalkedProfile walked = walkProfile(fileBytes(link.writtenFile));
    EXPECT_EQ(walked.section("FAR").keys.size(), 3u);
    EXPECT_EQ(Profile(iniFile).integerWithKey("Key1", "FAR"), 99);
    // Nothing beside the link or the file it names but what was there.
    std::vector<std::string> all;
    // Every path below the directory; it must equal the links, the two directories and the written
    // file, so no temporary or lock file is left anywhere.
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        all.push_back(entry.path().lexically_relative(".").string());
    }
    std::sort(all.begin(), all.end());
    std::vector<std::string> expected = {iniFile, "data", "data/chain.ini", "data/deeper",
                                         link.writtenFile};
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(all, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkedProfile,
    testing::Values(Link{"relative", "data/real.ini", "data/real.ini"},
                    Link{"absolute", "ABSOLUTE", "data/real.ini"},
                    Link{"a_link_to_a_link", "data/chain.ini", "data/deeper/chained.ini"},
                    Link{"to_a_file_not_made_yet", "data/deeper/new.ini", "data/deeper/new.ini"}),
    [](const auto& info) { return info.param.name; });

// The tests run as the super-user too, who passes every permission check of the kernel: for it
// a file that nobody may write is as read-only as for anyone else.
struct ReadOnly {
    const char* name;
    // When false there is no file, only a read-only directory.
    bool fileExists;
    mode_t fileMode;
    mode_t directoryMode;
    // The tail of the expected message.
    const char* why;
};

void PrintTo(const ReadOnly& row, std::ostream* out) {
    *out << row.name;
}

class ReadOnlyProfile : public InTempDirectory, public testing::WithParamInterface<ReadOnly> {};

TEST_P(ReadOnlyProfile, GivesARecoverableWriteFailureAndIsNotReplaced) {
    const ReadOnly& row = GetParam();
    fs::create_directory("home");
    const std::string file = "home/" + iniFile;
    if (row.fileExists) {
        writeKeys(file, "FAR", 2);
        // Mode is set after writing, so the file has contents before it becomes read-only.
        ASSERT_EQ(::chmod(file.c_str(), row.fileMode), 0);
    }
    // The directory's mode is set last, after any file in it was made.
    ASSERT_EQ(::chmod("home", row.directoryMode), 0);
    const std::string before = row.fileExists ? fileBytes(file) : "";
    // An inode is recorded because a replacement by rename would show as a new inode even with
    // identical bytes.
    const ino_t inode = row.fileExists ? statusOf(file).st_ino : 0;

    Profile profile(file);
    const ProfileError error =
        failureOf([&] { profile.addOrReplaceElementWithKey("Call", 1L, "FAR"); });
    EXPECT_TRUE(error.recoverable());
    EXPECT_THAT(error.what(),
                HasSubstr("home/TRELX.INI cannot be written: " + std::string(row.why)));

    if (row.fileExists) {
        EXPECT_EQ(fileBytes(file), before);
        EXPECT_EQ(statusOf(file).st_ino, inode) << "replaced";
        // The permission bits are unchanged too.
        EXPECT_EQ(statusOf(file).st_mode & 07777, row.fileMode);
        // Key1 holds 1*7 = 7.
        EXPECT_EQ(profile.integerWithKey("Key1", "FAR"), 7) << "it still reads";
    } else {
        EXPECT_FALSE(fs::exists(file));
    }
    ::chmod("home", 0755);
    // The directory is empty exactly when no file was made: nothing was left beside the profile.
    EXPECT_EQ(fs::directory_iterator("home") == fs::directory_iterator(), !row.fileExists);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ReadOnlyProfile,
    testing::Values(ReadOnly{"read_only_file", true, 0444, 0755, "it is read-only"},
                    ReadOnly{"read_only_directory", true, 0644, 0555,
                             "you have no right to write in its directory"},
                    ReadOnly{"no_file_in_a_read_only_directory", false, 0, 0555,
                             "you have no right to write in its directory"}),
    [](const auto& info) { return info.param.name; });

// --- What the file system refuses, in a mount namespace of the test's own ----------------------

// The mounts a row makes on directory "home", which holds a profile, before the write.
struct Mounted {
    const char* name;
    bool (*mount)(); // false when this system refuses the mount
    const char* why;
};

void PrintTo(const Mounted& row, std::ostream* out) {
    *out << row.name;
}

// A mount namespace of its own, in which the process may mount: the super-user's own, or that
// of a new user namespace in which the process is the super-user.
bool ownMountNamespace() {
    // Ids are read before unsharing, because the maps must name the ids that the process has
    // outside the new user namespace.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    // The super-user needs only a mount namespace; anyone else tries a new user namespace too.
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return false;
        }
        const auto put = [](const char* path, const std::string& text) {
            std::ofstream file(path);
            file << text;
            return static_cast<bool>(file.flush());
        };
        // setgroups must be denied before an unprivileged process may write gid_map.
        put("/proc/self/setgroups", "deny");
        // Maps id 0 inside the namespace to the caller's own ids, one id each.
        if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    }
    // Makes every mount private, recursively, so that mounts made afterwards stay in this
    // namespace.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool readOnlyBind() {
    // Binds home onto itself, then remounts that bind read-only; the read-only flag takes the
    // second call.
    return ::mount("home", "home", nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, "home", nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// A small file system, filled up by another file.
bool fullTmpfs() {
    // Read before mounting, because the tmpfs hides the directory's files; the profile is then
    // written back onto the tmpfs.
    const std::string before = fileBytes("home/" + iniFile);
    if (::mount("tmpfs", "home", "tmpfs", 0, "size=64k") != 0) {
        return false;
    }
    writeFileBytes("home/" + iniFile, before);
    std::ofstream filler("home/filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Appends 4 KB blocks until a write or flush fails, which fills the 64 KB file system.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
    return true;
}

class RefusingFileSystem : public InTempDirectory, public testing::WithParamInterface<Mounted> {};

TEST_P(RefusingFileSystem, NamesItsCauseAndLeavesTheProfile) {
    fs::create_directory("home");
    const std::string file = "home/" + iniFile;
    writeKeys(file, "FAR", 40);
    // The pipe carries the child's result text back to the parent.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // In a child, where the mounts end with the process: 2 says that it could not mount.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // In the child, the mounts end when the process exits, so the test process never sees
        // them.
        if (!ownMountNamespace() || !GetParam().mount()) {
            ::_exit(2);
        }
        const std::string before = fileBytes(file);
        std::string text = "no ProfileError";
        try {
            // An 8000-byte value needs more room than the full tmpfs has left.
            Profile(file).addOrReplaceElementWithKey("Long", std::string(8000, 'a'), "FAR");
        } catch (const ProfileError& error) {
            // A non-recoverable error becomes fixed text, so the exact comparison below fails on
            // it.
            text = error.recoverable() ? error.what() : "not recoverable";
        }
        if (fileBytes(file) != before) {
            text = "the profile changed";
        }
        // The parent compares this text with the expected message as a whole.
        [[maybe_unused]] const ssize_t put = ::write(pipeEnds[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char chunk[256];
    // Reads until end of file, which comes when the child exits; the parent closed its own write
    // end first, or the read would never see the end.
    for (ssize_t got; (got = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;) {
        text.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Exit status 2 means the child could not mount, so the row is skipped rather than failed.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) {
        GTEST_SKIP() << "this system lets the test make no mount of its own";
    }
    EXPECT_EQ(text, "home/TRELX.INI cannot be written: " + std::string(GetParam().why));
}

INSTANTIATE_TEST_SUITE_P(Mounts, RefusingFileSystem,
                         testing::Values(Mounted{"read_only_bind_mount", readOnlyBind,
                                                 "its file system is read-only"},
                                         Mounted{"full_tmpfs", fullTmpfs, "the disk is full"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ProfileOnDisk, ASaveKeepsTheOwnerOfTheOldFile) {
    // Giving a file to another user needs the super-user.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the super-user may give a file to another user";
    }
    writeKeys(iniFile, "FAR", 1);
    ASSERT_EQ(::chown(iniFile.c_str(), 4711, 4712), 0);
    // A save that replaces the file must give the new file the old file's owner and group.
    Profile(iniFile).addOrReplaceElementWithKey("Call", 1L, "FAR");
    EXPECT_EQ(statusOf(iniFile).st_uid, 4711u);
    EXPECT_EQ(statusOf(iniFile).st_gid, 4712u);
}

} // namespace
