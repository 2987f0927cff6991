// The main window's menu bar and its accelerator table.

#include "module_parts.h"
#include "trelxdlge.h"

namespace {

constexpr ResMenuItem item(int id, ResMenuKind kind, const char* text, int parent) {
    return {id, kind, text, parent, 0};
}

// A separator is a line, never a choice: it is disabled so that neither the mouse nor the
// keyboard stops on it.
constexpr ResMenuItem separator(int parent) {
    return {0, resMenuSeparator, "", parent, 1};
}

const ResMenuItem mainMenu[] = {
    item(idFileMenu, resMenuSubmenu, "~File", 0),
    item(idOpen, resMenuCommand, "~Open...", idFileMenu),
    item(idNew, resMenuCommand, "~New...", idFileMenu),
    item(idPrint, resMenuCommand, "~Print", idFileMenu),
    item(idPrintDetails, resMenuCommand, "Print Details", idFileMenu),
    item(idCloseDetails, resMenuCommand, "~Close Details\tF3", idFileMenu),
    separator(idFileMenu),
    item(idQuit, resMenuCommand, "~Quit\tAlt-F4", idFileMenu),
    item(idOptionsMenu, resMenuSubmenu, "~Options", 0),
    item(idSettings, resMenuCommand, "~Settings...", idOptionsMenu),
    item(idHelpMenu, resMenuSubmenu, "~Help", 0),
    item(idHelpOnTopics, resMenuSystemCommand, "~Help on Topics", idHelpMenu),
    item(idHelpContents, resMenuCommand, "Help ~Contents", idHelpMenu),
    separator(idHelpMenu),
    item(idProgramDescription, resMenuCommand, "~Program Description", idHelpMenu),
    item(idAbout, resMenuCommand, "~About", idHelpMenu),
};

// Alt+F4 in the text of "Quit" is the window system's own close key and needs no entry.
const ResAccelerator mainKeys[] = {
    {"F3", 0, idCloseDetails},
};

} // namespace

extern constinit const ResMenu trelxMenus[] = {
    {idMainWindow, mainMenu, sizeof mainMenu / sizeof mainMenu[0]},
};
extern constinit const size_t trelxMenuCount = sizeof trelxMenus / sizeof trelxMenus[0];

extern constinit const ResAcceleratorTable trelxAccelerators[] = {
    {idMainWindow, mainKeys, sizeof mainKeys / sizeof mainKeys[0]},
};
extern constinit const size_t trelxAcceleratorCount =
    sizeof trelxAccelerators / sizeof trelxAccelerators[0];
