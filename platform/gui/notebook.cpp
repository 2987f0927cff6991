#include "notebook.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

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

    QSize majorSize{80, 30};
    QSize minorSize{80, 25};
    Qt::Alignment textAlignment = Qt::AlignCenter;

protected:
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
};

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
    top_ = page;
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
