#include "notebook.h"

#include "accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Tab = PageSettings::Tab;

// A notebook laid out as the settings window's: a major tab, four minor tabs over one shared
// window, a minor tab and a major tab, each window with a status line but the first.
class NotebookTest : public testing::Test {
public:
    void SetUp() override {
        notebook.resize(500, 380);
        first = notebook.addFirstPage({Tab::Major, "First", false}, &firstWindow);
        for (const char* text : {"Zone 1", "Zone 2", "Zone 3", "Zone 4"}) {
            zones.push_back(notebook.addLastPage({Tab::Minor, text, true}, &sharedWindow));
        }
        minor = notebook.addLastPage({Tab::Minor, "Minor", true}, &minorWindow);
        last = notebook.addLastPage({Tab::Major, "Last", true}, &lastWindow);
        notebook.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&notebook));
    }

    QPoint tabCentre(PageHandle page) const { return notebook.tabRect(page).center(); }

    Notebook notebook;
    QWidget firstWindow, sharedWindow, minorWindow, lastWindow;
    PageHandle first = 0, minor = 0, last = 0;
    std::vector<PageHandle> zones;
};

TEST_F(NotebookTest, TabsInInsertionOrderWithTheirKinds) {
    std::vector<PageHandle> expected = {first};
    expected.insert(expected.end(), zones.begin(), zones.end());
    expected.insert(expected.end(), {minor, last});
    EXPECT_EQ(notebook.pages(), expected);
    EXPECT_EQ(notebook.firstPage(), first);
    EXPECT_EQ(notebook.lastPage(), last);
    QStringList texts;
    std::string kinds;
    for (PageHandle page : notebook.pages()) {
        texts << notebook.pageSettings(page).tabText;
        kinds += notebook.pageSettings(page).tab == Tab::Major ? 'M' : 'm';
    }
    EXPECT_EQ(texts,
              QStringList({"First", "Zone 1", "Zone 2", "Zone 3", "Zone 4", "Minor", "Last"}));
    EXPECT_EQ(kinds, "MmmmmmM");
}

TEST_F(NotebookTest, TabsStandOnTheRightEdgeInTheirSizes) {
    EXPECT_EQ(notebook.majorTabSize(), QSize(80, 30));
    EXPECT_EQ(notebook.minorTabSize(), QSize(80, 25));
    EXPECT_EQ(notebook.pageButtonSize(), QSize(30, 20));
    EXPECT_EQ(notebook.tabRect(first).size(), QSize(80, 30));
    EXPECT_EQ(notebook.tabRect(zones[0]).size(), QSize(80, 25));
    EXPECT_EQ(notebook.tabRect(last).size(), QSize(80, 30));
    // One above the other, right of the page.
    EXPECT_LT(notebook.tabRect(first).bottom(), notebook.tabRect(zones[0]).top());
    const QPoint tabs = notebook.tabBar()->mapTo(&notebook, QPoint(0, 0));
    EXPECT_GE(tabs.x(), firstWindow.mapTo(&notebook, QPoint(firstWindow.width(), 0)).x());

    // All in sight, none scrolled away.
    EXPECT_TRUE(notebook.tabBar()->rect().contains(notebook.tabRect(last)))
        << notebook.tabBar()->width() << "x" << notebook.tabBar()->height() << " "
        << notebook.tabRect(last).y() << "+" << notebook.tabRect(last).height();
    EXPECT_EQ(notebook.tabBar()->childAt(notebook.tabRect(last).center()), nullptr);

    notebook.setMajorTabSize({90, 34});
    notebook.setMinorTabSize({90, 22});
    EXPECT_EQ(notebook.tabRect(first).size(), QSize(90, 34));
    EXPECT_EQ(notebook.tabRect(minor).size(), QSize(90, 22));
}

TEST_F(NotebookTest, TheFirstPageComesToTheTopAsATurn) {
    Notebook fresh;
    QSignalSpy selected(&fresh, &Notebook::pageSelected);
    EXPECT_EQ(fresh.topPage(), 0u);
    QWidget a, b;
    const PageHandle pa = fresh.addLastPage({Tab::Minor, "A", false}, &a);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<PageHandle>(), pa);
    // A page put before the top page moves no page to the top, and no handle changes.
    const PageHandle pb = fresh.addFirstPage({Tab::Minor, "B", false}, &b);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(fresh.topPage(), pa);
    EXPECT_EQ(fresh.pages(), (std::vector<PageHandle>{pb, pa}));
    EXPECT_NE(pa, pb);
    EXPECT_NE(pa, 0u);
}

// Every way of turning gives exactly one report, naming the page that came to the top.
struct TurnCase {
    const char* name;
    std::function<void(NotebookTest&)> turn;
    int expectedPage; // index in tab order
};

class Turns : public NotebookTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(Turns, ReportOnePageSelection) {
    notebook.turnToPage(zones[1]);
    QSignalSpy selected(&notebook, &Notebook::pageSelected);
    GetParam().turn(*this);
    const PageHandle expected = notebook.pages().at(static_cast<size_t>(GetParam().expectedPage));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<PageHandle>(), expected);
    EXPECT_EQ(notebook.topPage(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, Turns,
    testing::Values(
        TurnCase{"program", [](NotebookTest& t) { t.notebook.turnToPage(t.last); }, 6},
        TurnCase{"click_on_a_tab",
                 [](NotebookTest& t) {
                     QTest::mouseClick(t.notebook.tabBar(), Qt::LeftButton, {},
                                       t.tabCentre(t.minor));
                 },
                 5},
        TurnCase{"key_down_on_the_tabs",
                 [](NotebookTest& t) { QTest::keyClick(t.notebook.tabBar(), Qt::Key_Down); }, 3},
        TurnCase{"key_up_on_the_tabs",
                 [](NotebookTest& t) { QTest::keyClick(t.notebook.tabBar(), Qt::Key_Up); }, 1},
        TurnCase{"alt_page_down_in_a_page",
                 [](NotebookTest& t) {
                     t.notebook.activateWindow();
                     ASSERT_TRUE(QTest::qWaitForWindowActive(&t.notebook));
                     QTest::keyClick(&t.sharedWindow, Qt::Key_PageDown, Qt::AltModifier);
                 },
                 3},
        TurnCase{"forward_page_button",
                 [](NotebookTest& t) { t.notebook.forwardButton()->click(); }, 3},
        TurnCase{"back_page_button", [](NotebookTest& t) { t.notebook.backButton()->click(); }, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(NotebookTest, ATurnToThePageOnTopOrToNoPageReportsNothing) {
    QSignalSpy selected(&notebook, &Notebook::pageSelected);
    notebook.turnToPage(first);
    notebook.turnToPage(0);
    notebook.turnToPage(9999);
    QTest::keyClick(notebook.tabBar(), Qt::Key_Up); // already the first
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(notebook.topPage(), first);
}

TEST_F(NotebookTest, TabsOverOneWindowShowThatWindowUnderTheirOwnHandles) {
    notebook.turnToPage(zones[0]);
    QWidget* shown = notebook.pageWindow(notebook.topPage());
    notebook.turnToPage(zones[3]);
    EXPECT_EQ(notebook.topPage(), zones[3]);
    EXPECT_EQ(notebook.pageWindow(zones[3]), shown);
    EXPECT_EQ(shown, &sharedWindow);
    EXPECT_TRUE(sharedWindow.isVisible());
    // The notebook sizes its page windows.
    EXPECT_GT(sharedWindow.width(), 300);
    EXPECT_FALSE(firstWindow.isVisible());
}

TEST_F(NotebookTest, EachPageKeepsItsStatusText) {
    QSignalSpy set(&notebook, &Notebook::statusTextSet);
    notebook.setStatusText(zones[0], "zone one");
    notebook.setStatusText(last, "the last");
    EXPECT_EQ(set.count(), 2);
    EXPECT_FALSE(notebook.statusLine()->isVisible()); // the first page has none

    notebook.turnToPage(last);
    EXPECT_TRUE(notebook.statusLine()->isVisible());
    EXPECT_EQ(notebook.statusLine()->text(), "the last");
    notebook.setStatusText(last, "changed");
    EXPECT_EQ(notebook.statusLine()->text(), "changed");
    notebook.turnToPage(zones[0]);
    EXPECT_EQ(notebook.statusLine()->text(), "zone one");
    EXPECT_EQ(notebook.statusText(zones[1]), ""); // same window, a page of its own
    EXPECT_EQ(notebook.statusText(last), "changed");
    // Setting the text it already has is a setting all the same.
    notebook.setStatusText(zones[0], "zone one");
    EXPECT_EQ(set.count(), 4);
}

// A page without a status line shows one while its text says something, and none once blank.
TEST_F(NotebookTest, APageWithoutAStatusLineShowsOneWhileItHasSomethingToSay) {
    ASSERT_EQ(notebook.topPage(), first);
    notebook.setStatusText(first, "Digits only, 0 to 300");
    EXPECT_TRUE(notebook.statusLine()->isVisible());
    EXPECT_EQ(notebook.statusLine()->text(), "Digits only, 0 to 300");
    notebook.setStatusText(first, "     ");
    EXPECT_FALSE(notebook.statusLine()->isVisible());
}

TEST_F(NotebookTest, PageButtonsStopAtTheEnds) {
    EXPECT_FALSE(notebook.backButton()->isEnabled());
    EXPECT_TRUE(notebook.forwardButton()->isEnabled());
    notebook.turnToPage(last);
    EXPECT_TRUE(notebook.backButton()->isEnabled());
    EXPECT_FALSE(notebook.forwardButton()->isEnabled());
}

TEST_F(NotebookTest, TabsAreReadByTheirTexts) {
    EXPECT_EQ(notebook.tabBar()->accessibleTabName(0), "First");
    EXPECT_EQ(notebook.tabBar()->tabText(6), "Last");
}

// What a screen reader is told of the tabs: the tab of the page on top is selected, and only it;
// it is focused while the tab row has the focus, and not while a field of the page has it.
class NotebookReading : public NotebookTest {
public:
    void SetUp() override {
        installAccessibility();
        NotebookTest::SetUp();
        field = new QLineEdit(&sharedWindow);
        QApplication::setActiveWindow(&notebook);
        tabs = QAccessible::queryAccessibleInterface(notebook.tabBar());
        ASSERT_NE(tabs, nullptr);
    }

    // A letter per tab: "s" selected, "F" selected and focused, "f" focused only, "-" neither.
    std::string tabStates() const {
        std::string states;
        for (int i = 0; i < tabs->childCount(); ++i) {
            const QAccessible::State state = tabs->child(i)->state();
            states += state.selected && state.focused ? 'F'
                      : state.selected                ? 's'
                      : state.focused                 ? 'f'
                                                      : '-';
        }
        return states;
    }

    QLineEdit* field = nullptr;
    QAccessibleInterface* tabs = nullptr;
};

TEST_F(NotebookReading, TheTabOnTopIsTheOneSelectedAndFocusedOnlyWithTheRow) {
    EXPECT_EQ(tabs->role(), QAccessible::PageTabList);
    ASSERT_EQ(tabs->childCount(), 7) << "the tabs, no scroll buttons";
    EXPECT_EQ(tabs->child(5)->role(), QAccessible::PageTab);
    EXPECT_EQ(tabs->child(5)->text(QAccessible::Name), "Minor");
    EXPECT_EQ(tabs->indexOfChild(tabs->child(5)), 5);
    EXPECT_EQ(tabs->childAt(notebook.tabBar()->mapToGlobal(tabCentre(minor)).x(),
                            notebook.tabBar()->mapToGlobal(tabCentre(minor)).y()),
              tabs->child(5));

    field->setFocus();
    QTest::mouseClick(notebook.tabBar(), Qt::LeftButton, {}, tabCentre(minor));
    EXPECT_EQ(tabStates(), "-----s-") << "the focus stays in the field";
    EXPECT_EQ(tabs->text(QAccessible::Name), "Minor");
    notebook.tabBar()->setFocus();
    EXPECT_EQ(tabStates(), "-----F-");
    EXPECT_EQ(tabs->focusChild(), tabs->child(5));
    QTest::keyClick(notebook.tabBar(), Qt::Key_Up);
    EXPECT_EQ(tabStates(), "----F--");
    EXPECT_EQ(tabs->text(QAccessible::Name), "Zone 4");
    tabs->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(notebook.topPage(), zones[2]);
    field->setFocus();
    EXPECT_EQ(tabStates(), "---s---") << "a field has the focus";
    EXPECT_EQ(tabs->focusChild(), nullptr);
}

// Qt's offscreen platform has no accessibility bridge, so no events reach a test: the scenario
// screen_reader_e2e hears the turns and the status texts over the real bus.
TEST_F(NotebookReading, TheStatusLineIsAStatusBarNamedByItsText) {
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(notebook.statusLine());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::StatusBar);
    notebook.turnToPage(last);
    notebook.setStatusText(last, "Too many Holidays");
    EXPECT_EQ(line->text(QAccessible::Name), "Too many Holidays");
    notebook.setStatusText(last, "");
    EXPECT_EQ(line->text(QAccessible::Name), "");
}

} // namespace
