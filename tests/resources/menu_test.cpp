/*
 * Compares the main window's menu with mainMenu item by item, in display order. The menu comes
 * flattened, each item carrying the id of its parent submenu. It then checks that each parent
 * comes before its items as a submenu, that a window without a menu gets an empty one, and that
 * the accelerator table holds only F3.
 */
#include "english_module.h"
#include "trelxdlge.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// parent 0 marks a top-level item; disabled is compared as a plain bool.
struct MenuRow {
    int id;
    ResMenuKind kind;
    std::string text;
    int parent;
    bool disabled;
};

// Separators have id 0 and are disabled. Text after a tab is compared as part of the item text,
// and 32788 is the one system command item.
const MenuRow mainMenu[] = {
    {5408, resMenuSubmenu, "~File", 0, false},
    {5409, resMenuCommand, "~Open...", 5408, false},
    {5411, resMenuCommand, "~New...", 5408, false},
    {5415, resMenuCommand, "~Print", 5408, false},
    {5416, resMenuCommand, "Print Details", 5408, false},
    {5412, resMenuCommand, "~Close Details\tF3", 5408, false},
    {0, resMenuSeparator, "", 5408, true},
    {5417, resMenuCommand, "~Quit\tAlt-F4", 5408, false},
    {5410, resMenuSubmenu, "~Options", 0, false},
    {5414, resMenuCommand, "~Settings...", 5410, false},
    {5632, resMenuSubmenu, "~Help", 0, false},
    {32788, resMenuSystemCommand, "~Help on Topics", 5632, false},
    {5633, resMenuCommand, "Help ~Contents", 5632, false},
    {0, resMenuSeparator, "", 5632, true},
    {5635, resMenuCommand, "~Program Description", 5632, false},
    {5413, resMenuCommand, "~About", 5632, false},
};

TEST(MainMenu, ItemsInDisplayOrder) {
    const auto items = englishModule().menu(idMainWindow);
    ASSERT_EQ(items.size(), std::size(mainMenu));
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuRow& want = mainMenu[i];
        SCOPED_TRACE("item " + std::to_string(i) + " " + want.text);
        EXPECT_EQ(items[i].id, want.id);
        EXPECT_EQ(items[i].kind, want.kind);
        EXPECT_EQ(std::string(items[i].text), want.text);
        EXPECT_EQ(items[i].parent, want.parent);
        // The module's flag may be any nonzero value, so it is turned into bool before the
        // comparison.
        EXPECT_EQ(items[i].disabled != 0, want.disabled);
    }
}

TEST(MainMenu, EveryParentIsASubmenuListedBeforeItsItems) {
    const auto items = englishModule().menu(idMainWindow);
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].parent == 0) {
            continue;
        }
        bool found = false;
        // Only earlier items are searched, so a parent listed after its item fails even when it
        // exists.
        for (size_t j = 0; j < i; ++j) {
            found = found || (items[j].id == items[i].parent && items[j].kind == resMenuSubmenu);
        }
        EXPECT_TRUE(found) << items[i].text;
    }
}

TEST(MainMenu, AbsentMenuIsEmpty) {
    EXPECT_TRUE(englishModule().menu(idSettingsWindow).empty());
}

TEST(Accelerators, F3AloneClosesTheDetails) {
    const auto keys = englishModule().accelerators(idMainWindow);
    // Exactly one key: although Quit's text shows Alt-F4, only F3 has an entry here.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(std::string(keys[0].key), "F3");
    EXPECT_EQ(keys[0].modifiers, 0u);
    EXPECT_EQ(keys[0].command, idCloseDetails);
    EXPECT_TRUE(englishModule().accelerators(idSettingsWindow).empty());
}

} // namespace
