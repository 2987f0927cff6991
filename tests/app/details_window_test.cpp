/*
 * Drives the details window of a real main window over a three-day log: Enter, a double click, or
 * Enter after clicks in the main list opens a window titled with the day's date, which a worker
 * thread then fills. The lines shown are compared with what listDetails gives for the same row.
 * Each way of closing the window, replacing it, clearing the list or quitting must leave no
 * window, both details menu items disabled and the main list as it was. Each test calls startOn
 * first, or starts the window itself, and listed waits until a listing has fully taken effect.
 */
#include "details_window.h"
#include "help_window.h"
#include "list_box.h"
#include "list_details.h"
#include "log_lines.h"
#include "menu_bar.h"
#include "recording_details.h"
#include "wait_until.h"
#include "window_fixture.h"

#include "trelxdlge.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QThread>

#include <functional>

namespace {

// Two sessions on the day in the middle, one of them with a connection record after its events,
// between two days of one session each.
std::string threeDayLog() {
    using namespace logline;
    // The main list gets one row for each date, so rows 0, 1 and 2 are 03/04, 03/05 and 03/06; row
    // 1 holds both sessions of the fifth.
    return header("03/04/1996", "   9") + "\n" +
           record("03/04/1996", "09:00:00", "09:02:00", "   2", "00") + "\n" +
           header("03/05/1996", "  12") + "\n" + event("10:00:05", "Logon", "   3") + "\n" +
           event("10:01:00", "Mail", "  40", "*") + "\n" +
           record("03/05/1996", "10:00:00", "10:05:00", "   5", "00") + "\n" +
           header("03/05/1996", "   7") + "\n" + event("11:00:00", "", "   2", "#") + "\n" +
           header("03/06/1996", "  20") + "\n" +
           record("03/06/1996", "12:00:00", "12:01:00", "   1", "00") + "\n";
}

// Row 1's listing: each connect entry carries its session header's seconds (12, then 7), and only
// the first, whose session has a record, has a time in front.
const std::vector<std::string> detailsOfTheFifth = {
    "10:00:00   12 Sec. --Connect", // the record in place of its session's connect entry
    "10:00:05    3 Sec. Logon ",    "10:01:00   40 Sec. Mail*", "   7 Sec. --Connect",
    "11:00:00    2 Sec.#", // no event text: the stripping takes the label's last blank too
};

// Tests reach the main window's parts through the fixture's accessors; the texts compared are the
// English ones, since startOn passes /ENGLISH.
class DetailsWindowTest : public WindowTest {
protected:
    // Writes the profile before start, then gives the log as the start-up file and waits until the
    // read has loaded it.
    void startOn(const std::string& log) {
        writeProfile();
        start({"/ENGLISH", writeFile("LOG03-96.CIS", log)});
        ASSERT_TRUE(waitUntil([&] { return bLoaded(*window) == 1; }));
    }

    // Enter on the day line of that row, as the user presses it in the main list.
    void enterOn(int row) {
        pListBox(*window)->select(row);
        QTest::keyClick(pListBox(*window), Qt::Key_Return);
    }

    // The details thread has ended, and its last operations have taken effect.
    bool listed() {
        return waitUntil([&] {
            // Both conditions are needed: the thread can end before its last operations have run
            // on the GUI thread, and Close Details is only enabled once they have, as the first
            // test checks before and after.
            return workersRunning() == 0 && pMenuBar(*window)->isItemEnabled(idCloseDetails);
        });
    }

    // The expected listing: listDetails run directly on the row's text with the window's file name
    // and seconds and connect settings, recorded instead of shown.
    std::vector<std::string> detailsOf(int row) const {
        RecordingDetails view;
        listDetails(pListBox(*window)->text(row), isFileName(*window), isSec(*window),
                    isConnect(*window), view);
        return view.entries;
    }

    // The state with no details window: flag, frame and list cleared, both details items disabled
    // and the info line back at its Enter prompt.
    void expectNoDetailsWindow() {
        EXPECT_EQ(bDetails(*window), 0);
        EXPECT_EQ(hwnDetails(*window), nullptr);
        EXPECT_EQ(window->pDetailBox(), nullptr);
        EXPECT_FALSE(pMenuBar(*window)->isItemEnabled(idCloseDetails));
        EXPECT_FALSE(pMenuBar(*window)->isItemEnabled(idPrintDetails));
        EXPECT_EQ(pInfoArea(*window)->text(), " Enter or DblClick for Details");
    }
};

TEST_F(DetailsWindowTest, EnterOnADayShowsItsSessionsAndEventsInAWindowOfItsDate) {
    startOn(threeDayLog());
    // Three rows for three dates, although the fifth has two sessions.
    ASSERT_EQ(pListBox(*window)->count(), 3);
    enterOn(1);
    ASSERT_EQ(bDetails(*window), 1);
    DetailsFrame* frame = hwnDetails(*window);
    ASSERT_NE(frame, nullptr);
    // Nothing of the listing has reached the windows before the GUI thread runs again.
    EXPECT_FALSE(pMenuBar(*window)->isItemEnabled(idCloseDetails));
    EXPECT_FALSE(pMenuBar(*window)->isItemEnabled(idPrintDetails));

    EXPECT_EQ(frame->windowTitle(), "Details 03/05/1996");
    EXPECT_EQ(isDetTitle(*window), "Details 03/05/1996");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isWindow());
    EXPECT_EQ(window->pDetailBox(), frame->list());
    EXPECT_EQ(window->pDetailBox()->font(), pListBox(*window)->font());
    // The frame is 51 average characters of the main list's font wide and 200 high.
    EXPECT_EQ(frame->size(),
              QSize(51 * QFontMetrics(pListBox(*window)->font()).averageCharWidth(), 200));

    ASSERT_TRUE(listed());
    EXPECT_EQ(window->pDetailBox()->lines(), detailsOfTheFifth);
    EXPECT_TRUE(pMenuBar(*window)->isItemEnabled(idPrintDetails));
    EXPECT_EQ(pInfoArea(*window)->text(), " Close Detail Window - F3");
    EXPECT_EQ(pListBox(*window)->count(), 3) << "the main list is as it was";
}

TEST_F(DetailsWindowTest, DoubleClickOpensAsEnterDoes) {
    startOn(threeDayLog());
    pListBox(*window)->select(2);
    const QRect row = pListBox(*window)->visualRect(pListBox(*window)->model()->index(2, 0));
    // The double click is on the centre of row 2, the row already selected.
    QTest::mouseDClick(pListBox(*window)->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_NE(hwnDetails(*window), nullptr);
    EXPECT_EQ(hwnDetails(*window)->windowTitle(), "Details 03/06/1996");
    ASSERT_TRUE(listed());
    EXPECT_EQ(window->pDetailBox()->lines(),
              std::vector<std::string>{"12:00:00   20 Sec. --Connect"});
}

TEST_F(DetailsWindowTest, AClickBesideTheDaysLeavesADaySelectedForEnter) {
    startOn(threeDayLog());
    ListBox& list = *pListBox(*window);
    const QRect last = list.visualRect(list.model()->index(2, 0));
    // A point 30 pixels under the last day, inside the viewport but on no row; a click there must
    // keep the selection the read left, which the title then shows to be row 2.
    const QPoint below(last.left() + 20, last.bottom() + 30);
    ASSERT_TRUE(list.viewport()->rect().contains(below)) << "room below the last day";
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
    QTest::keyClick(&list, Qt::Key_Return);
    ASSERT_NE(hwnDetails(*window), nullptr) << "the day the read selected is still selected";
    EXPECT_EQ(hwnDetails(*window)->windowTitle(), "Details 03/06/1996");
    ASSERT_TRUE(listed());

    // A day clicked, then Ctrl and a click on it again, and the space bar with Ctrl: still that
    // day.
    const QRect first = list.visualRect(list.model()->index(0, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first.center());
    // Neither the Ctrl click on the selected day nor Ctrl+Space may leave the list without a
    // selection: Enter still opens 03/04.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, first.center());
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(&list, Qt::Key_Return);
    ASSERT_NE(hwnDetails(*window), nullptr);
    EXPECT_EQ(hwnDetails(*window)->windowTitle(), "Details 03/04/1996");
    ASSERT_TRUE(listed());
}

TEST_F(DetailsWindowTest, AnotherDayReplacesTheWindow) {
    startOn(threeDayLog());
    enterOn(1);
    ASSERT_TRUE(listed());
    QPointer<DetailsFrame> first = hwnDetails(*window);
    enterOn(0);
    // Checked right after Enter with no wait: the old frame is deleted by the time the new one is
    // shown.
    EXPECT_TRUE(first.isNull()) << "the old window is destroyed first";
    ASSERT_NE(hwnDetails(*window), nullptr);
    EXPECT_EQ(hwnDetails(*window)->windowTitle(), "Details 03/04/1996");
    EXPECT_FALSE(pMenuBar(*window)->isItemEnabled(idCloseDetails)) << "until the new listing ends";
    ASSERT_TRUE(listed());
    EXPECT_EQ(window->pDetailBox()->lines(), detailsOf(0));
    EXPECT_EQ(window->pDetailBox()->lines(),
              std::vector<std::string>{"09:00:00    9 Sec. --Connect"});
}

struct CloseCase {
    const char* name;
    // Each way closes the window of the given frame; the main window is passed for the ways that
    // go through it.
    std::function<void(APhoneWindow&, DetailsFrame&)> close;
};

class ClosingTheDetails : public DetailsWindowTest,
                          public testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingTheDetails, LeavesTheMainWindowAsItWas) {
    startOn(threeDayLog());
    const std::vector<std::string> mainLines = pListBox(*window)->lines();
    enterOn(1);
    ASSERT_TRUE(listed());
    QPointer<DetailsFrame> frame = hwnDetails(*window);
    GetParam().close(*window, *frame);
    // The frame can be deleted after the close returns, so the test waits for the guarded pointer
    // to become null.
    ASSERT_TRUE(waitUntil([&] { return frame.isNull(); })) << "frame, canvas and list are gone";
    expectNoDetailsWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(pListBox(*window)->lines(), mainLines);
    EXPECT_EQ(bLoaded(*window), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingTheDetails,
    testing::Values(
        CloseCase{"f3_in_the_details_window",
                  [](APhoneWindow&, DetailsFrame& f) { QTest::keyClick(f.list(), Qt::Key_F3); }},
        CloseCase{"f3_in_the_main_window",
                  [](APhoneWindow& w, DetailsFrame&) {
                      // F3 pressed in the main list must reach the details window too.
                      QTest::keyClick(PhoneWindowInsides::pListBox(w), Qt::Key_F3);
                  }},
        // The item "Close Details" shows F3 as its shortcut: the key is not bound twice.
        CloseCase{"f3_while_the_menu_bar_has_the_keyboard",
                  [](APhoneWindow& w, DetailsFrame&) {
                      // The main window is made active and the menu bar takes the focus before F3
                      // is sent to it.
                      QApplication::setActiveWindow(&w);
                      PhoneWindowInsides::pMenuBar(w)->setFocus(Qt::MenuBarFocusReason);
                      QTest::keyClick(PhoneWindowInsides::pMenuBar(w), Qt::Key_F3);
                  }},
        CloseCase{"close_details_menu_item",
                  [](APhoneWindow& w, DetailsFrame&) {
                      // The action is triggered directly, as choosing the item does.
                      PhoneWindowInsides::pMenuBar(w)->item(idCloseDetails)->trigger();
                  }},
        // Alt+F4 and the close button reach the frame as the window system's close request.
        CloseCase{"alt_f4_in_the_details_window",
                  [](APhoneWindow&, DetailsFrame& f) { f.close(); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(DetailsWindowTest, ClosedByTheUserBeforeItsListingRanTheThreadChangesNothing) {
    startOn(threeDayLog());
    enterOn(1);
    // The details thread is waiting for its first operation to be done on this thread.
    QThread::msleep(100);
    hwnDetails(*window)->close();
    ASSERT_TRUE(waitUntil([] { return workersRunning() == 0; }));
    // After the thread ends, the short wait lets what it posted run; it must find the window gone
    // and change nothing.
    QTest::qWait(50);
    expectNoDetailsWindow();
}

TEST_F(DetailsWindowTest, AWorkerThatCannotStartLeavesNoEmptyWindowAndEnterTriesAgain) {
    startOn(threeDayLog());
    {
        // While refused lives, the worker is kept from starting; the block ends it before Enter is
        // pressed again.
        RefusedWorkerStarts refused;
        enterOn(1);
    }
    expectNoDetailsWindow();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        EXPECT_EQ(dynamic_cast<DetailsFrame*>(top), nullptr) << "no frame is left behind";
    }
    EXPECT_EQ(pListBox(*window)->count(), 3) << "the main list is as it was";

    enterOn(1);
    ASSERT_TRUE(listed());
    EXPECT_EQ(window->pDetailBox()->lines(), detailsOfTheFifth);
}

// As "New..." and applied settings with a log loaded do.
TEST_F(DetailsWindowTest, ClearingTheListDestroysTheDetailsFirst) {
    startOn(threeDayLog());
    enterOn(1);
    ASSERT_TRUE(listed());
    QPointer<DetailsFrame> frame = hwnDetails(*window);
    // Clearing as New... does: the details go along with the list, and the info line becomes the
    // close prompt.
    clearList(*window);
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(bDetails(*window), 0);
    EXPECT_EQ(window->pDetailBox(), nullptr);
    EXPECT_FALSE(pMenuBar(*window)->isItemEnabled(idCloseDetails));
    EXPECT_EQ(pListBox(*window)->count(), 0);
    EXPECT_EQ(pInfoArea(*window)->text(), " Close Alt-F4");
}

TEST_F(DetailsWindowTest, ClosingTheMainWindowDestroysTheDetailsFirst) {
    startOn(threeDayLog());
    enterOn(1);
    ASSERT_TRUE(listed());
    QPointer<DetailsFrame> frame = hwnDetails(*window);
    // close returns true, and the frame is already gone when it does.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(frame.isNull());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(bDetails(*window), 0);
}

TEST_F(DetailsWindowTest, QuitClosesTheDetailsThenTheMainWindow) {
    startOn(threeDayLog());
    enterOn(1);
    ASSERT_TRUE(listed());
    QPointer<DetailsFrame> frame = hwnDetails(*window);
    pMenuBar(*window)->item(idQuit)->trigger();
    // The details are gone as soon as Quit is triggered; the main window closes later, so its
    // visibility is awaited.
    EXPECT_TRUE(frame.isNull()) << "before the close is posted";
    EXPECT_TRUE(waitUntil([&] { return !window->isVisible(); }));
}

TEST_F(DetailsWindowTest, EnterInTheDetailsListDoesNothing) {
    startOn(threeDayLog());
    enterOn(1);
    ASSERT_TRUE(listed());
    DetailsFrame* frame = hwnDetails(*window);
    window->pDetailBox()->select(2);
    // Enter in the details list opens nothing and changes no line, and enter reports the list's id
    // as not handled.
    QTest::keyClick(window->pDetailBox(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(hwnDetails(*window), frame);
    EXPECT_EQ(window->pDetailBox()->lines(), detailsOfTheFifth);
    EXPECT_FALSE(window->enter(idDetailsList));
}

TEST_F(DetailsWindowTest, EnterBeforeTheReadEndedOrWithoutALineDoesNothing) {
    writeProfile();
    start();
    // Before any read, Enter in the main list is not handled; once loaded it is, but with no line
    // nothing opens.
    EXPECT_FALSE(window->enter(idMainList)) << "nothing loaded";
    bLoaded(*window) = 1; // a log without records: loaded, and no line to choose
    EXPECT_TRUE(window->enter(idMainList));
    EXPECT_EQ(bDetails(*window), 0);
    EXPECT_EQ(hwnDetails(*window), nullptr);
}

TEST_F(DetailsWindowTest, CloseDetailsWithoutAWindowChangesNothing) {
    startOn(threeDayLog());
    pMenuBar(*window)->enableItem(idPrintDetails); // a state closeDetails would change
    window->setInfoText(idsReading);
    // With destroy 0 and 1 alike, closeDetails without a window returns 1 and leaves the menu item
    // and info text as set.
    for (const int destroy : {0, 1}) {
        EXPECT_EQ(window->closeDetails(destroy), 1);
        EXPECT_TRUE(pMenuBar(*window)->isItemEnabled(idPrintDetails));
        EXPECT_EQ(pInfoArea(*window)->text(), "Reading input File...");
    }
}

TEST_F(DetailsWindowTest, F1InTheDetailsWindowShowsItsHelpPanel) {
    startOn(threeDayLog());
    enterOn(1);
    ASSERT_TRUE(listed());
    // F1 in the details list shows the help window at its details panel.
    QTest::keyClick(window->pDetailBox(), Qt::Key_F1);
    EXPECT_TRUE(pHelpWindow(*window)->isVisible());
    EXPECT_TRUE(pHelpWindow(*window)->browser()->toPlainText().contains("The details window"));
}

TEST_F(DetailsWindowTest, ALogGoneSinceTheReadListsNothingAndEnds) {
    startOn(threeDayLog());
    // The log is removed after the read, so the thread has no file: the window still opens, stays
    // empty and ends with the F3 prompt.
    std::filesystem::remove(isFileName(*window));
    enterOn(1);
    ASSERT_TRUE(listed());
    EXPECT_EQ(window->pDetailBox()->count(), 0);
    EXPECT_EQ(pInfoArea(*window)->text(), " Close Detail Window - F3");
}

} // namespace
