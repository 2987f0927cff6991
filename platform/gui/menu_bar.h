#pragma once
// The menu bar built from a menu table of the resource module: submenus, commands, system
// commands and separators in display order. Every action carries its command id as its data; an
// item's key text (behind "\t") is its shortcut, shown as the module writes it.

#include "resource_tables.h"

#include <QMenuBar>
#include <QPointer>

#include <map>
#include <span>
#include <string_view>

class QAction;

// A menu text of the module for Qt: "~" before the mnemonic becomes "&" (a literal "&" is
// doubled), and what follows "\t" is the key text, which a menu shows right-aligned.
QString menuText(std::string_view resourceText);

// An item's text as its menu shows it: the key text behind a tab, as the module writes it.
QString shownText(const QAction& action);

class MenuBar : public QMenuBar {
    Q_OBJECT

public:
    MenuBar(std::span<const ResMenuItem> items, QWidget* parent = nullptr);

    // Only that item changes; an id the menu does not hold changes nothing.
    void enableItem(int id, bool enable = true);
    void disableItem(int id) { enableItem(id, false); }
    bool isItemEnabled(int id) const;
    // The item of that id (a submenu's own action for a submenu); null when there is none.
    QAction* item(int id) const;

signals:
    void command(int id);
    void systemCommand(int id);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::map<int, QAction*> items_;
    // The widget of the window that had the keyboard before the bar took it (Alt, F10, a menu
    // opened by its key).
    QPointer<QWidget> keyboardFrom_;
};
