// Help requests answered by the module's help table: F1 on controls and menu items of the
// windows associated with the help, and "Help on Topics".

#include "dialog_window.h"
#include "help_window.h"
#include "menu_bar.h"
#include "resources.h"
#include "trelxdlge.h"
#include "window_id.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A widget with an id inside `parent`'s layout.
template <class W = QWidget>
W* child(QWidget* parent, int id) {
    // The parent must already have a layout, because the new widget is added to it before it gets
    // its id.
    auto* widget = new W(parent);
    parent->layout()->addWidget(widget);
    setWindowId(widget, id);
    return widget;
}

// This creates a top-level widget with a vertical layout, so that child() can add widgets to it.
// The caller takes ownership of it.
QWidget* frame() {
    auto* window = new QWidget;
    new QVBoxLayout(window);
    return window;
}

// The three windows of the help table built as the program builds them: the main window with
// its menu bar and list, a settings window with its notebook, two pages and the button bar, a
// details window with its list; and a window nobody associated.
class HelpRequests : public testing::Test {
public:
    void SetUp() override {
        help = std::make_unique<HelpWindow>(HelpFile::open("TRELX2E.HLP", TRELVIX_BIN_DIR),
                                            "TRELX 2.0b Help", nullptr);
        // The help table comes from the module's resources, and the help text comes from the
        // opened help file. Only the associated windows, not their children, are registered with
        // the help window.
        help->setHelpTable(module, idHelpTable);

        main.reset(frame());
        // The menu bar is built from the module's menu resource for the main window and is owned
        // by main.
        bar = new MenuBar(module.menu(idMainWindow), main.get());
        mainList = child<QListWidget>(main.get(), idMainList);
        help->associate(main.get(), idMainWindow);

        settings.reset(frame());
        QWidget* notebook = child(settings.get(), idNotebook);
        // Each container gets its own layout before child() adds to it. tabArea has id 0, so it
        // stands for the notebook area outside any page.
        new QVBoxLayout(notebook);
        tabArea = child(notebook, 0);
        QWidget* callTypes = child(notebook, idCallPage);
        new QVBoxLayout(callTypes);
        longDist = child<QLineEdit>(callTypes, idCallLongDist);
        QWidget* timing = child(notebook, idTimingPage);
        new QVBoxLayout(timing);
        startP1 = child<QLineEdit>(timing, idStartP1);
        QWidget* holidays = child(notebook, idHolidayPage);
        new QVBoxLayout(holidays);
        addButton = child<QLineEdit>(holidays, idAddButton);
        QWidget* buttons = child(settings.get(), idButtonBar);
        new QVBoxLayout(buttons);
        apply = child<QLineEdit>(buttons, idApplyButton);
        helpButton = child<QLineEdit>(buttons, idHelpButton);
        help->associate(settings.get(), idSettingsWindow);

        details.reset(frame());
        detailList = child<QListWidget>(details.get(), idDetailsList);
        help->associate(details.get(), idDetailsWindow);

        stranger.reset(frame());
        strangerField = child<QLineEdit>(stranger.get(), idRate);
    }

    // This returns the plain text of the help browser. The tests check only its beginning, which
    // is the start of the panel shown.
    QString shown() const { return help->browser()->toPlainText(); }

    ResourceLibrary module{"TRELX2E", TRELVIX_BIN_DIR};
    std::unique_ptr<HelpWindow> help;
    // These four own their windows. Every widget below is a Qt child of one of them and is deleted
    // with it, so the raw pointers do not own anything.
    std::unique_ptr<QWidget> main, settings, details, stranger;
    MenuBar* bar = nullptr;
    QWidget *mainList, *tabArea, *longDist, *startP1, *addButton, *apply, *helpButton, *detailList,
        *strangerField;
};

struct ControlCase {
    const char* name;
    QWidget* HelpRequests::*focus;
    // This is the expected help panel, and 0 means that no help is found.
    int panel;
};

class F1OnControls : public HelpRequests, public testing::WithParamInterface<ControlCase> {};

TEST_P(F1OnControls, SubtablePanelOfTheControlOrOfItsNearestNamedParent) {
    EXPECT_EQ(help->helpPanelFor(this->*GetParam().focus), GetParam().panel);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, F1OnControls,
    testing::Values(
        ControlCase{"main_list_has_the_windows_extended_help", &HelpRequests::mainList, 100},
        ControlCase{"spin_button_of_its_own", &HelpRequests::longDist, 431},
        ControlCase{"control_the_subtable_lacks_gives_its_page", &HelpRequests::startP1, 420},
        ControlCase{"holiday_page_button", &HelpRequests::addButton, 540},
        ControlCase{"notebook_outside_a_page", &HelpRequests::tabArea, idPanelSettings},
        ControlCase{"button_bar_button", &HelpRequests::apply, 610},
        ControlCase{"help_button_gives_the_bar", &HelpRequests::helpButton, 600},
        ControlCase{"details_list", &HelpRequests::detailList, 800},
        ControlCase{"window_not_associated", &HelpRequests::strangerField, 0}),
    [](const auto& info) { return info.param.name; });

struct MenuCase {
    const char* name;
    int submenu;
    int highlighted; // 0: the menu is open with nothing highlighted
    int panel;
};

class F1OnMenuItems : public HelpRequests, public testing::WithParamInterface<MenuCase> {};

TEST_P(F1OnMenuItems, SubtablePanelOfTheHighlightedItem) {
    // bar->item(id) returns the menu bar's action for that id. For a submenu id, the action's menu
    // is the popup whose highlighted item is then queried.
    QMenu* menu = bar->item(GetParam().submenu)->menu();
    if (GetParam().highlighted != 0) {
        menu->setActiveAction(bar->item(GetParam().highlighted));
    }
    // The query is made on the open menu, not on an action, so the result depends on the menu's
    // active action.
    EXPECT_EQ(help->helpPanelFor(menu), GetParam().panel);
}

INSTANTIATE_TEST_SUITE_P(MainMenu, F1OnMenuItems,
                         testing::Values(MenuCase{"open", idFileMenu, idOpen, 210},
                                         MenuCase{"new", idFileMenu, idNew, 220},
                                         MenuCase{"close_details", idFileMenu, idCloseDetails, 230},
                                         MenuCase{"quit", idFileMenu, idQuit, 260},
                                         MenuCase{"file_menu_itself", idFileMenu, 0, 200},
                                         MenuCase{"settings", idOptionsMenu, idSettings, 310},
                                         MenuCase{"item_the_subtable_lacks", idHelpMenu,
                                                  idHelpContents, 100}),
                         [](const auto& info) { return info.param.name; });

struct TemplateCase {
    const char* name;
    int page;
    int control;
    int panel;
};

class F1OnTemplateControls : public HelpRequests,
                             public testing::WithParamInterface<TemplateCase> {};

TEST_P(F1OnTemplateControls, KnowsTheControlsByTheirTemplateIds) {
    // A page built from its dialog template is placed inside settings, so its controls are reached
    // through an associated window. It is deleted together with settings.
    auto* page = new DialogWindow(module, GetParam().page, settings.get());
    settings->layout()->addWidget(page);
    QWidget* control = page->control(GetParam().control);
    ASSERT_NE(control, nullptr);
    // A spin button or combination box has the focus in a part of its own.
    QWidget* focused = control->focusProxy() ? control->focusProxy() : control;
    EXPECT_EQ(help->helpPanelFor(focused), GetParam().panel);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, F1OnTemplateControls,
    testing::Values(TemplateCase{"charge_per_unit", idCallPage, idRate, 450},
                    TemplateCase{"currency", idCallPage, idCurrency, 460},
                    TemplateCase{"provider_radio_button", idCallPage, idCallProvider, 470},
                    TemplateCase{"timing_field_gives_its_page", idTimingPage, idStartP1, 420},
                    TemplateCase{"exchange_rate", idDatexPage, idCCurC, 475},
                    TemplateCase{"holiday_list", idHolidayPage, idHoliCBx, 520},
                    TemplateCase{"undo_button", idButtonBar, idUndoButton, 620}),
    [](const auto& info) { return info.param.name; });

TEST_F(HelpRequests, F1KeyInAFocusedControlShowsItsPanel) {
    settings->show();
    longDist->setFocus();
    // This sends a real F1 key event to the focused field. The help window must then open on the
    // Long Distance panel.
    QTest::keyClick(longDist, Qt::Key_F1);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(shown().startsWith("Long Distance")) << shown().toStdString();
}

TEST_F(HelpRequests, F1KeyInAnOpenMenuShowsTheItemsPanelAndClosesTheMenu) {
    main->show();
    QMenu* file = bar->item(idFileMenu)->menu();
    // The test waits until the popup is exposed, so that the highlight and the F1 go to an open
    // menu.
    file->popup(main->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    file->setActiveAction(bar->item(idNew));
    QTest::keyClick(file, Qt::Key_F1);
    EXPECT_TRUE(shown().startsWith("New...")) << shown().toStdString();
    EXPECT_FALSE(file->isVisible()) << "the help window could not be used under an open menu";
}

// Alt+F, Down, F1, then Escape in the help window: the main window comes back with the keyboard
// in its list, where it was before the menu opened, and the very next key moves the list.
TEST_F(HelpRequests, HelpFromAMenuByKeyGivesTheKeyboardBackToTheList) {
    // This static cast is valid because SetUp created mainList as a QListWidget.
    auto* list = static_cast<QListWidget*>(mainList);
    list->addItems({"03/01/1996", "03/02/1996", "03/03/1996"});
    list->setCurrentRow(0);
    main->show();
    // The main window is made active, so that focus and the Alt+F menu shortcut go through it.
    QApplication::setActiveWindow(main.get());
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());

    QTest::keyClick(list, Qt::Key_F, Qt::AltModifier);
    // Alt+F must leave the File menu as the active popup widget, and that menu then receives the
    // keys.
    auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(file, bar->item(idFileMenu)->menu());
    // Down highlights an item, and F1 then asks for that item's help.
    QTest::keyClick(file, Qt::Key_Down);
    QTest::keyClick(file, Qt::Key_F1);
    ASSERT_TRUE(help->isVisible());
    // The help window is made active, so that Escape reaches it and hides it.
    QApplication::setActiveWindow(help.get());
    QTest::keyClick(help.get(), Qt::Key_Escape);
    ASSERT_FALSE(help->isVisible());
    QApplication::setActiveWindow(main.get());

    EXPECT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The list started on row 0, so one Down key must move it to row 1. This shows that the
    // keyboard really is back in the list.
    EXPECT_EQ(list->currentRow(), 1);
}

TEST_F(HelpRequests, F1KeyInAWindowNobodyAssociatedIsLeftAlone) {
    stranger->show();
    // stranger was never associated, so F1 in its field must not open help.
    QTest::keyClick(strangerField, Qt::Key_F1);
    EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpRequests, ShiftF1IsNoHelpRequest) {
    main->show();
    QTest::keyClick(mainList, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_FALSE(help->isVisible());
}

struct TopicsCase {
    const char* name;
    std::unique_ptr<QWidget> HelpRequests::*window;
    const char* title;
};

class HelpOnTopics : public HelpRequests, public testing::WithParamInterface<TopicsCase> {};

TEST_P(HelpOnTopics, ShowsTheExtendedHelpOfTheWindow) {
    // For the extended-help command, systemCommand reports that it handled the request and shows
    // the window's extended help.
    EXPECT_TRUE(help->systemCommand((this->*GetParam().window).get(), helpExtendedCommand));
    EXPECT_TRUE(shown().startsWith(GetParam().title)) << shown().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, HelpOnTopics,
    testing::Values(TopicsCase{"main_window", &HelpRequests::main, "The main window"},
                    TopicsCase{"settings_window", &HelpRequests::settings, "The settings window"},
                    TopicsCase{"details_window", &HelpRequests::details, "The details window"}),
    [](const auto& info) { return info.param.name; });

TEST_F(HelpRequests, OtherSystemCommandsAreNotTheHelps) {
    // Here systemCommand returns false and shows nothing, so this command is left to the window.
    EXPECT_FALSE(help->systemCommand(main.get(), 32772)); // the close request
    EXPECT_FALSE(help->isVisible());
}

} // namespace
