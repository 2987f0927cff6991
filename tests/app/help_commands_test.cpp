// The Help menu of the main window and F1 in it, on the real window and help file.

#include "window_fixture.h"

#include "help_window.h"
#include "list_box.h"
#include "menu_bar.h"
#include "trelxdlge.h"

#include <QAction>
#include <QTest>
#include <QTextBrowser>

namespace {

// Starts the window in SetUp; shown gives the help browser's plain text, whose beginning names the
// panel on show.
class MainWindowHelp : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeProfile();
        start();
    }

    QString shown() const { return pHelpWindow(*window)->browser()->toPlainText(); }
};

// item is the menu id that is triggered; panelTitle is how the shown text must begin.
struct MenuCase {
    const char* name;
    int item;
    const char* panelTitle;
};

class HelpMenu : public MainWindowHelp, public testing::WithParamInterface<MenuCase> {};

TEST_P(HelpMenu, ShowsItsPanelInTheHelpWindow) {
    pMenuBar(*window)->item(GetParam().item)->trigger();
    ASSERT_TRUE(pHelpWindow(*window)->isVisible());
    EXPECT_EQ(pHelpWindow(*window)->windowTitle(), "TRELX 2.0b Help");
    EXPECT_TRUE(shown().startsWith(GetParam().panelTitle)) << shown().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Items, HelpMenu,
    testing::Values(MenuCase{"help_contents", idHelpContents, "Trelvix Help Contents"},
                    MenuCase{"program_description", idProgramDescription, "Program description"},
                    MenuCase{"help_on_topics", idHelpOnTopics, "The main window"}),
    [](const auto& info) { return info.param.name; });

TEST_F(MainWindowHelp, F1InTheMainListGivesTheMainWindowsPanel) {
    // The key goes to the focused main list, and the panel shown is the main window's.
    pListBox(*window)->setFocus();
    QTest::keyClick(pListBox(*window), Qt::Key_F1);
    ASSERT_TRUE(pHelpWindow(*window)->isVisible());
    EXPECT_TRUE(shown().startsWith("The main window")) << shown().toStdString();
}

TEST_F(MainWindowHelp, TheHelpIsTheOneOtherWindowsHookInto) {
    // hwnHelp, the help window other windows use, is the main window's own.
    EXPECT_EQ(hwnHelp, pHelpWindow(*window));
    QMenu* file = pMenuBar(*window)->item(idFileMenu)->menu();
    file->setActiveAction(pMenuBar(*window)->item(idOpen));
    // With Open active in the File menu, the help window gives panel 210 for that menu.
    EXPECT_EQ(hwnHelp->helpPanelFor(file), 210);
}

} // namespace
