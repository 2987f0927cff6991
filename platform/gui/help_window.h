#pragma once
// Online help: the help instance of the program, a window of its own owned by the main window,
// showing the panels of the help file (TRELX2E.HLP) by number, by name and its contents, and
// answering the help requests of every window associated with it as the module's help table
// says. Links between panels (href="panel:NNN") are followed inside the help window.
//
// Help requests:
//   F1               the panel that the window's help subtable gives for the highlighted menu
//                    item (an open menu, or the menu bar in keyboard mode), else for the focused
//                    control. A control the subtable does not name passes the request on to its
//                    parent, and so on up to the window; the window's extended help panel ends
//                    the search.
//   "Help on Topics" the system command helpExtendedCommand: systemCommand(window, id) shows the
//                    window's extended help panel.
//
// Hooking a window in (the main window does it in setupHelp; details and settings windows the
// same way, through the global hwnHelp):
//   hwnHelp->associate(frame, idSettingsWindow);  // its row of the help table; F1 now works
//   setWindowId(control, idRate);                 // window_id.h: every page, canvas or control
//                                                 // the subtable names carries its id
// Menu items carry their id as their action's data (MenuBar does that). A window that is
// destroyed leaves the help by itself; its requests are simply no longer answered.

#include "help_file.h"
#include "resource_tables.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>

class QAccessibleInterface;
class QTextBrowser;
class ResourceLibrary;

class HelpWindow;
// The main window's help instance, for the other windows' help requests; null without one.
extern HelpWindow* hwnHelp;

// What screen readers are told of the help text, an accessibility factory (installAccessibility
// installs it): a read-only document named by the panel's title, with its text and selection.
QAccessibleInterface* helpTextAccessible(const QString& className, QObject* object);

// The window system's request for a window's extended help, as a menu item sends it.
inline constexpr int helpExtendedCommand = 32788;

// Where a help window of frame size `help` goes on `screen` for a window whose frame is
// `asking`: beside it, right, left, below or above, on the first side with room; with room on
// none, where it covers the least of it.
QPoint helpPlacement(const QRect& asking, const QSize& help, const QRect& screen);

class HelpWindow : public QWidget {
public:
    HelpWindow(HelpFile file, const QString& title, QWidget* owner);
    // The file is read by `load` on the first request that needs it: a start that asks for no
    // help does not read it.
    HelpWindow(std::function<HelpFile()> load, const QString& title, QWidget* owner);

    // Each shows the window with the panel and gives true, or false when the file holds no such
    // panel (the window then says that the panel is missing).
    bool showPanel(int number);
    bool showPanelNamed(std::string_view name);
    bool showContents();

    // The help table `tableId` of `module`, which must outlive this window.
    void setHelpTable(const ResourceLibrary& module, int tableId);
    // From now on `window` (a top-level window) gets help by its row `windowId` of the table.
    void associate(QWidget* window, int windowId);

    // The panel that F1 gives with `widget` focused or, for a menu or the menu bar, with its
    // highlighted item; 0 when `widget` lies in no associated window.
    int helpPanelFor(const QWidget* widget) const;
    // The extended help panel of the associated window that holds `widget`; 0 for none.
    int extendedPanelFor(const QWidget* widget) const;
    // F1 with `widget` focused: shows helpPanelFor's panel; false when there is none.
    bool helpRequest(const QWidget* widget);
    // Answers the extended-help system command for `window`: true when it was that command.
    bool systemCommand(const QWidget* window, int id);

    const HelpFile& file() const;
    // The window's text: built on first use.
    QTextBrowser* browser();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape closes the window, as its system menu does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool display(const HelpPanel* panel, const QString& missing);
    // Beside the window that asks, unless the help is up already and covers none of it.
    void placeBesideAskingWindow();
    // The associated window that holds `widget` with its table row; the window is null for none.
    std::pair<const QWidget*, const ResHelpWindow*> rowOf(const QWidget* widget) const;
    int panelOfControl(const QWidget* control, const QWidget* window,
                       std::span<const ResHelpItem> subtable) const;

    mutable std::function<HelpFile()> load_;
    mutable std::optional<HelpFile> file_;
    QTextBrowser* browser_ = nullptr;
    const ResourceLibrary* module_ = nullptr;
    std::span<const ResHelpWindow> table_;
    std::map<const QObject*, int> windows_; // associated window, its help-table window id
    QPointer<const QWidget> asking_;        // the window of the last F1 or extended help
};
