// The Help menu's commands. "Help on Topics" and F1 are answered by the help window itself
// (setupHelp associates this window with it).

#include "help_window.h"
#include "phone_window.h"

static_assert(idHelpOnTopics == helpExtendedCommand);

bool APhoneWindow::helpContents() {
    pHelpWindow->showContents();
    return true;
}

bool APhoneWindow::programDescription() {
    pHelpWindow->showPanelNamed("PROGRAM");
    return true;
}
