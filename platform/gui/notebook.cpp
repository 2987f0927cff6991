#include "notebook.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

// The tab bar of a notebook: one tab a page, the page's handle as the tab's data. It keeps the
// bar's keyboard, mouse and accessibility, and draws the texts level rather than turned, major
// tabs in bold and in their own size.
class NotebookTabBar : public QTabBar {
public:
    explicit NotebookTabBar(QWidget* parent)
        : QTabBar(parent) {
        setShape(QTabBar::RoundedEast);
        setDrawBase(false);
        setExpanding(false);
        setElideMode(Qt::ElideRight);
        // Every tab stays in sight: a notebook's tabs are never scrolled away.
        setUsesScrollButtons(false);
    }

    bool isMajor(int index) const { return tabData(index).toList().value(1).toBool(); }

    // The tab sizes are read when the bar lays its tabs out, which a style change makes it do.
    void relayout() {
        QEvent change(QEvent::StyleChange);
        changeEvent(&change);
        updateGeometry();
        update();
    }

    // The tab bar tells the new tab's selection itself; the tab `left` that left the top (-1 for
    // none), and the row's name, which is the page's on top, are told here.
    void tellTurn(int left) {
        if (!QAccessible::isActive()) {
            return;
        }
        if (left >= 0) {
            QAccessibleEvent deselected(this, QAccessible::SelectionRemove);
            deselected.setChild(left);
            QAccessible::updateAccessibility(&deselected);
        }
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }

    QSize majorSize{80, 30};
    QSize minorSize{80, 25};
    Qt::Alignment textAlignment = Qt::AlignCenter;

protected:
    // The tab on top is focused while the row has the focus, and only then.
    void focusInEvent(QFocusEvent* event) override {
        QTabBar::focusInEvent(event);
        tellFocusOfTop();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QTabBar::focusOutEvent(event);
        tellFocusOfTop();
    }

    // The tabs stand one above the other: Up and Down move between them, as Left and Right do.
    void keyPressEvent(QKeyEvent* event) override {
        const int step = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
        if (step == 0) {
            QTabBar::keyPressEvent(event);
            return;
        }
        const int index = currentIndex() + step;
        if (index >= 0 && index < count()) {
            setCurrentIndex(index);
        }
    }

    QSize tabSizeHint(int index) const override { return isMajor(index) ? majorSize : minorSize; }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            option.text.clear();
            painter.drawControl(QStyle::CE_TabBarTabShape, option);
            QFont font = painter.font();
            font.setBold(isMajor(i));
            painter.setFont(font);
            painter.setPen(palette().color(QPalette::WindowText));
            const QRect text = tabRect(i).adjusted(4, 0, -4, 0);
            painter.drawText(
                text, static_cast<int>(textAlignment),
                painter.fontMetrics().elidedText(tabText(i), Qt::ElideRight, text.width()));
        }
    }

private:
    void tellFocusOfTop() {
        if (!QAccessible::isActive() || currentIndex() < 0) {
            return;
        }
        QAccessible::State focused;
        focused.focused = true;
        QAccessibleStateChangeEvent change(this, focused);
        change.setChild(currentIndex());
        QAccessible::updateAccessibility(&change);
    }
};

namespace {

// One tab of a notebook's tab row, for screen readers: a page tab named by its text, selected
// while its page is on top, focused only while the row also has the focus.
class NotebookTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    NotebookTabAccessible(NotebookTabBar* bar, int index)
        : bar_(bar)
        , index_(index) {}

    int index() const { return index_; }

    bool isValid() const override { return bar_ != nullptr && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return bar_ != nullptr ? bar_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name) {
            return {};
        }
        const QString name = bar_->accessibleTabName(index_);
        return name.isEmpty() ? bar_->tabText(index_) : name;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool top = index_ == bar_->currentIndex();
        state.selectable = true;
        state.focusable = true;
        state.selected = top;
        state.focused = top && bar_->hasFocus();
        state.invisible = !bar_->isVisible();
        state.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
        return state;
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect tab = bar_->tabRect(index_);
        return {bar_->mapToGlobal(tab.topLeft()), tab.size()};
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    // Pressing a tab turns to its page, as a click does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (isValid() && action == pressAction()) {
            bar_->setCurrentIndex(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<NotebookTabBar> bar_;
    int index_;
};

// A notebook's tab row, for screen readers: a page tab list of its tabs only (the bar's scroll
// buttons are never shown), named by the page on top. Qt's own tab bar interface tells the tab
// on top as focused, also while a field has the focus, and never as selected.
class NotebookTabsAccessible : public QAccessibleWidget {
public:
    explicit NotebookTabsAccessible(NotebookTabBar* bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~NotebookTabsAccessible() override {
        for (const auto& [index, id] : tabs_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= bar()->count()) {
            return nullptr;
        }
        const auto known = tabs_.find(index);
        if (known != tabs_.end()) {
            return QAccessible::accessibleInterface(known->second);
        }
        auto* tab = new NotebookTabAccessible(bar(), index);
        tabs_[index] = QAccessible::registerAccessibleInterface(tab);
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : tabs_) {
            if (QAccessible::accessibleInterface(id) == child) {
                return index;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = bar()->mapFromGlobal(QPoint(x, y));
        const int index = bar()->tabAt(at);
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
    }
    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty() || bar()->currentIndex() < 0) {
            return own;
        }
        return child(bar()->currentIndex())->text(QAccessible::Name);
    }

private:
    NotebookTabBar* bar() const { return static_cast<NotebookTabBar*>(widget()); }

    mutable std::map<int, QAccessible::Id> tabs_;
};

// The status line under the pages: a status bar named by what it says, which screen readers
// announce as it changes. A plain label's changing text is read by nobody.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(QLabel* line)
        : QAccessibleWidget(line, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

QAccessibleInterface* notebookAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("QTabBar")) {
        auto* bar = dynamic_cast<NotebookTabBar*>(object);
        return bar != nullptr ? new NotebookTabsAccessible(bar) : nullptr;
    }
    if (className == QLatin1String("QLabel")) {
        auto* notebook = qobject_cast<Notebook*>(object->parent());
        if (notebook != nullptr && notebook->statusLine() == object) {
            return new StatusLineAccessible(notebook->statusLine());
        }
    }
    return nullptr;
}

Notebook::Notebook(QWidget* parent)
    : QWidget(parent)
    , tabBar_(new NotebookTabBar(this))
    , stack_(new QStackedWidget(this))
    , statusLine_(new QLabel(this))
    , backButton_(new QToolButton(this))
    , forwardButton_(new QToolButton(this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    stack_->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(stack_, 0, 0);
    auto* tabColumn = new QVBoxLayout;
    tabColumn->setContentsMargins(0, 0, 0, 0);
    tabColumn->addWidget(tabBar_);
    tabColumn->addStretch(1);
    layout->addLayout(tabColumn, 0, 1);

    statusLine_->setTextFormat(Qt::PlainText);
    statusLine_->setAlignment(Qt::AlignCenter);
    statusLine_->hide();
    layout->addWidget(statusLine_, 1, 0);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    backButton_->setArrowType(Qt::LeftArrow);
    backButton_->setAccessibleName(tr("Previous page"));
    forwardButton_->setArrowType(Qt::RightArrow);
    forwardButton_->setAccessibleName(tr("Next page"));
    for (QToolButton* button : {backButton_, forwardButton_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        buttons->addWidget(button);
    }
    setPageButtonSize({30, 20});
    layout->addLayout(buttons, 1, 1, Qt::AlignRight);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(0, 1);

    connect(tabBar_, &QTabBar::currentChanged, this, &Notebook::tabChanged);
    connect(backButton_, &QToolButton::clicked, this, [this] { turnBy(-1); });
    connect(forwardButton_, &QToolButton::clicked, this, [this] { turnBy(1); });
    // The keys that turn a notebook's pages wherever in the notebook the focus is.
    const auto turnKey = [this](QKeySequence key, int step) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { turnBy(step); });
    };
    turnKey(QKeySequence(Qt::ALT | Qt::Key_PageUp), -1);
    turnKey(QKeySequence(Qt::ALT | Qt::Key_PageDown), 1);
    setFocusProxy(tabBar_);
}

PageHandle Notebook::addFirstPage(const PageSettings& settings, QWidget* window) {
    return addPage(0, settings, window);
}

PageHandle Notebook::addLastPage(const PageSettings& settings, QWidget* window) {
    return addPage(tabBar_->count(), settings, window);
}

PageHandle Notebook::addPage(int index, const PageSettings& settings, QWidget* window) {
    const PageHandle handle = nextHandle_++;
    pages_[handle] = {settings, window, {}};
    if (stack_->indexOf(window) < 0) {
        stack_->addWidget(window);
    }
    const bool major = settings.tab == PageSettings::Tab::Major;
    // The tab bar reports the first tab's arrival itself; the handle must be there by then.
    const QSignalBlocker quiet(tabBar_);
    const int at = tabBar_->insertTab(index, settings.tabText);
    tabBar_->setTabData(at, QVariantList{QVariant::fromValue<qulonglong>(handle), major});
    tabBar_->setAccessibleTabName(at, settings.tabText);
    // The bar laid the new tab out before it knew its kind.
    tabBar_->relayout();
    if (top_ == 0) {
        tabBar_->setCurrentIndex(at);
        tabChanged(at);
    }
    updatePageButtons();
    return handle;
}

PageHandle Notebook::handleAt(int index) const {
    if (index < 0 || index >= tabBar_->count()) {
        return 0;
    }
    return static_cast<PageHandle>(tabBar_->tabData(index).toList().value(0).toULongLong());
}

int Notebook::indexOf(PageHandle page) const {
    for (int i = 0; i < tabBar_->count(); ++i) {
        if (handleAt(i) == page) {
            return i;
        }
    }
    return -1;
}

PageHandle Notebook::firstPage() const {
    return handleAt(0);
}

PageHandle Notebook::lastPage() const {
    return handleAt(tabBar_->count() - 1);
}

PageHandle Notebook::topPage() const {
    return top_;
}

std::vector<PageHandle> Notebook::pages() const {
    std::vector<PageHandle> all;
    for (int i = 0; i < tabBar_->count(); ++i) {
        all.push_back(handleAt(i));
    }
    return all;
}

void Notebook::turnToPage(PageHandle page) {
    const int index = indexOf(page);
    if (index >= 0) {
        tabBar_->setCurrentIndex(index);
    }
}

void Notebook::turnBy(int step) {
    const int index = tabBar_->currentIndex() + step;
    if (index >= 0 && index < tabBar_->count()) {
        tabBar_->setCurrentIndex(index);
    }
}

// Tabs inserted before the top page move the bar's index without a turn: only a new handle on
// top is one.
void Notebook::tabChanged(int index) {
    const PageHandle page = handleAt(index);
    if (page == 0 || page == top_) {
        return;
    }
    const int left = indexOf(top_);
    top_ = page;
    tabBar_->tellTurn(left);
    showTopPage();
    emit pageSelected(page);
}

void Notebook::showTopPage() {
    const Page& page = pages_.at(top_);
    stack_->setCurrentWidget(page.window);
    showStatusOf(page);
    updatePageButtons();
}

// A page without a status line of its own shows one while it has something to say.
void Notebook::showStatusOf(const Page& page) {
    const bool shown = page.settings.statusLine || !page.status.trimmed().isEmpty();
    statusLine_->setVisible(shown);
    // A new text is told as the line's name (notebookAccessible).
    statusLine_->setText(shown ? page.status : QString());
}

void Notebook::updatePageButtons() {
    const int index = indexOf(top_);
    backButton_->setEnabled(index > 0);
    forwardButton_->setEnabled(index >= 0 && index + 1 < tabBar_->count());
}

PageSettings Notebook::pageSettings(PageHandle page) const {
    const auto found = pages_.find(page);
    return found == pages_.end() ? PageSettings{} : found->second.settings;
}

QWidget* Notebook::pageWindow(PageHandle page) const {
    const auto found = pages_.find(page);
    return found == pages_.end() ? nullptr : found->second.window;
}

QString Notebook::statusText(PageHandle page) const {
    const auto found = pages_.find(page);
    return found == pages_.end() ? QString() : found->second.status;
}

void Notebook::setStatusText(PageHandle page, const QString& text) {
    const auto found = pages_.find(page);
    if (found == pages_.end()) {
        return;
    }
    found->second.status = text;
    if (page == top_) {
        showStatusOf(found->second);
    }
    emit statusTextSet(page);
}

void Notebook::setMajorTabSize(const QSize& size) {
    tabBar_->majorSize = size;
    tabBar_->relayout();
}

void Notebook::setMinorTabSize(const QSize& size) {
    tabBar_->minorSize = size;
    tabBar_->relayout();
}

void Notebook::setPageButtonSize(const QSize& size) {
    backButton_->setFixedSize(size);
    forwardButton_->setFixedSize(size);
}

void Notebook::setTabTextAlignment(Qt::Alignment alignment) {
    tabBar_->textAlignment = alignment;
    tabBar_->update();
}

QSize Notebook::majorTabSize() const {
    return tabBar_->majorSize;
}

QSize Notebook::minorTabSize() const {
    return tabBar_->minorSize;
}

QSize Notebook::pageButtonSize() const {
    return backButton_->size();
}

QRect Notebook::tabRect(PageHandle page) const {
    const int index = indexOf(page);
    return index < 0 ? QRect() : tabBar_->tabRect(index);
}

QTabBar* Notebook::tabBar() const {
    return tabBar_;
}
