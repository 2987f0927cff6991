/*
 * Checks how menus built from the module's resources appear in Qt. menuText converts resource item
 * texts, MenuBar builds submenus whose actions carry command ids, and keySequenceOf turns
 * accelerator entries into key sequences. The fixture loads the module and builds the main
 * window's menu for each test. Key texts become shortcuts only while their menu is open, triggered
 * items are signalled as commands or system commands by kind, and enabling goes by command id.
 */
#include "accelerators.h"
#include "menu_bar.h"
#include "resources.h"
#include "trelxdlge.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A resource item text and the text Qt should show for it.
struct TextCase {
    const char* name;
    const char* resource;
    const char* shown;
};

class MenuTexts : public testing::TestWithParam<TextCase> {};

TEST_P(MenuTexts, MnemonicAndKeyText) {
    EXPECT_EQ(menuText(GetParam().resource), QString::fromUtf8(GetParam().shown));
}

// ~ marks the mnemonic letter and becomes &. A literal & is doubled so Qt does not read it as a
// mnemonic, and text after the tab stays as key text. The last case decodes code page 850 bytes to
// Unicode.
INSTANTIATE_TEST_SUITE_P(
    Resource, MenuTexts,
    testing::Values(TextCase{"mnemonic", "~Open...", "&Open..."},
                    TextCase{"mnemonic_inside", "Help ~Contents", "Help &Contents"},
                    TextCase{"key_text_after_tab", "~Close Details\tF3", "&Close Details\tF3"},
                    TextCase{"no_mnemonic", "Print Details", "Print Details"},
                    TextCase{"ampersand_is_literal", "Save & ~Quit", "Save && &Quit"},
                    TextCase{"code_page_850",
                             "~Gr\x94\xe1"
                             "e",
                             "&Größe"}),
    [](const auto& info) { return info.param.name; });

class ModuleMenu : public testing::Test {
protected:
    // Declared before bar, because members are initialised in declaration order and bar reads its
    // menu from module.
    ResourceLibrary module{"TRELX2E", TRELVIX_BIN_DIR};
    MenuBar bar{module.menu(idMainWindow)};

    // Lists a submenu's actions in order, separators as - and the others by shownText, whose
    // results include the key text after a tab, as the expected lists show.
    QStringList textsOf(int submenu) const {
        QStringList texts;
        for (QAction* action : bar.item(submenu)->menu()->actions()) {
            texts << (action->isSeparator() ? QString("-") : shownText(*action));
        }
        return texts;
    }
};

TEST_F(ModuleMenu, SubmenusInDisplayOrder) {
    QStringList bars;
    // The bar's own actions give the submenu titles, already converted to & mnemonics.
    for (QAction* action : bar.actions()) {
        bars << action->text();
    }
    EXPECT_EQ(bars, (QStringList{"&File", "&Options", "&Help"}));
    EXPECT_EQ(textsOf(idFileMenu), (QStringList{"&Open...", "&New...", "&Print", "Print Details",
                                                "&Close Details\tF3", "-", "&Quit\tAlt-F4"}));
    EXPECT_EQ(textsOf(idOptionsMenu), (QStringList{"&Settings..."}));
    EXPECT_EQ(textsOf(idHelpMenu), (QStringList{"&Help on Topics", "Help &Contents", "-",
                                                "&Program Description", "&About"}));
}

// A screen reader reads an item by its text alone and its key text as its key binding: the
// key text is the item's shortcut while its menu is open, and no other time, so that F3 stays the
// accelerator's alone in the window (a key bound twice in one window does nothing) and Alt-F4
// the window system's.
TEST_F(ModuleMenu, KeyTextIsTheShortcutOfTheOpenItemAndNotPartOfItsName) {
    struct Item {
        int id;
        const char* name;
        QKeySequence key;
    };
    QMenu* file = bar.item(idFileMenu)->menu();
    for (const Item& item : {Item{idCloseDetails, "Close Details", QKeySequence(Qt::Key_F3)},
                             Item{idQuit, "Quit", QKeySequence(Qt::ALT | Qt::Key_F4)}}) {
        // With the menu closed neither key text is bound, so F3 and Alt-F4 are left to others.
        EXPECT_TRUE(bar.item(item.id)->shortcut().isEmpty()) << item.name << ": menu closed";
    }
    // Opening the menu binds each item's key text as its shortcut. Open has no key text, so its
    // shortcut stays empty.
    file->popup(QPoint(0, 0));
    for (const Item& item : {Item{idCloseDetails, "Close Details", QKeySequence(Qt::Key_F3)},
                             Item{idQuit, "Quit", QKeySequence(Qt::ALT | Qt::Key_F4)},
                             Item{idOpen, "Open...", QKeySequence()}}) {
        SCOPED_TRACE(item.name);
        QAction* action = bar.item(item.id);
        EXPECT_EQ(action->shortcut(), item.key);
        EXPECT_FALSE(action->text().contains('\t'));
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
        ASSERT_NE(menu, nullptr);
        QAccessibleInterface* face = nullptr;
        // Searches the menu's accessible children for the one that wraps this action.
        for (int i = 0; i < menu->childCount(); ++i) {
            if (menu->child(i)->object() == action) {
                face = menu->child(i);
            }
        }
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), item.name);
        // What the AT-SPI bridge hands on as the item's key binding; without a key text, the
        // mnemonic.
        EXPECT_EQ(face->text(QAccessible::Accelerator),
                  item.key.isEmpty() ? QString("Alt+O") : item.key.toString());
    }
    // Hiding the menu takes the shortcut away again.
    file->hide();
    EXPECT_TRUE(bar.item(idCloseDetails)->shortcut().isEmpty());
}

TEST_F(ModuleMenu, ActionsCarryTheirCommandIds) {
    for (int id : {idOpen, idNew, idPrint, idPrintDetails, idCloseDetails, idQuit, idSettings,
                   idHelpOnTopics, idHelpContents, idProgramDescription, idAbout}) {
        ASSERT_NE(bar.item(id), nullptr) << id;
        // The action's data holds its command id as an int.
        EXPECT_EQ(bar.item(id)->data().toInt(), id);
    }
}

TEST_F(ModuleMenu, CommandsAndSystemCommandsAreSignalledByKind) {
    QSignalSpy commands(&bar, &MenuBar::command);
    QSignalSpy systemCommands(&bar, &MenuBar::systemCommand);
    // Open counts as a command and Help on Topics as a system command. Each emits only its own
    // signal, once.
    bar.item(idOpen)->trigger();
    bar.item(idHelpOnTopics)->trigger();
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands.at(0).at(0).toInt(), idOpen);
    ASSERT_EQ(systemCommands.count(), 1);
    EXPECT_EQ(systemCommands.at(0).at(0).toInt(), idHelpOnTopics);
}

TEST_F(ModuleMenu, EnablingChangesOnlyThatItem) {
    bar.disableItem(idPrint);
    // Disabling twice is the same as disabling once, and likewise enabling.
    bar.disableItem(idPrint);
    EXPECT_FALSE(bar.isItemEnabled(idPrint));
    EXPECT_TRUE(bar.isItemEnabled(idNew));
    bar.enableItem(idPrint);
    bar.enableItem(idPrint);
    EXPECT_TRUE(bar.isItemEnabled(idPrint));
    bar.enableItem(4711); // not in the menu
    // An id with no item reports disabled, and enabling it has no effect.
    EXPECT_FALSE(bar.isItemEnabled(4711));
}

struct KeyCase {
    const char* name;
    // An entry is a key name, modifier flags combined with |, and a command id. The expected
    // sequences depend only on the name and the flags.
    ResAccelerator entry;
    QKeySequence keys;
};

class AcceleratorKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(AcceleratorKeys, KeySequenceOfAnEntry) {
    EXPECT_EQ(keySequenceOf(GetParam().entry), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AcceleratorKeys,
    testing::Values(KeyCase{"key_alone", {"F3", 0, idCloseDetails}, QKeySequence(Qt::Key_F3)},
                    KeyCase{"with_ctrl_and_shift",
                            {"F5", resKeyCtrl | resKeyShift, 1},
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5)},
                    KeyCase{"with_alt", {"X", resKeyAlt, 1}, QKeySequence(Qt::ALT | Qt::Key_X)}),
    [](const auto& info) { return info.param.name; });

} // namespace
