#include "menu_bar.h"

#include "cp850.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QStyleOptionMenuItem>

namespace {
const char* const keyTextProperty = "keyText";
}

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

namespace {

// The key text of an item, "F3" or "Alt-F4", as a key sequence; empty for a text Qt does not
// know as a key.
QKeySequence keyOfText(QString keyText) {
    for (const char* modifier : {"Ctrl-", "Alt-", "Shift-"}) {
        keyText.replace(QLatin1String(modifier),
                        QLatin1String(modifier).chopped(1) + QLatin1Char('+'));
    }
    const QKeySequence key = QKeySequence::fromString(keyText, QKeySequence::PortableText);
    return key.count() == 1 && key[0].key() != Qt::Key_unknown ? key : QKeySequence();
}

// A submenu shows each item's key text as the module writes it ("Alt-F4"), not as Qt would
// spell the item's shortcut ("Alt+F4"). While it is open, each item has its key text as its
// shortcut, which screen readers read as the item's key binding. Only then: the accelerator
// table has F3 in the window (and the window system Alt-F4), and a key that two shortcuts of one
// window bind does nothing, as with the bar holding the keyboard (F10) it would.
class Submenu : public QMenu {
public:
    Submenu(const QString& title, QWidget* parent)
        : QMenu(title, parent) {
        connect(this, &QMenu::aboutToShow, this, [this] { bindKeys(true); });
        connect(this, &QMenu::aboutToHide, this, [this] { bindKeys(false); });
    }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
        QMenu::initStyleOption(option, action);
        if (!action->property(keyTextProperty).toString().isEmpty()) {
            option->text = shownText(*action);
        }
    }

private:
    void bindKeys(bool bind) {
        for (QAction* action : actions()) {
            const QString keyText = action->property(keyTextProperty).toString();
            if (!keyText.isEmpty()) {
                action->setShortcut(bind ? keyOfText(keyText) : QKeySequence());
            }
        }
    }
};

// An item's text goes to screen readers as its name, without the key text behind the tab: the
// menu keeps that as the item's key text, shown and, while the menu is open, its shortcut.
void takeKeyText(QAction* action) {
    const QString text = action->text();
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0 || keyOfText(text.mid(tab + 1)).isEmpty()) {
        return; // no key to bind: the text stays as it is, shown whole
    }
    action->setText(text.left(tab));
    // In the open menu, which the keyboard opened from the bar: the bar holds the focus.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setProperty(keyTextProperty, text.mid(tab + 1));
}

} // namespace

QString shownText(const QAction& action) {
    const QString keyText = action.property(keyTextProperty).toString();
    return keyText.isEmpty() ? action.text() : action.text() + QLatin1Char('\t') + keyText;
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
            auto* menu = new Submenu(menuText(entry.text), holder);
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
            takeKeyText(action);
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
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == this && old != nullptr && old != this && old->window() == window()) {
            keyboardFrom_ = old;
        }
    });
}

// A window that comes back with the keyboard on its bar and no item highlighted - left so by a
// window opened from a menu over it, help by F1 on an item - gives the keyboard to the widget
// that had it before the bar took it: the bar would ignore every key but Alt.
void MenuBar::focusInEvent(QFocusEvent* event) {
    QMenuBar::focusInEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason && activeAction() == nullptr &&
        keyboardFrom_ != nullptr && keyboardFrom_->window() == window() &&
        keyboardFrom_->isVisible() && keyboardFrom_->isEnabled()) {
        keyboardFrom_->setFocus(Qt::ActiveWindowFocusReason);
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
