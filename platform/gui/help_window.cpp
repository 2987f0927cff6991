#include "help_window.h"

#include "resources.h"
#include "window_id.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

HelpWindow* hwnHelp = nullptr;

namespace {

// The menu item that F1 asks about when `widget` is an open menu or the menu bar in keyboard
// mode: the highlighted item, or an open menu's own item while none is highlighted; 0 for none.
int highlightedMenuItem(const QWidget* widget) {
    if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
        const QAction* item = menu->activeAction() ? menu->activeAction() : menu->menuAction();
        return item->data().toInt();
    }
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
        return bar->activeAction() ? bar->activeAction()->data().toInt() : 0;
    }
    return 0;
}

// The window whose menu `widget` is; an open menu is a window of its own, below its bar.
const QWidget* windowOfMenu(const QWidget* widget) {
    while (qobject_cast<const QMenu*>(widget) != nullptr && widget->parentWidget() != nullptr) {
        widget = widget->parentWidget();
    }
    return widget->window();
}

// The help text: Tab and Shift+Tab move the keyboard from link to link by selecting the link's
// text. A screen reader hears that selection as the link in focus, which Enter follows.
class HelpText : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    bool focusNextPrevChild(bool next) override {
        const QTextCursor before = textCursor();
        const bool moved = QTextBrowser::focusNextPrevChild(next);
        const QTextCursor after = textCursor();
        if (QAccessible::isActive() &&
            (after.anchor() != before.anchor() || after.position() != before.position())) {
            QAccessibleTextSelectionEvent selected(this, after.selectionStart(),
                                                   after.selectionEnd());
            selected.setCursorPosition(after.position());
            QAccessible::updateAccessibility(&selected);
        }
        return moved;
    }
};

// The help text for screen readers: a read-only document named by the panel it shows, whose
// text, selection (the link in focus) and caret they read. Qt reads a text browser as one label.
class HelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpTextAccessible(QTextBrowser* text)
        : QAccessibleWidget(text, QAccessible::Document) {}
    // The name and the description come from the widget's part; text(start, end) is the text's.
    using QAccessibleWidget::text;

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* start, int* end) const override {
        const QTextCursor cursor = browser()->textCursor();
        *start = index == 0 && cursor.hasSelection() ? cursor.selectionStart() : 0;
        *end = index == 0 && cursor.hasSelection() ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor cursor = browser()->textCursor();
        cursor.clearSelection();
        browser()->setTextCursor(cursor);
    }
    void setSelection(int, int start, int end) override {
        QTextCursor cursor = cursorAt(start);
        cursor.setPosition(clamped(end), QTextCursor::KeepAnchor);
        browser()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override { browser()->setTextCursor(cursorAt(position)); }

    QString text(int start, int end) const override {
        QTextCursor cursor = cursorAt(start);
        cursor.setPosition(clamped(end), QTextCursor::KeepAnchor);
        QString text = cursor.selectedText();
        // A paragraph's end reads as a line's end, one character for one.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }
    int characterCount() const override {
        QTextCursor cursor(browser()->document());
        cursor.movePosition(QTextCursor::End);
        return cursor.position();
    }
    QRect characterRect(int offset) const override {
        const QRect at = browser()->cursorRect(cursorAt(offset));
        return {browser()->viewport()->mapToGlobal(at.topLeft()), at.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint at = browser()->viewport()->mapFromGlobal(point);
        return browser()->viewport()->rect().contains(at)
                   ? browser()->cursorForPosition(at).position()
                   : -1;
    }
    void scrollToSubstring(int start, int end) override {
        setSelection(0, start, end);
        browser()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset;
        return {};
    }

private:
    QTextBrowser* browser() const { return static_cast<QTextBrowser*>(widget()); }
    int clamped(int position) const { return std::clamp(position, 0, characterCount()); }
    QTextCursor cursorAt(int position) const {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(clamped(position));
        return cursor;
    }
};

const char* const helpTextName = "helpText";

int coveredArea(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : both.width() * both.height();
}

} // namespace

QAccessibleInterface* helpTextAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QTextBrowser") || object->objectName() != helpTextName) {
        return nullptr;
    }
    return new HelpTextAccessible(static_cast<QTextBrowser*>(object));
}

QPoint helpPlacement(const QRect& asking, const QSize& help, const QRect& screen) {
    const auto clampX = [&](int x) {
        return std::clamp(x, screen.left(),
                          std::max(screen.left(), screen.right() + 1 - help.width()));
    };
    const auto clampY = [&](int y) {
        return std::clamp(y, screen.top(),
                          std::max(screen.top(), screen.bottom() + 1 - help.height()));
    };
    const QPoint sides[] = {
        {asking.right() + 1, clampY(asking.top())},
        {asking.left() - help.width(), clampY(asking.top())},
        {clampX(asking.left()), asking.bottom() + 1},
        {clampX(asking.left()), asking.top() - help.height()},
    };
    for (const QPoint& at : sides) {
        if (screen.contains(QRect(at, help))) {
            return at;
        }
    }
    // No side has room: each side pushed onto the screen, and the screen's corners; the one
    // that covers the least wins, the first of equals.
    const QPoint candidates[] = {
        {clampX(sides[0].x()), sides[0].y()},
        {clampX(sides[1].x()), sides[1].y()},
        {sides[2].x(), clampY(sides[2].y())},
        {sides[3].x(), clampY(sides[3].y())},
        {clampX(screen.right()), clampY(screen.top())},
        {clampX(screen.left()), clampY(screen.top())},
        {clampX(screen.right()), clampY(screen.bottom())},
        {clampX(screen.left()), clampY(screen.bottom())},
    };
    QPoint best = candidates[0];
    for (const QPoint& at : candidates) {
        if (coveredArea(QRect(at, help), asking) < coveredArea(QRect(best, help), asking)) {
            best = at;
        }
    }
    return best;
}

HelpWindow::HelpWindow(HelpFile file, const QString& title, QWidget* owner)
    : HelpWindow([file = std::move(file)] { return file; }, title, owner) {}

HelpWindow::HelpWindow(std::function<HelpFile()> load, const QString& title, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , load_(std::move(load)) {
    setWindowTitle(title);
    resize(480, 360);
    // F1 reaches whichever widget has the keyboard, an open menu included: only the application
    // sees every one of them first.
    qApp->installEventFilter(this);
}

// A rich-text browser is costly to build and most starts ask for no help: it is made for the
// first panel shown.
QTextBrowser* HelpWindow::browser() {
    if (browser_ == nullptr) {
        browser_ = new HelpText(this);
        browser_->setObjectName(helpTextName);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
        browser_->setOpenLinks(false);
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (url.scheme() == "panel") {
                showPanel(url.path().toInt());
            }
        });
    }
    return browser_;
}

const HelpFile& HelpWindow::file() const {
    if (!file_) {
        file_ = load_();
        load_ = nullptr;
    }
    return *file_;
}

bool HelpWindow::showPanel(int number) {
    return display(file().panel(number), QString("Help panel %1 is missing.").arg(number));
}

bool HelpWindow::showPanelNamed(std::string_view name) {
    return display(file().panelNamed(name),
                   QString("Help panel %1 is missing.")
                       .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
}

bool HelpWindow::showContents() {
    return display(file().contents(), "The help contents are missing.");
}

void HelpWindow::setHelpTable(const ResourceLibrary& module, int tableId) {
    module_ = &module;
    table_ = module.helpTable(tableId);
}

void HelpWindow::associate(QWidget* window, int windowId) {
    setWindowId(window, windowId);
    windows_[window] = windowId;
    connect(window, &QObject::destroyed, this, [this](QObject* gone) { windows_.erase(gone); });
}

std::pair<const QWidget*, const ResHelpWindow*> HelpWindow::rowOf(const QWidget* widget) const {
    if (widget == nullptr) {
        return {nullptr, nullptr};
    }
    const QWidget* window = widget->window();
    const auto associated = windows_.find(window);
    if (associated == windows_.end()) {
        return {nullptr, nullptr};
    }
    for (const ResHelpWindow& row : table_) {
        if (row.window == associated->second) {
            return {window, &row};
        }
    }
    return {nullptr, nullptr};
}

int HelpWindow::panelOfControl(const QWidget* control, const QWidget* window,
                               std::span<const ResHelpItem> subtable) const {
    for (const QWidget* w = control; w != nullptr; w = w->parentWidget()) {
        if (const int panel = helpPanel(subtable, windowId(w))) {
            return panel;
        }
        if (w == window) {
            break;
        }
    }
    return 0;
}

int HelpWindow::helpPanelFor(const QWidget* widget) const {
    if (widget == nullptr) {
        return 0;
    }
    const int menuItem = highlightedMenuItem(widget);
    const auto [window, row] = rowOf(menuItem != 0 ? windowOfMenu(widget) : widget);
    if (row == nullptr) {
        return 0;
    }
    const auto subtable = module_->helpSubtable(row->subtable);
    const int panel =
        menuItem != 0 ? helpPanel(subtable, menuItem) : panelOfControl(widget, window, subtable);
    return panel != 0 ? panel : row->extendedPanel;
}

int HelpWindow::extendedPanelFor(const QWidget* widget) const {
    const ResHelpWindow* row = rowOf(widget).second;
    return row != nullptr ? row->extendedPanel : 0;
}

bool HelpWindow::helpRequest(const QWidget* widget) {
    const int panel = helpPanelFor(widget);
    if (panel == 0) {
        return false;
    }
    // An open menu holds the keyboard and the mouse: the help window could not be used.
    for (int open = 0; open < 8 && QApplication::activePopupWidget() != nullptr; ++open) {
        QApplication::activePopupWidget()->close();
    }
    asking_ = widget->window();
    showPanel(panel);
    return true;
}

bool HelpWindow::systemCommand(const QWidget* window, int id) {
    if (id != helpExtendedCommand) {
        return false;
    }
    if (const int panel = extendedPanelFor(window)) {
        asking_ = window->window();
        showPanel(panel);
    }
    return true;
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // Widgets first: the events of other objects include those that worker threads post, which
    // Qt hands over without an ordering that ThreadSanitizer sees.
    if (!watched->isWidgetType() || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) {
        return false;
    }
    return helpRequest(static_cast<QWidget*>(watched));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool HelpWindow::display(const HelpPanel* panel, const QString& missing) {
    if (panel != nullptr) {
        const QString title = QString::fromUtf8(panel->title);
        browser()->setHtml(
            QString("<h2>%1</h2>%2").arg(title.toHtmlEscaped(), QString::fromUtf8(panel->body)));
        // A screen reader calls the text by the panel it shows.
        browser()->setAccessibleName(title);
    } else {
        browser()->setAccessibleName(windowTitle());
        QString text = missing;
        if (!file().ok()) {
            text += "\n" + QString::fromUtf8(file().error());
        }
        browser()->setPlainText(text);
    }
    placeBesideAskingWindow();
    show();
    raise();
    return panel != nullptr;
}

// The window that asks is the one F1 or the extended help came from, else the active one, as a
// Help button or menu item of it is clicked, else the owner.
void HelpWindow::placeBesideAskingWindow() {
    const QWidget* active = QApplication::activeWindow();
    const QWidget* asking = asking_ != nullptr                    ? asking_.data()
                            : active != nullptr && active != this ? active
                                                                  : parentWidget();
    asking_ = nullptr;
    if (asking == nullptr || !asking->isVisible()) {
        return;
    }
    const QRect askingFrame = asking->frameGeometry();
    if (isVisible() && !frameGeometry().intersects(askingFrame)) {
        return; // where the user left it, clear of the window
    }
    const QScreen* screen = asking->screen();
    if (screen == nullptr) {
        return;
    }
    // Before the first show the frame is not known yet: the asking window's tells its size.
    const QSize frameExtra =
        isVisible() ? frameGeometry().size() - size() : askingFrame.size() - asking->size();
    // A window's move places its frame.
    move(helpPlacement(askingFrame, size() + frameExtra, screen->availableGeometry()));
}
