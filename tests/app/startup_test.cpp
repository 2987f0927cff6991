/*
 * Tests the application's start-up. One test covers the resource error window. The others each run
 * a WindowTest fixture: it writes a profile or leaves none, calls start with command-line
 * arguments, and then, where a log is read, polls with waitUntil until bLoaded and workersRunning
 * reach the wanted state. The expected list for a log comes from running readFile on the same log
 * into a CollectingView, with no window involved. The inkRows and inkLeft helpers scan grabbed
 * images for dark pixels, so tests can compare where text is drawn. GatedBeeper blocks the read
 * thread inside beep, which freezes a read partway through a log.
 */
#include "beep.h"
#include "box_answerer.h"
#include "cp850.h"
#include "help_window.h"
#include "list_box.h"
#include "log_lines.h"
#include "menu_bar.h"
#include "read_file.h"
#include "resource_error_window.h"
#include "test_views.h"
#include "trelxdlge.h"
#include "view.h"
#include "wait_until.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>

#include <sys/stat.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace {

// In StartupLog parameters, the placeholder "LOG" is replaced with this path.
const std::string sampleLog = std::string(TRELVIX_SOURCE_DIR) + "/samples/LOG03-96.CIS";

QString labelText(const QLabel* label) {
    return label->text();
}

// The evaluation of a log without windows, to hold the window's list against.
CollectingView evaluatedWithoutWindow(const APhoneWindow& window, const std::string& log) {
    CollectingView view;
    BandTable work;
    // The window's own column labels are passed so the lines come out as the window formats them.
    // The BandTable is thrown away; only the view's lines and status are returned.
    readFile(log, PhoneWindowInsides::columnLabels(window), work, view);
    return view;
}

TEST(ResourceErrorWindow, PlainWindowWithTheModuleName) {
    ResourceErrorWindow window("TRELX2G");
    // The module name passed to the constructor follows the fixed prefix in the label text.
    EXPECT_EQ(window.text()->text(), "Can not load Resource DLL - TRELX2G");
    EXPECT_EQ(window.text()->alignment(), Qt::AlignCenter);
    EXPECT_EQ(window.size(), QSize(400, 300));
}

TEST_F(WindowTest, FirstStartWithoutProfileAsksThenWritesTheDefaults) {
    // This starts true, so the EXPECT_FALSE below passes only if the callback ran and found the
    // window hidden.
    bool visibleWhenAsked = true;
    std::vector<Beep> beepsWhenAsked;
    // The box is answered with "OK". The lambda runs while the box is up, so it records visibility
    // and beeps as they were at that moment.
    BoxAnswerer answerer("OK", [&](QMessageBox& box) {
        visibleWhenAsked = box.parentWidget()->isVisible();
        beepsWhenAsked = beeper.beeps();
    });
    start();
    ASSERT_TRUE(answerer.seen().shown);
    EXPECT_EQ(answerer.seen().text, "No or wrong Profile found. Profile will be created");
    EXPECT_EQ(answerer.seen().title, "TRELX.INI");
    EXPECT_EQ(answerer.seen().parent, window.get());
    EXPECT_FALSE(visibleWhenAsked) << "the box comes before the window shows";
    // By the time the box showed, exactly one beep had been made.
    EXPECT_EQ(beepsWhenAsked, (std::vector<Beep>{{750, 500}}));
    EXPECT_TRUE(std::filesystem::exists("TRELX.INI"));
    // These values and the label below are the defaults the missing profile was replaced with.
    EXPECT_EQ(uCall.load(), 0u);
    EXPECT_EQ(uHoliCnt.load(), 10u);
    EXPECT_EQ(labelText(pCallType(*window)), "Long Dist.");
    EXPECT_TRUE(window->isVisible());
}

// name becomes the test-name suffix through the generator passed at instantiation.
struct CallTypeCase {
    const char* name;
    unsigned callType;
    const char* label;
};

class CallTypeLabel : public WindowTest, public testing::WithParamInterface<CallTypeCase> {};

TEST_P(CallTypeLabel, ShowsTheProfilesCallTypeFromTheStart) {
    writeProfile(GetParam().callType);
    start();
    EXPECT_EQ(labelText(pCallType(*window)), GetParam().label);
    // No beep means no box was raised on the way up.
    EXPECT_TRUE(beeper.beeps().empty()) << "a good profile asks nothing";
}

INSTANTIATE_TEST_SUITE_P(Profile, CallTypeLabel,
                         testing::Values(CallTypeCase{"region_two", ctRegion2, "Region II"},
                                         CallTypeCase{"provider", ctProvider, "Provider"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WindowTest, LayoutAfterAStartWithoutLog) {
    writeProfile();
    // With only an option and no log, the window stays empty and prompts for a file.
    start({"/ENGLISH"});
    EXPECT_EQ(window->windowTitle(), "Trelvix  2.0b - Display your GCP Telephone Charges");
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->size(), QSize(536, 300));
    EXPECT_EQ(labelText(pStatusText(*window)), " Open a *.CIS File");
    EXPECT_EQ(labelText(pInfoArea(*window)), " Close Alt-F4");
    EXPECT_EQ(pListBox(*window)->count(), 0);
    EXPECT_EQ(bLoaded(*window), 0);
    EXPECT_EQ(bDetails(*window), 0);

    // The call-type label: 80 pixels of pale gray at the right end of the menu bar.
    EXPECT_EQ(pCallType(*window)->width(), 80);
    EXPECT_EQ(pCallType(*window)->alignment(), Qt::AlignCenter);
    // The window is rendered to an image. A point two pixels inside the label must be the label's
    // gray background.
    const QImage shown = window->grab().toImage();
    const QPoint inLabel = pCallType(*window)->mapTo(window.get(), QPoint(2, 2));
    EXPECT_EQ(QColor(shown.pixel(inLabel)), QColor(204, 204, 204));
    // Over the bar's corner, yet a child of the frame: a screen reader reaches it there, as a
    // label with the text shown, where it reads a menu bar by its items only.
    const QWidget* corner = pMenuBar(*window)->cornerWidget(Qt::TopRightCorner);
    // Both rectangles are mapped into window coordinates, so this checks that the label lies
    // entirely over the bar's corner widget.
    EXPECT_TRUE(QRect(corner->mapTo(window.get(), QPoint(0, 0)), corner->size())
                    .contains(QRect(pCallType(*window)->mapTo(window.get(), QPoint(0, 0)),
                                    pCallType(*window)->size())));
    EXPECT_EQ(pCallType(*window)->parentWidget(), window.get());
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(frame, nullptr);
    const QAccessibleInterface* label = nullptr;
    // If more than one child wraps the label, the last match is the one kept.
    for (int i = 0; i < frame->childCount(); ++i) {
        if (frame->child(i)->object() == pCallType(*window)) {
            label = frame->child(i);
        }
    }
    ASSERT_NE(label, nullptr) << "the call-type label is among the frame's children";
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_EQ(label->text(QAccessible::Name), "Long Dist.");
    // The main list is called by the window's title.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pListBox(*window))->text(QAccessible::Name),
              window->windowTitle());

    // Status line above the list, info area below it.
    const auto top = [&](QWidget* w) { return w->mapTo(window.get(), QPoint(0, 0)).y(); };
    EXPECT_LT(top(pStatusText(*window)), top(pListBox(*window)));
    EXPECT_LT(top(pListBox(*window)), top(pInfoArea(*window)));

    const QFontMetrics metrics(pListBox(*window)->font());
    // An 'i' and a 'W' advancing by the same width marks the font as fixed-pitch.
    EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W')) << "fixed pitch";
    EXPECT_EQ(pListBox(*window)->font().pointSize(), 10);

    bool f3 = false;
    // Any shortcut bound to F3 makes the check pass.
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        f3 = f3 || shortcut->key() == QKeySequence(Qt::Key_F3);
    }
    EXPECT_TRUE(f3) << "the accelerator of the module";
    // The global help handle must point to the window's own help window.
    EXPECT_EQ(hwnHelp, pHelpWindow(*window));
    EXPECT_EQ(window->focusWidget(), pListBox(*window)) << "the frame's focus goes to its list";
}

// The rows (top, bottom) of `image` that hold a pixel darker than `limit`; (-1, -1) for none.
std::pair<int, int> inkRows(const QImage& image, int limit = 128) {
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The scan stops at the first dark pixel in a row. top is set once, and bottom moves
            // down with each inked row; for example, ink on rows 3 to 7 gives (3, 7).
            if (qGray(image.pixel(x, y)) < limit) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

// The first column of `image` that holds a pixel darker than `limit`; -1 for none.
int inkLeft(const QImage& image, int limit = 128) {
    // The scan runs column by column, so the first dark pixel found lies in the leftmost inked
    // column.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < limit) {
                return x;
            }
        }
    }
    return -1;
}

TEST_F(WindowTest, CallTypeLabelIsAsHighAsTheMenuBarWithItsTextCentred) {
    writeProfile();
    start();
    // Pending events, layout included, are handled before any geometry is read.
    QCoreApplication::processEvents();
    const QRect bar(pMenuBar(*window)->mapTo(window.get(), QPoint(0, 0)),
                    pMenuBar(*window)->size());
    const QRect label(pCallType(*window)->mapTo(window.get(), QPoint(0, 0)),
                      pCallType(*window)->size());
    EXPECT_EQ(label.top(), bar.top());
    EXPECT_EQ(label.height(), bar.height());
    // The label's right edge coincides with the bar's right edge.
    EXPECT_EQ(label.right(), bar.right());
    const auto [top, bottom] = inkRows(pCallType(*window)->grab().toImage());
    ASSERT_GE(top, 0) << "the label shows its text";
    // The ink's middle within a pixel of the label's: capitals over a descender are not
    // symmetric in themselves.
    EXPECT_LE(std::abs(top + bottom - (label.height() - 1)), 2) << top << " " << bottom;
}

TEST_F(WindowTest, TotalsLineStartsWhereTheListsTextStarts) {
    writeProfile();
    start({"/ENGLISH", sampleLog});
    ASSERT_TRUE(waitUntil([&] { return bLoaded(*window) == 1; }));
    // The same text in both: its first ink must stand at the same x.
    const std::string line = pListBox(*window)->text(0);
    // The list stores its lines in CP850, so they are converted before the label shows the same
    // characters.
    pStatusText(*window)->setText(fromCp850(line));
    QCoreApplication::processEvents();
    const QImage status = pStatusText(*window)->grab().toImage();
    // This is row 0's rectangle in viewport coordinates, and only that part of the viewport is
    // grabbed.
    const QRect row = pListBox(*window)->visualRect(pListBox(*window)->model()->index(0, 0));
    pListBox(*window)->clearSelection(); // ink on white, not on the highlight
    const QImage list = pListBox(*window)->viewport()->grab(row).toImage();
    // Each ink offset is added to its widget's position in window coordinates, so the two x values
    // are directly comparable.
    const int statusX = pStatusText(*window)->mapTo(window.get(), QPoint(inkLeft(status), 0)).x();
    const int listX =
        pListBox(*window)->viewport()->mapTo(window.get(), row.topLeft()).x() + inkLeft(list);
    EXPECT_EQ(statusX, listX);
}

struct MenuStateCase {
    int id;
    bool enabled;
};

TEST_F(WindowTest, MenuStatesAtStart) {
    writeProfile();
    start();
    // With no log loaded, only Print, Print Details and Close Details start out disabled.
    for (const MenuStateCase c : {MenuStateCase{idOpen, true},
                                  {idNew, true},
                                  {idPrint, false},
                                  {idPrintDetails, false},
                                  {idCloseDetails, false},
                                  {idQuit, true},
                                  {idSettings, true},
                                  {idHelpContents, true},
                                  {idProgramDescription, true},
                                  {idAbout, true}}) {
        EXPECT_EQ(pMenuBar(*window)->isItemEnabled(c.id), c.enabled) << c.id;
    }
}

TEST_F(WindowTest, QuitClosesTheWindowOnceTheMenuIsDone) {
    writeProfile();
    start();
    pMenuBar(*window)->item(idQuit)->trigger();
    // Right after the trigger the window is still shown. It disappears only once the event loop
    // runs the close.
    EXPECT_TRUE(window->isVisible()) << "the close is posted, not done inside the menu";
    EXPECT_TRUE(waitUntil([&] { return !window->isVisible(); }));
}

class StartupLog : public WindowTest,
                   public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(StartupLog, IsEvaluatedIntoTheList) {
    writeProfile();
    std::vector<std::string> arguments = GetParam();
    for (std::string& argument : arguments) {
        // The sample path can sit at any position among the options, as each parameter set
        // requires.
        if (argument == "LOG") {
            argument = sampleLog;
        }
    }
    start(arguments);
    // Both items are disabled as soon as start returns, while the read is still running.
    EXPECT_FALSE(pMenuBar(*window)->isItemEnabled(idOpen));
    EXPECT_FALSE(pMenuBar(*window)->isItemEnabled(idNew));
    // The wait needs both flags: the list is loaded and the read thread has finished.
    ASSERT_TRUE(waitUntil([&] { return bLoaded(*window) == 1 && workersRunning() == 0; }));

    const CollectingView expected = evaluatedWithoutWindow(*window, sampleLog);
    ASSERT_FALSE(expected.lines.empty());
    EXPECT_EQ(pListBox(*window)->lines(), expected.lines);
    EXPECT_EQ(labelText(pStatusText(*window)), fromCp850(expected.status));
    EXPECT_TRUE(labelText(pStatusText(*window)).startsWith("LOG03-96  :")) << "the totals line";
    EXPECT_EQ(labelText(pInfoArea(*window)), " Enter or DblClick for Details");
    // The last line of the list ends up selected.
    EXPECT_EQ(pListBox(*window)->selectedIndex(), pListBox(*window)->count() - 1);
    EXPECT_TRUE(pMenuBar(*window)->isItemEnabled(idPrint));
    EXPECT_TRUE(pMenuBar(*window)->isItemEnabled(idNew));
    EXPECT_FALSE(pMenuBar(*window)->isItemEnabled(idOpen)) << "Open stays disabled";
    EXPECT_EQ(isFileName(*window), sampleLog);
}

// The options come before the log, after it, and on both sides of it, in both the long and short
// spellings.
INSTANTIATE_TEST_SUITE_P(Arguments, StartupLog,
                         testing::Values(std::vector<std::string>{"/ENGLISH", "LOG"},
                                         std::vector<std::string>{"LOG", "/E"},
                                         std::vector<std::string>{"/E", "LOG", "/E"}));

// At 30 per unit in euros the sample month's days fit their columns and its totals of 117.90 do
// not: the status line shows them whole.
TEST_F(WindowTest, AReadWhoseWorkerCannotStartLeavesOpenAndNewEnabled) {
    writeProfile();
    {
        // The refusal lasts only while start runs, so it is the start's own read that fails to
        // begin.
        RefusedWorkerStarts refused;
        start({"/ENGLISH", sampleLog});
    }
    EXPECT_TRUE(pMenuBar(*window)->isItemEnabled(idOpen));
    EXPECT_TRUE(pMenuBar(*window)->isItemEnabled(idNew));
    EXPECT_EQ(bLoaded(*window), 0);
    EXPECT_EQ(pListBox(*window)->count(), 0);
}

TEST_F(WindowTest, TotalsWiderThanTheirColumnsAreShownWhole) {
    writeProfile();
    // Here uURate and isCurr are set before setProfile and start, so the read below runs with
    // them. At 30 per unit, 393 units give 11790, shown as 117.90, and 37 units give 11.10.
    QuietProfileUi ui(application::userResourceLibrary());
    uURate = 30;
    isCurr = "EUR";
    setProfile(ui);
    start({"/ENGLISH", sampleLog});
    ASSERT_TRUE(waitUntil([&] { return bLoaded(*window) == 1 && workersRunning() == 0; }));
    EXPECT_EQ(labelText(pStatusText(*window)),
              "LOG03-96  :   11 Calls  134 Min. 23 Sec.  393 Units 117.90 EUR");
    EXPECT_EQ(pListBox(*window)->lines().back(),
              "03/29/1996:    1 Calls    7 Min. 33 Sec.   37 Units 11.10 EUR");
    QCoreApplication::processEvents();
    // sizeHint is the width the label asks for to show its whole text.
    EXPECT_GE(pStatusText(*window)->width(), pStatusText(*window)->sizeHint().width())
        << "the status line has room for the whole line";
}

TEST_F(WindowTest, AStartupLogNamedInAnotherCaseIsReadUnderItsOwnName) {
    writeProfile();
    // The file is stored under upper case and named in lower case. The expected file name is the
    // one found on disk.
    std::filesystem::copy_file(sampleLog, directory_ / "LOG03-96.CIS");
    start({"/ENGLISH", "log03-96.cis"});
    ASSERT_TRUE(waitUntil([&] { return bLoaded(*window) == 1 && workersRunning() == 0; }));
    EXPECT_EQ(isFileName(*window), "LOG03-96.CIS");
    EXPECT_EQ(pListBox(*window)->lines(), evaluatedWithoutWindow(*window, sampleLog).lines);
}

struct UnopenedCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* fileName;
    void (*make)() = nullptr; // makes the file in the current directory first
};

class UnopenedStartupLog : public WindowTest, public testing::WithParamInterface<UnopenedCase> {};

TEST_P(UnopenedStartupLog, IsIgnoredWithoutMessage) {
    writeProfile();
    // The file is made before start, so it exists when the arguments are examined.
    if (GetParam().make != nullptr) {
        GetParam().make();
    }
    start(GetParam().arguments);
    // Any posted work from start runs first, so the check that no worker is running is meaningful.
    QCoreApplication::processEvents();
    EXPECT_EQ(workersRunning(), 0) << "no read started";
    EXPECT_TRUE(beeper.beeps().empty()) << "no message";
    EXPECT_TRUE(pMenuBar(*window)->isItemEnabled(idOpen));
    EXPECT_TRUE(pMenuBar(*window)->isItemEnabled(idNew));
    EXPECT_EQ(labelText(pStatusText(*window)), " Open a *.CIS File");
    // The name is kept even though nothing was read, and in the option_alone case it is empty. In
    // the pipe-in-other-case case it is the name found on disk.
    EXPECT_EQ(isFileName(*window), GetParam().fileName);
    EXPECT_EQ(bLoaded(*window), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, UnopenedStartupLog,
    testing::Values(UnopenedCase{"missing_file", {"/ENGLISH", "LOG13-96.CIS"}, "LOG13-96.CIS"},
                    UnopenedCase{"directory", {"/ENGLISH", "."}, "."},
                    UnopenedCase{"option_alone", {"/ENGLISH"}, ""},
                    UnopenedCase{"option_twice", {"/e", "/en"}, "/e"},
                    UnopenedCase{"directory_by_path",
                                 {"/ENGLISH", TRELVIX_SOURCE_DIR "/samples"},
                                 TRELVIX_SOURCE_DIR "/samples"},
                    UnopenedCase{"named_pipe",
                                 {"/ENGLISH", "LOG06-96.CIS"},
                                 "LOG06-96.CIS",
                                 [] { ::mkfifo("LOG06-96.CIS", 0600); }},
                    UnopenedCase{"named_pipe_in_other_case",
                                 {"/ENGLISH", "log06-96.cis"},
                                 "LOG06-96.CIS",
                                 [] { ::mkfifo("LOG06-96.CIS", 0600); }},
                    UnopenedCase{"device", {"/ENGLISH", "/dev/zero"}, "/dev/zero"}),
    [](const auto& info) { return info.param.name; });

// A record whose hours lie in no band, between two good days.
std::string logWithOutOfBandRecord() {
    // There are three days, and the middle one is out of band. The test at 445 expects all three
    // in the list afterwards.
    return logline::record("03/01/1996", "10:00:00", "10:05:00", "   5", "00") + "\n" +
           logline::record("03/02/1996", "25:10:00", "25:12:00", "   2", "00") + "\n" +
           logline::record("03/03/1996", "11:00:00", "11:01:30", "   1", "30") + "\n";
}

TEST_F(WindowTest, OutOfBandRecordAsksOnTheReadThreadAndTheEvaluationGoesOn) {
    writeProfile();
    std::vector<Beep> beepsWhenAsked;
    int linesWhenAsked = -1;
    // The box is answered with "Retry". Beeps and the list count are captured while it is showing.
    BoxAnswerer answerer("Retry", [&](QMessageBox&) {
        beepsWhenAsked = beeper.beeps();
        linesWhenAsked = pListBox(*window)->count();
    });
    start({"/ENGLISH", writeFile("LOG03-96.CIS", logWithOutOfBandRecord())});
    ASSERT_TRUE(waitUntil([&] { return bLoaded(*window) == 1 && workersRunning() == 0; }));
    ASSERT_TRUE(answerer.seen().shown);
    // The box text is the record's date followed by a space.
    EXPECT_EQ(answerer.seen().text, "03/02/1996 ");
    EXPECT_EQ(answerer.seen().title, window->windowTitle());
    EXPECT_EQ(answerer.seen().parent, window.get());
    EXPECT_EQ(answerer.seen().icon, QMessageBox::Critical);
    EXPECT_EQ(answerer.seen().buttons, (QStringList{"Cancel", "Retry"}));
    EXPECT_EQ(beepsWhenAsked, (std::vector<Beep>{{750, 500}}));
    EXPECT_EQ(linesWhenAsked, 1) << "the day before the record is in the list";
    EXPECT_EQ(pListBox(*window)->count(), 3);
}

TEST_F(WindowTest, ClosingWhileTheOutOfBandBoxIsUpEndsCleanly) {
    writeProfile();
    // The window is destroyed from inside the box's callback. The read then has to finish without
    // it.
    BoxAnswerer answerer("Retry", [&](QMessageBox&) { window.reset(); });
    start({"/ENGLISH", writeFile("LOG03-96.CIS", logWithOutOfBandRecord())});
    ASSERT_TRUE(waitUntil([&] { return answerer.seen().shown; }));
    // This is null because the callback reset the window before the box was answered.
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(waitForWorkers(std::chrono::seconds(30))) << "the read ends by itself";
}

// Holds the thread that beeps until the test opens the gate: the evaluation beeps on the read
// thread before the box of an out-of-band record, so the read stops there, mid-log.
class GatedBeeper : public Beeper {
public:
    GatedBeeper() { setBeeper(this); }
    ~GatedBeeper() override { setBeeper(nullptr); }

    // Entry is flagged and waiters are woken first. The thread then waits until open; the
    // predicate also covers an open made before the wait started and spurious wake-ups.
    void beep(unsigned, unsigned) override {
        std::unique_lock lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
    }
    // This is read under the lock, because the flag is written on the beeping thread.
    bool entered() {
        std::lock_guard lock(mutex_);
        return entered_;
    }
    // Every thread blocked in beep is released, and any later beep returns at once.
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool open_ = false;
};

TEST_F(WindowTest, ClosingWhileAReadRunsEndsCleanly) {
    writeProfile();
    // This is the number of days before the out-of-band record. The check at 497 expects exactly
    // that many lines while the read is blocked.
    const int daysBefore = 300;
    const std::string log = logline::manyDays(daysBefore, 10) +
                            logline::record("12/28/1999", "25:10:00", "25:12:00", "   2", "00") +
                            "\n" + logline::manyDays(300, 10);
    GatedBeeper gate;
    start({"/ENGLISH", writeFile("LOG01-90.CIS", log)});
    // The read is held at the out-of-band record, its days before it issued, its end not.
    ASSERT_TRUE(waitUntil([&] { return gate.entered(); }));
    // Once the read thread is held in beep, the list shows only the days read before the record.
    EXPECT_TRUE(waitUntil([&] { return pListBox(*window)->count() == daysBefore; }))
        << pListBox(*window)->count();
    EXPECT_EQ(labelText(pInfoArea(*window)), "Reading input File...");
    EXPECT_EQ(bLoaded(*window), 0);
    EXPECT_EQ(workersRunning(), 1);
    // The window is destroyed while the read thread is still blocked, and its pending events are
    // handled before the gate opens.
    window.reset();
    QCoreApplication::processEvents();
    // Opening the gate lets the blocked beep return, so the read continues with no window and is
    // expected to end within the timeout.
    gate.open();
    EXPECT_TRUE(waitForWorkers(std::chrono::seconds(30))) << "the read ends by itself";
}

} // namespace
