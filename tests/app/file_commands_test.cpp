// "~Open..." and "~New..." on the real window: the file dialog answered as a user would, the
// test opening of the chosen name, and the lists emptied before another log.

#include "modal_script.h"
#include "window_fixture.h"

#include "cp850.h"
#include "list_box.h"
#include "log_access.h"
#include "menu_bar.h"
#include "read_file.h"
#include "test_views.h"
#include "trelxdlge.h"
#include "wait_until.h"

#include <QAction>
#include <QLabel>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

const std::string sampleLog = std::string(TRELVIX_SOURCE_DIR) + "/samples/LOG03-96.CIS";
const std::string otherLog = std::string(TRELVIX_SOURCE_DIR) + "/samples/LOG04-96.CIS";

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using Step = ModalStep;

class FileCommands : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeProfile();
        log = writeFile("LOG03-96.CIS", bytesOf(sampleLog));
        writeFile("log04-96.cis", bytesOf(otherLog));
        writeFile("notes.txt", "not a log\n");
        std::filesystem::create_directory(directory_ / "older");
    }

    void choose(int item) { window->pMenuBar->item(item)->trigger(); }

    bool readEnded() const { return window->bLoaded == 1 && workersRunning() == 0; }

    std::vector<std::string> evaluated(const std::string& path) const {
        CollectingView view;
        BandTable work;
        readFile(path, window->columnLabels(), work, view);
        return view.lines;
    }

    bool enabled(int item) const { return window->pMenuBar->isItemEnabled(item); }
    QString status() const { return window->pStatusText->text(); }
    QString info() const { return window->pInfoArea->text(); }

    std::string log;
};

TEST_F(FileCommands, OpenListsTheLogsOfTheCurrentDirectoryAndReadsTheOneTyped) {
    start();
    ModalScript user({{Step::fileDialog, "LOG03-96.CIS"}});
    choose(idOpen);
    EXPECT_TRUE(user.done());
    EXPECT_EQ(user.seen(0).title, "Open File Dialog");
    EXPECT_EQ(std::filesystem::path(user.seen(0).directory.toStdString()), directory_);
    EXPECT_EQ(user.seen(0).nameFilters, QStringList{"*.cis"});
    EXPECT_EQ(user.seen(0).listed, (QStringList{"LOG03-96.CIS", "log04-96.cis"}))
        << "the pattern matches without regard to case, and only logs are listed";
    EXPECT_FALSE(enabled(idOpen));
    EXPECT_FALSE(enabled(idNew)) << "one read at a time";

    ASSERT_TRUE(waitUntil([&] { return readEnded(); }));
    EXPECT_EQ(window->isFileName, log) << "the chosen file's full name";
    EXPECT_EQ(window->pListBox->lines(), evaluated(log));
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
    QCoreApplication::processEvents();
    EXPECT_EQ(workersRunning(), 0);
    EXPECT_EQ(window->isFileName, "");
    EXPECT_TRUE(enabled(idOpen));
    EXPECT_TRUE(enabled(idNew));
    EXPECT_EQ(status(), " Open a *.CIS File");
    EXPECT_TRUE(beeper.beeps().empty()) << "no message";
}

TEST_F(FileCommands, ANameThatDoesNotOpenAsksRetryOrCancel) {
    start();
    ModalScript user({{Step::fileDialog, "LOG13-96.CIS"}, {Step::messageBox, "Cancel"}});
    choose(idOpen);
    ASSERT_TRUE(user.done());
    const std::string missing = (directory_ / "LOG13-96.CIS").string();
    EXPECT_EQ(user.seen(1).title, QString::fromStdString(missing)) << "titled with the name";
    EXPECT_EQ(user.seen(1).text, "File not found");
    EXPECT_EQ(user.seen(1).buttons, (QStringList{"Cancel", "Retry"}));
    EXPECT_EQ(beeper.beeps(), (std::vector<Beep>{{750, 500}}));
    EXPECT_EQ(window->isFileName, missing) << "keeps the name that failed";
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
    EXPECT_EQ(user.seen(2).nameFilters, QStringList{"*.cis"});
    EXPECT_EQ(std::filesystem::path(user.seen(2).directory.toStdString()), directory_);
    ASSERT_TRUE(waitUntil([&] { return readEnded(); }));
    EXPECT_EQ(window->isFileName, (directory_ / "log04-96.cis").string());
    EXPECT_EQ(window->pListBox->lines(), evaluated(otherLog));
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

class NewAfterARead : public FileCommands {
protected:
    void SetUp() override {
        FileCommands::SetUp();
        start({"/ENGLISH", log});
        ASSERT_TRUE(waitUntil([&] { return readEnded(); }));
        ASSERT_GT(window->pListBox->count(), 0);
    }
};

TEST_F(NewAfterARead, ClearsTheListsBeforeTheDialogAndCancelLeavesThemEmpty) {
    int linesInDialog = -1;
    QString statusInDialog;
    ModalScript user({{Step::fileDialog, ""}});
    QTimer::singleShot(0, [&] {
        linesInDialog = window->pListBox->count();
        statusInDialog = status();
    });
    choose(idNew);
    ASSERT_TRUE(user.done());
    EXPECT_EQ(linesInDialog, 0) << "cleared first";
    EXPECT_EQ(statusInDialog, "     ");
    EXPECT_EQ(window->pListBox->count(), 0);
    EXPECT_EQ(status(), "     ") << "five blanks erase the totals line";
    EXPECT_EQ(info(), " Close Alt-F4");
    EXPECT_EQ(window->bLoaded, 0);
    EXPECT_TRUE(enabled(idPrint)) << "Print stays enabled";
    EXPECT_FALSE(enabled(idOpen)) << "Open as it was";
    EXPECT_TRUE(enabled(idNew));
}

TEST_F(NewAfterARead, TheSameLogChosenAgainIsReadAgain) {
    const std::vector<std::string> first = window->pListBox->lines();
    ModalScript user({{Step::fileDialog, "LOG03-96.CIS"}});
    choose(idNew);
    ASSERT_TRUE(user.done());
    EXPECT_FALSE(enabled(idNew)) << "until the read has finished";
    ASSERT_TRUE(waitUntil([&] { return readEnded(); }));
    EXPECT_EQ(window->pListBox->lines(), first) << "not appended to the old lines";
    EXPECT_TRUE(enabled(idNew));
    EXPECT_FALSE(enabled(idOpen));
}

struct AccessCase {
    const char* name;
    std::string (*make)(const std::filesystem::path& directory);
    bool opens;
};

class TestOpening : public testing::TestWithParam<AccessCase> {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "trelvix-open-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(directory); }
    std::filesystem::path directory;
};

TEST_P(TestOpening, OpensWithoutWaitingAndTakesNoDirectory) {
    EXPECT_EQ(canOpenLog(GetParam().make(directory)), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Names, TestOpening,
                         testing::Values(AccessCase{"log",
                                                    [](const std::filesystem::path& d) {
                                                        std::ofstream(d / "LOG03-96.CIS") << "x\n";
                                                        return (d / "LOG03-96.CIS").string();
                                                    },
                                                    true},
                                         AccessCase{"missing",
                                                    [](const std::filesystem::path& d) {
                                                        return (d / "LOG13-96.CIS").string();
                                                    },
                                                    false},
                                         AccessCase{"directory",
                                                    [](const std::filesystem::path& d) {
                                                        std::filesystem::create_directory(
                                                            d / "LOG05-96.CIS");
                                                        return (d / "LOG05-96.CIS").string();
                                                    },
                                                    false},
                                         AccessCase{"pipe_without_writer",
                                                    [](const std::filesystem::path& d) {
                                                        ::mkfifo((d / "LOG06-96.CIS").c_str(),
                                                                 0600);
                                                        return (d / "LOG06-96.CIS").string();
                                                    },
                                                    true}),
                         [](const auto& info) { return info.param.name; });

} // namespace
