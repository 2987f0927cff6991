// "~Open..." and "~New..." on the real window: the file dialog answered as a user would, the
// test opening of the chosen name, and the lists emptied before another log.

#include "modal_script.h"
#include "window_fixture.h"

#include "cp850.h"
#include "details_window.h"
#include "list_box.h"
#include "log_access.h"
#include "log_reader.h"
#include "menu_bar.h"
#include "read_file.h"
#include "test_views.h"
#include "trelxdlge.h"
#include "wait_until.h"

#include <QAction>
#include <QLabel>
#include <QPointer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// Sources of the two logs that SetUp copies into the test's directory, one under a capital name
// and one in small letters, so that the case-blind listing and the case-matching lookup both meet
// both forms.
const std::string sampleLog = std::string(TRELVIX_SOURCE_DIR) + "/samples/LOG03-96.CIS";
const std::string otherLog = std::string(TRELVIX_SOURCE_DIR) + "/samples/LOG04-96.CIS";

using Step = ModalStep;

// A named pipe, without a writer: opening it to read could wait for good.
std::string makeFifo(const std::filesystem::path& path) {
    ::mkfifo(path.c_str(), 0600);
    return path.string();
}

// A socket's entry in the file system, as a program listening on it leaves it.
std::string makeSocket(const std::filesystem::path& path) {
    // Binding a Unix stream socket to the path creates the entry; closing the descriptor
    // afterwards leaves the entry on disk with nobody listening.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copying at most one byte less than sun_path, into an address zero-initialised above, keeps
    // the name terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    return path.string();
}

// Each test gets a directory with a profile, two logs, a text file that is no log and a
// subdirectory, so the dialog's listing has to leave out the last two.
class FileCommands : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeProfile();
        // log keeps the full path that writeFile returns; the window's file name is compared with
        // it.
        log = writeFile("LOG03-96.CIS", fileBytes(sampleLog));
        writeFile("log04-96.cis", fileBytes(otherLog));
        writeFile("notes.txt", "not a log\n");
        std::filesystem::create_directory(directory_ / "older");
    }

    // Triggering the menu action runs the command to its end, dialogs included, so a ModalScript
    // that answers those dialogs must exist before the call.
    void choose(int item) { pMenuBar(*window)->item(item)->trigger(); }

    // A read has ended when the window marks the log loaded and no worker thread is left.
    bool readEnded() const { return bLoaded(*window) == 1 && workersRunning() == 0; }

    // Reads the file straight through readFile, with the window's column labels, into a fresh
    // BandTable and view: the lines the main list should hold once the window has read the same
    // file.
    std::vector<std::string> evaluated(const std::string& path) const {
        CollectingView view;
        BandTable work;
        readFile(path, columnLabels(*window), work, view);
        return view.lines;
    }

    bool enabled(int item) const { return pMenuBar(*window)->isItemEnabled(item); }
    QString status() const { return pStatusText(*window)->text(); }
    QString info() const { return pInfoArea(*window)->text(); }

    std::string log;
};

TEST_F(FileCommands, OpenListsTheLogsOfTheCurrentDirectoryAndReadsTheOneTyped) {
    start();
    ModalScript user({{Step::fileDialog, "LOG03-96.CIS"}});
    choose(idOpen);
    EXPECT_TRUE(user.done());
    EXPECT_EQ(user.seen(0).title, "Open File Dialog");
    EXPECT_EQ(user.seen(0).fileName, "*.cis") << "the file name field starts with the pattern";
    EXPECT_TRUE(user.seen(0).fileNameSelected) << "so that a name typed replaces it";
    EXPECT_EQ(std::filesystem::path(user.seen(0).directory.toStdString()), directory_);
    EXPECT_EQ(user.seen(0).nameFilters, QStringList{"*.cis"});
    EXPECT_EQ(user.seen(0).listed, (QStringList{"LOG03-96.CIS", "log04-96.cis"}))
        << "the pattern matches without regard to case, and only logs are listed";
    // Checked before waiting: both items are already disabled while the read's worker runs.
    EXPECT_FALSE(enabled(idOpen));
    EXPECT_FALSE(enabled(idNew)) << "one read at a time";

    // ASSERT stops the test when waitUntil gives up, instead of comparing a list that is still
    // being filled.
    ASSERT_TRUE(waitUntil([&] { return readEnded(); }));
    EXPECT_EQ(isFileName(*window), log) << "the chosen file's full name";
    EXPECT_EQ(pListBox(*window)->lines(), evaluated(log));
    // The totals line starts with the log's name without its extension, padded to ten characters
    // (eight of name, two blanks), then the colon.
    EXPECT_TRUE(status().startsWith("LOG03-96  :"));
    EXPECT_TRUE(enabled(idNew));
    EXPECT_TRUE(enabled(idPrint));
    EXPECT_FALSE(enabled(idOpen)) << "Open stays disabled after the first read";
    EXPECT_TRUE(beeper.beeps().empty());
}

TEST_F(FileCommands, CancelEndsTheOpenWithNothingChanged) {
    start();
    ModalScript user({{Step::fileDialog, ""}});
    choose(idOpen);
    EXPECT_TRUE(user.done());
    // Lets queued events run first, so that a read started through one of them would be counted
    // below.
    QCoreApplication::processEvents();
    EXPECT_EQ(workersRunning(), 0);
    EXPECT_EQ(isFileName(*window), "");
    EXPECT_TRUE(enabled(idOpen));
    EXPECT_TRUE(enabled(idNew));
    EXPECT_EQ(status(), " Open a *.CIS File");
    EXPECT_TRUE(beeper.beeps().empty()) << "no message";
}

TEST_F(FileCommands, ANameThatDoesNotOpenAsksRetryOrCancel) {
    start();
    // LOG13-96.CIS is not in the directory; the second step cancels the message box that follows.
    ModalScript user({{Step::fileDialog, "LOG13-96.CIS"}, {Step::messageBox, "Cancel"}});
    choose(idOpen);
    ASSERT_TRUE(user.done());
    const std::string missing = (directory_ / "LOG13-96.CIS").string();
    EXPECT_EQ(user.seen(1).title, QString::fromStdString(missing)) << "titled with the name";
    EXPECT_EQ(user.seen(1).text, "File not found");
    EXPECT_EQ(user.seen(1).buttons, (QStringList{"Cancel", "Retry"}));
    EXPECT_EQ(beeper.beeps(), (std::vector<Beep>{{750, 500}}));
    EXPECT_EQ(isFileName(*window), missing) << "keeps the name that failed";
    EXPECT_EQ(workersRunning(), 0);
    EXPECT_TRUE(enabled(idOpen));
}

TEST_F(FileCommands, RetryShowsTheDialogAgainFromThePattern) {
    start();
    ModalScript user({{Step::fileDialog, "LOG13-96.CIS"},
                      {Step::messageBox, "Retry"},
                      {Step::fileDialog, "log04-96.cis"}});
    choose(idOpen);
    ASSERT_TRUE(user.done());
    // The third step, seen(2), is the dialog shown anew with the original pattern and directory,
    // not with the name that failed.
    EXPECT_EQ(user.seen(2).nameFilters, QStringList{"*.cis"});
    EXPECT_EQ(std::filesystem::path(user.seen(2).directory.toStdString()), directory_);
    ASSERT_TRUE(waitUntil([&] { return readEnded(); }));
    EXPECT_EQ(isFileName(*window), (directory_ / "log04-96.cis").string());
    EXPECT_EQ(pListBox(*window)->lines(), evaluated(otherLog));
}

TEST_F(FileCommands, CancelAfterARetryStillStartsNoRead) {
    start();
    ModalScript user(
        {{Step::fileDialog, "LOG13-96.CIS"}, {Step::messageBox, "Retry"}, {Step::fileDialog, ""}});
    choose(idOpen);
    ASSERT_TRUE(user.done());
    QCoreApplication::processEvents();
    EXPECT_EQ(workersRunning(), 0);
    EXPECT_TRUE(enabled(idOpen));
    EXPECT_TRUE(enabled(idNew));
}

TEST_F(FileCommands, EnterOnAPatternListsTheNamesThatMatchIt) {
    start();
    // The first answer, a pattern, does not close the dialog but refilters its listing; the second
    // answer picks the log.
    ModalScript user({{Step::fileDialog, "*.TXT"}, {Step::fileDialog, "LOG03-96.CIS"}});
    choose(idOpen);
    ASSERT_TRUE(user.done());
    EXPECT_EQ(user.seen(1).title, "Open File Dialog") << "the same dialog, still up";
    EXPECT_EQ(user.seen(1).nameFilters, QStringList{"*.TXT"});
    EXPECT_EQ(user.seen(1).listed, QStringList{"notes.txt"}) << "without regard to case";
    EXPECT_EQ(user.seen(1).fileName, "*.TXT");
    EXPECT_TRUE(user.seen(1).fileNameSelected);
    ASSERT_TRUE(waitUntil([&] { return readEnded(); }));
    EXPECT_EQ(isFileName(*window), log);
    EXPECT_TRUE(beeper.beeps().empty());
}

// A name typed in the dialog, and the file that is then read; none: "File not found".
struct TypedNameCase {
    // Suffix of the test's name, given by the instantiation's name generator.
    const char* name;
    const char* typed;
    const char* read;  // in the test's directory
    const char* title; // the box's, for a file that does not open
};

// Adds names that a plain case-blind match would get wrong: two logs differing only in case, a
// pipe, a socket and a link to a device, each under a log's name.
class TypedName : public FileCommands, public testing::WithParamInterface<TypedNameCase> {
protected:
    void SetUp() override {
        FileCommands::SetUp();
        // LOG05 and log05 both exist, so a typed name equal to neither, such as Log05-96.cis, has
        // no single file to stand for.
        writeFile("LOG05-96.CIS", fileBytes(sampleLog));
        writeFile("log05-96.CIS", fileBytes(otherLog));
        makeFifo(directory_ / "LOG06-96.CIS");
        makeSocket(directory_ / "LOG07-96.CIS");
        // A device, under a log's name in the dialog's own directory.
        std::filesystem::create_symlink("/dev/null", directory_ / "LOG08-96.CIS");
    }
};

TEST_P(TypedName, OpensTheFileItNamesOrSaysFileNotFound) {
    const TypedNameCase& c = GetParam();
    start();
    // When no file is to be read, a second step cancels the "File not found" box.
    std::vector<ModalStep> steps = {{Step::fileDialog, c.typed}};
    if (c.read == nullptr) {
        steps.push_back({Step::messageBox, "Cancel"});
    }
    ModalScript user(steps);
    choose(idOpen);
    ASSERT_TRUE(user.done());
    if (c.read == nullptr) {
        EXPECT_EQ(user.seen(1).text, "File not found");
        // A title that starts with a slash is compared as it stands; any other title is joined to
        // the test's directory.
        EXPECT_EQ(user.seen(1).title.toStdString(),
                  c.title[0] == '/' ? std::string(c.title) : (directory_ / c.title).string());
        QCoreApplication::processEvents();
        EXPECT_EQ(workersRunning(), 0) << "no read, not even of an empty log";
        EXPECT_EQ(pListBox(*window)->count(), 0);
        EXPECT_EQ(status(), " Open a *.CIS File");
        EXPECT_TRUE(enabled(idOpen));
        EXPECT_FALSE(enabled(idPrint));
        return;
    }
    ASSERT_TRUE(waitUntil([&] { return readEnded(); }));
    // The file read is named as it is on disk, in its own case, not as it was typed.
    const std::string read = (directory_ / c.read).string();
    EXPECT_EQ(isFileName(*window), read) << "the file's own name";
    EXPECT_EQ(pListBox(*window)->lines(), evaluated(read));
    // Guards the comparison above, which two empty lists would also pass.
    EXPECT_FALSE(pListBox(*window)->lines().empty());
}

// With two files differing only in case, the exact name reads its own file and any other spelling
// finds none. The pipe typed as log06-96.cis is refused under its own name LOG06-96.CIS, so the
// name is resolved before the file is tested.
INSTANTIATE_TEST_SUITE_P(
    Dialog, TypedName,
    testing::Values(
        TypedNameCase{"log_in_small_letters", "log03-96.cis", "LOG03-96.CIS", nullptr},
        TypedNameCase{"log_in_capitals", "LOG04-96.CIS", "log04-96.cis", nullptr},
        TypedNameCase{"log_in_mixed_case", "Log03-96.Cis", "LOG03-96.CIS", nullptr},
        TypedNameCase{"the_exact_name_of_one_of_two", "log05-96.CIS", "log05-96.CIS", nullptr},
        TypedNameCase{"two_in_other_cases", "Log05-96.cis", nullptr, "Log05-96.cis"},
        TypedNameCase{"named_pipe", "LOG06-96.CIS", nullptr, "LOG06-96.CIS"},
        TypedNameCase{"named_pipe_in_other_case", "log06-96.cis", nullptr, "LOG06-96.CIS"},
        TypedNameCase{"socket", "LOG07-96.CIS", nullptr, "LOG07-96.CIS"},
        TypedNameCase{"device", "LOG08-96.CIS", nullptr, "LOG08-96.CIS"}),
    [](const auto& info) { return info.param.name; });

// Starts the window with /ENGLISH and the log as arguments and waits for the read, so each test
// begins with a filled list.
class NewAfterARead : public FileCommands {
protected:
    void SetUp() override {
        FileCommands::SetUp();
        start({"/ENGLISH", log});
        ASSERT_TRUE(waitUntil([&] { return readEnded(); }));
        // A non-empty list gives the later checks for an emptied list their meaning.
        ASSERT_GT(pListBox(*window)->count(), 0);
    }
};

TEST_F(NewAfterARead, ClearsTheListsBeforeTheDialogAndCancelLeavesThemEmpty) {
    // Opens the details window for the main list's line; New must close it.
    window->enter(idMainList);
    ASSERT_EQ(bDetails(*window), 1);
    // The QPointer turns null once the widget is deleted, which is how the closing is detected
    // below.
    QPointer<QWidget> details(hwnDetails(*window));
    int linesInDialog = -1;
    QString statusInDialog;
    ModalScript user({{Step::fileDialog, ""}});
    // A zero-delay timer runs the next time an event loop turns, here the file dialog's modal loop
    // inside choose. It therefore records the list and the status while the dialog is up.
    QTimer::singleShot(0, [&] {
        linesInDialog = pListBox(*window)->count();
        statusInDialog = status();
    });
    choose(idNew);
    ASSERT_TRUE(user.done());
    EXPECT_EQ(linesInDialog, 0) << "cleared first";
    EXPECT_TRUE(details.isNull()) << "the details window is closed";
    EXPECT_EQ(bDetails(*window), 0);
    EXPECT_FALSE(enabled(idPrintDetails));
    EXPECT_EQ(statusInDialog, "     ");
    EXPECT_EQ(pListBox(*window)->count(), 0);
    EXPECT_EQ(status(), "     ") << "five blanks erase the totals line";
    EXPECT_EQ(info(), " Close Alt-F4");
    EXPECT_EQ(bLoaded(*window), 0);
    EXPECT_TRUE(enabled(idPrint)) << "Print stays enabled";
    EXPECT_FALSE(enabled(idOpen)) << "Open as it was";
    EXPECT_TRUE(enabled(idNew));
}

TEST_F(NewAfterARead, TheSameLogChosenAgainIsReadAgain) {
    const std::vector<std::string> first = pListBox(*window)->lines();
    ModalScript user({{Step::fileDialog, "LOG03-96.CIS"}});
    choose(idNew);
    ASSERT_TRUE(user.done());
    EXPECT_FALSE(enabled(idNew)) << "until the read has finished";
    ASSERT_TRUE(waitUntil([&] { return readEnded(); }));
    EXPECT_EQ(pListBox(*window)->lines(), first) << "not appended to the old lines";
    EXPECT_TRUE(enabled(idNew));
    EXPECT_FALSE(enabled(idOpen));
}

// make builds an entry in the given directory and returns its path; opens is what canOpenLog must
// answer for that entry.
struct AccessCase {
    const char* name;
    std::string (*make)(const std::filesystem::path& directory);
    bool opens;
};

class InDirectory : public testing::Test {
protected:
    TemporaryDirectory temporary{"trelvix-open"};
    // Declared after temporary, so it is initialised from a directory that already exists; the
    // order of the two members matters.
    const std::filesystem::path& directory = temporary.path();
};

class TestOpening : public InDirectory, public testing::WithParamInterface<AccessCase> {};

TEST_P(TestOpening, OpensWithoutWaitingAndTakesOnlyWhatTheReaderReads) {
    const std::string path = GetParam().make(directory);
    // For the pipe without a writer, the check has to answer false rather than block in an open.
    EXPECT_EQ(canOpenLog(path), GetParam().opens);
    // The reader agrees: what the test refuses reads as no lines, what it takes is read.
    LogReader reader(path);
    std::string_view line;
    // Only the log, written as the single line x, yields a first line.
    EXPECT_EQ(reader.getline(line), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TestOpening,
    testing::Values(
        AccessCase{"log",
                   [](const std::filesystem::path& d) {
                       std::ofstream(d / "LOG03-96.CIS") << "x\n";
                       return (d / "LOG03-96.CIS").string();
                   },
                   true},
        AccessCase{"missing",
                   [](const std::filesystem::path& d) { return (d / "LOG13-96.CIS").string(); },
                   false},
        AccessCase{"directory",
                   [](const std::filesystem::path& d) {
                       // A directory under a log's name must be refused like a missing file.
                       std::filesystem::create_directory(d / "LOG05-96.CIS");
                       return (d / "LOG05-96.CIS").string();
                   },
                   false},
        AccessCase{"pipe_without_writer",
                   [](const std::filesystem::path& d) { return makeFifo(d / "LOG06-96.CIS"); },
                   false},
        AccessCase{"socket",
                   [](const std::filesystem::path& d) { return makeSocket(d / "LOG07-96.CIS"); },
                   false},
        AccessCase{"device", [](const std::filesystem::path&) { return std::string("/dev/zero"); },
                   false}),
    [](const auto& info) { return info.param.name; });

// The names under which a name given for a log is read.
struct NameCase {
    const char* name;
    const char* given;
    const char* read;
};

class LogFileName : public InDirectory, public testing::WithParamInterface<NameCase> {};

// Four files, two of which differ only in case, and a directory LOGS; each name is tried once as a
// full path and once relative to the current directory.
TEST_P(LogFileName, IsTheOneFileThatDiffersOnlyInCase) {
    std::ofstream(directory / "LOG03-96.CIS") << "x\n";
    std::ofstream(directory / "log04-96.cis") << "x\n";
    std::ofstream(directory / "LOG05-96.CIS") << "x\n";
    std::ofstream(directory / "Log05-96.cis") << "x\n";
    std::filesystem::create_directory(directory / "LOGS");
    const std::string given = GetParam().given;
    const std::string expected = GetParam().read;
    EXPECT_EQ(logFileName((directory / given).string()), (directory / expected).string());

    const std::filesystem::path previous = std::filesystem::current_path();
    // The current directory belongs to the whole process, so it is restored right after the
    // relative check.
    std::filesystem::current_path(directory);
    EXPECT_EQ(logFileName(given), expected) << "a name without a directory, as typed";
    std::filesystem::current_path(previous);
}

// A name that matches exactly one file differing only in case becomes that file's name. An exact
// match, two candidates, or none leaves the name as given. Only the last part is looked up, so
// logs/LOG03-96.CIS keeps its directory part even though LOGS exists.
INSTANTIATE_TEST_SUITE_P(
    Names, LogFileName,
    testing::Values(NameCase{"exact", "LOG03-96.CIS", "LOG03-96.CIS"},
                    NameCase{"small_letters", "log03-96.cis", "LOG03-96.CIS"},
                    NameCase{"capitals", "LOG04-96.CIS", "log04-96.cis"},
                    NameCase{"exact_one_of_two", "Log05-96.cis", "Log05-96.cis"},
                    NameCase{"two_in_other_cases", "log05-96.cis", "log05-96.cis"},
                    NameCase{"none", "LOG13-96.CIS", "LOG13-96.CIS"},
                    NameCase{"a_directory_in_other_case", "logs", "LOGS"},
                    NameCase{"the_directory_part_keeps_its_case", "logs/LOG03-96.CIS",
                             "logs/LOG03-96.CIS"}),
    [](const auto& info) { return info.param.name; });

} // namespace
