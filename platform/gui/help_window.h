#pragma once
// The help instance of a frame: a window of its own, owned by the frame, that shows the panels of
// the help file by number, by name and the contents panel. Links between panels
// (href="panel:NNN") are followed inside the window.

#include "help_file.h"

#include <QWidget>

#include <string_view>

class QTextBrowser;

class HelpWindow;
// The main window's help window, for the settings window's Help button; null without one.
extern HelpWindow* hwnHelp;

class HelpWindow : public QWidget {
public:
    HelpWindow(HelpFile file, const QString& title, QWidget* owner);

    // Each shows the window with the panel and gives true, or false when the file holds no such
    // panel (the window then says that the panel is missing).
    bool showPanel(int number);
    bool showPanelNamed(std::string_view name);
    bool showContents();

    const HelpFile& file() const { return file_; }
    QTextBrowser* browser() const { return browser_; }

private:
    bool display(const HelpPanel* panel, const QString& missing);

    HelpFile file_;
    QTextBrowser* browser_;
};
