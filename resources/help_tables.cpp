// The help table and its subtables: which help panel answers a help request in each window, for
// the window as a whole and for each of its menu items, pages and controls.

#include "module_parts.h"
#include "trelxdlge.h"

namespace {

const ResHelpWindow helpWindows[] = {
    {idMainWindow, idHelpSubMain, 100},
    {idSettingsWindow, idHelpSubSettings, idPanelSettings},
    {idDetailsWindow, idHelpSubDetails, 800},
};

const ResHelpItem mainItems[] = {
    {idFileMenu, 200},     {idOpen, 210},        {idNew, 220},
    {idCloseDetails, 230}, {idPrint, 240},       {idPrintDetails, 250},
    {idQuit, 260},         {idOptionsMenu, 300}, {idSettings, 310},
};

// 4648 is the Calltypes page's radio button "Provider"; the provider page itself is 4352. Both
// lead to the provider panel.
const ResHelpItem settingsItems[] = {
    {idNotebook, idPanelSettings},
    {idCallPage, 410},
    {idTimingPage, 420},
    {idCallLongDist, 431},
    {idCallRegion1, 432},
    {idCallRegion2, 433},
    {idCallLocal, 434},
    {idRate, 450},
    {idCurrency, 460},
    {idCallProvider, 470},
    {idDatexPage, 470},
    {idDStartP, 471},
    {idDEndP, 471},
    {idDGebP, 472},
    {idDGebS, 472},
    {idCGeb$P, 473},
    {idCGebCP, 473},
    {idCGeb$S, 473},
    {idCGebCS, 473},
    {idCStartP, 474},
    {idCEndP, 474},
    {idCCur$, 475},
    {idCCurC, 475},
    {idHolidayPage, 510},
    {idHoliCBx, 520},
    {idAddButton, 540},
    {idDeleteButton, 540},
    {idButtonBar, 600},
    {idApplyButton, 610},
    {idUndoButton, 620},
    {idDefaultsButton, 630},
    {idCancelButton, 640},
};

const ResHelpItem detailsItems[] = {
    {idDetailsWindow, 800},
};

} // namespace

extern constinit const ResHelpTable trelxHelpTables[] = {
    {idHelpTable, helpWindows, sizeof helpWindows / sizeof helpWindows[0]},
};
extern constinit const size_t trelxHelpTableCount =
    sizeof trelxHelpTables / sizeof trelxHelpTables[0];

extern constinit const ResHelpSubtable trelxHelpSubtables[] = {
    {idHelpSubMain, mainItems, sizeof mainItems / sizeof mainItems[0]},
    {idHelpSubSettings, settingsItems, sizeof settingsItems / sizeof settingsItems[0]},
    {idHelpSubDetails, detailsItems, sizeof detailsItems / sizeof detailsItems[0]},
};
extern constinit const size_t trelxHelpSubtableCount =
    sizeof trelxHelpSubtables / sizeof trelxHelpSubtables[0];
