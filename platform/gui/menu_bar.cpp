#include "menu_bar.h"

#include "cp850.h"

#include <QAction>
#include <QMenu>

QString menuText(std::string_view resourceText) {
    QString text;
    for (QChar c : fromCp850(resourceText)) {
        if (c == '~') {
            text += '&';
        } else if (c == '&') {
            text += "&&";
        } else {
            text += c;
        }
    }
    return text;
}

MenuBar::MenuBar(std::span<const ResMenuItem> items, QWidget* parent)
    : QMenuBar(parent) {
    std::map<int, QMenu*> submenus;
    for (const ResMenuItem& entry : items) {
        const auto parentMenu = submenus.find(entry.parent);
        QWidget* holder = entry.parent == 0              ? static_cast<QWidget*>(this)
                          : parentMenu != submenus.end() ? parentMenu->second
                                                         : nullptr;
        if (holder == nullptr) {
            continue; // an item whose submenu is not (yet) in the table
        }
        QAction* action = nullptr;
        switch (entry.kind) {
        case resMenuSubmenu: {
            auto* menu = new QMenu(menuText(entry.text), holder);
            submenus[entry.id] = menu;
            action = menu->menuAction();
            break;
        }
        case resMenuSeparator:
            action = new QAction(holder);
            action->setSeparator(true);
            break;
        case resMenuCommand:
        case resMenuSystemCommand: {
            action = new QAction(menuText(entry.text), holder);
            const int id = entry.id;
            const bool system = entry.kind == resMenuSystemCommand;
            connect(action, &QAction::triggered, this, [this, id, system] {
                if (system) {
                    emit systemCommand(id);
                } else {
                    emit command(id);
                }
            });
            break;
        }
        }
        action->setData(entry.id);
        action->setEnabled(entry.disabled == 0);
        holder->addAction(action);
        if (entry.id != 0) {
            items_[entry.id] = action;
        }
    }
}

void MenuBar::enableItem(int id, bool enable) {
    if (QAction* action = item(id)) {
        action->setEnabled(enable);
    }
}

bool MenuBar::isItemEnabled(int id) const {
    const QAction* action = item(id);
    return action != nullptr && action->isEnabled();
}

QAction* MenuBar::item(int id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second;
}
