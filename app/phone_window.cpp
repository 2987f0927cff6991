#include "phone_window.h"

#include "accelerators.h"
#include "application.h"
#include "beep.h"
#include "command_line.h"
#include "cp850.h"
#include "defaults.h"
#include "details_window.h"
#include "gui_link.h"
#include "help_window.h"
#include "icon_image.h"
#include "list_box.h"
#include "log_access.h"
#include "main_window_view.h"
#include "menu_bar.h"
#include "message_box.h"
#include "read_file.h"
#include "settings_window.h"
#include "spooler.h"
#include "window_id.h"
#include "worker_threads.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The lists hold fixed-column lines: the system's fixed-pitch font at 10 points.
QFont listFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    return font;
}

QLabel* plainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame* separatorLine(QFrame::Shape shape) {
    auto* line = new QFrame;
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    return line;
}

// Keeps the call-type label over the place kept for it at the right end of the menu bar. The
// label is a child of the frame, not of the bar: a screen reader reads a menu bar's items only,
// and so would never reach a label inside it.
class LabelOverPlace : public QObject {
public:
    LabelOverPlace(QWidget* label, QWidget* place)
        : QObject(label)
        , label_(label)
        , place_(place) {
        place->installEventFilter(this);
        place->parentWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
            event->type() == QEvent::Show) {
            const QRect over(place_->mapTo(label_->parentWidget(), QPoint(0, 0)), place_->size());
            if (label_->geometry() != over) {
                label_->setGeometry(over);
            }
            label_->raise();
        }
        return false;
    }

private:
    QWidget* label_;
    QWidget* place_;
};

// Keeps a menu bar's corner widget as high as the bar, from its top: the bar itself gives it only
// the height it asks for.
class FullHeightCorner : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            auto* corner = static_cast<QWidget*>(watched);
            const QWidget* bar = corner->parentWidget();
            const QRect full(bar->width() - corner->width(), 0, corner->width(), bar->height());
            if (corner->geometry() != full) {
                corner->setGeometry(full);
            }
        }
        return false;
    }
};

} // namespace

APhoneWindow::APhoneWindow(unsigned long id)
    : link_(GuiLink::create())
    , uTiWork(std::make_shared<WorkTable>()) {
    const ResourceLibrary& resources = application::userResourceLibrary();
    const int frameId = static_cast<int>(id);
    setWindowId(this, frameId);
    setWindowTitle(fromCp850(getDLLStrings(frameId)));
    if (const ResIcon* icon = resources.icon(frameId)) {
        setWindowIcon(iconOf(*icon));
    }
    installAccelerators(this, resources.accelerators(frameId),
                        [this](int command) { acceleratorCommand(command); });

    getStrings();
    // Before any control exists: its wrong-profile box may come before the window shows.
    setupDefaults();

    auto* frame = new QWidget(this);
    frameLayout_ = new QGridLayout(frame);
    frameLayout_->setContentsMargins(0, 0, 0, 0);
    frameLayout_->setSpacing(0);
    setCentralWidget(frame);

    setupStatusArea();
    setupInfoArea();
    setupMenuBar();
    setupClient();
    setupHelp();

    resize(536, 300);
    openStartupLog();
    // The keyboard reaches the list from the start: Up, Down and Enter need no click first.
    pListBox->setFocus();
    show();
}

APhoneWindow::~APhoneWindow() {
    // First of all: a read still running must not reach the controls that go now.
    link_->revoke();
    delete hwnDetails; // its thread's link goes with it
    // The settings windows go while this window can still take their notice as their owner.
    qDeleteAll(findChildren<ASettingsWindow*>(Qt::FindDirectChildrenOnly));
    if (hwnHelp == pHelpWindow) {
        hwnHelp = nullptr;
    }
}

bool APhoneWindow::setupStatusArea() {
    pStatusCanvas = new QWidget;
    auto* layout = new QHBoxLayout(pStatusCanvas);
    layout->setContentsMargins(0, 0, 0, 0);
    pStatusText = plainLabel(pStatusCanvas);
    // The totals line has the columns of the day lines.
    pStatusText->setFont(listFont());
    pStatusText->setText(fromCp850(getDLLStrings(idsOpenCisFile)));
    layout->addWidget(pStatusText);
    pStatusCanvas->setFixedHeight(QFontMetrics(pStatusText->font()).height());
    frameLayout_->addWidget(pStatusCanvas, 0, 0);
    addSeparator(1);
    return true;
}

bool APhoneWindow::setupInfoArea() {
    pInfoArea = plainLabel(nullptr);
    setInfoText(idsCloseAltF4);
    pInfoArea->setFixedHeight(QFontMetrics(pInfoArea->font()).height());
    frameLayout_->addWidget(pInfoArea, 4, 0);
    addSeparator(3);

    callTypeExtension_ = new QWidget(this);
    auto* layout = new QHBoxLayout(callTypeExtension_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(separatorLine(QFrame::VLine));
    callTypePlace_ = new QWidget(callTypeExtension_);
    callTypePlace_->setFixedWidth(80);
    layout->addWidget(callTypePlace_);
    pCallType = plainLabel(this);
    pCallType->setText(fromCp850(getDLLStrings(idsLongDist + static_cast<int>(uCall.load()))));
    pCallType->setAlignment(Qt::AlignCenter);
    pCallType->setFixedWidth(80);
    QPalette palette = pCallType->palette();
    palette.setColor(QPalette::Window, QColor(204, 204, 204)); // the window system's pale gray
    pCallType->setPalette(palette);
    // Its own role: a child of the menu bar would otherwise be filled with the bar's colour.
    pCallType->setBackgroundRole(QPalette::Window);
    pCallType->setAutoFillBackground(true);
    new LabelOverPlace(pCallType, callTypePlace_);
    placeCallTypeLabel();
    return true;
}

bool APhoneWindow::setupMenuBar() {
    pMenuBar = new MenuBar(application::userResourceLibrary().menu(idMainWindow), this);
    setMenuBar(pMenuBar);
    pMenuBar->disableItem(idCloseDetails);
    pMenuBar->disableItem(idPrint);
    pMenuBar->disableItem(idPrintDetails);
    connect(pMenuBar, &MenuBar::command, this, [this](int id) { command(id); });
    placeCallTypeLabel();
    return true;
}

bool APhoneWindow::setupClient() {
    pClientCanvas = new QWidget;
    auto* layout = new QVBoxLayout(pClientCanvas);
    layout->setContentsMargins(0, 0, 0, 0);
    pListBox = new ListBox(pClientCanvas);
    pListBox->setFont(listFont());
    pListBox->setFocusPolicy(Qt::StrongFocus);
    // The list has no column heads of its own: a screen reader calls it by the window's title.
    pListBox->setAccessibleName(windowTitle());
    connect(pListBox, &ListBox::entered, this, [this] { enter(idMainList); });
    layout->addWidget(pListBox);
    // The frame given the input focus passes it to its client, and the client to its one
    // tab-stop control: Enter works on the list as soon as a log is read.
    pClientCanvas->setFocusProxy(pListBox);
    setFocusProxy(pClientCanvas);
    // The totals line's columns stand under those of the day lines.
    pStatusText->setContentsMargins(pListBox->textIndent(), 0, 0, 0);
    frameLayout_->addWidget(pClientCanvas, 2, 0);
    frameLayout_->setRowStretch(2, 1);
    return true;
}

bool APhoneWindow::setupHelp() {
    pHelpWindow =
        new HelpWindow([file = getDLLStrings(idsHelpFile)] { return HelpFile::open(file); },
                       fromCp850(getDLLStrings(idsHelpTitle)), this);
    pHelpWindow->setHelpTable(application::userResourceLibrary(), idHelpTable);
    hwnHelp = pHelpWindow;
    pHelpWindow->associate(this, windowId(this));
    // "Help on Topics" is the help's, not a command of this window.
    connect(pMenuBar, &MenuBar::systemCommand, pHelpWindow, [this](int id) {
        QWidget* active = QApplication::activeWindow();
        pHelpWindow->systemCommand(active != nullptr ? active : this, id);
    });
    return true;
}

void APhoneWindow::addSeparator(int row) {
    frameLayout_->addWidget(separatorLine(QFrame::HLine), row, 0);
}

// The label sits at the right end of the menu bar; whichever of the two is built last puts it
// there.
void APhoneWindow::placeCallTypeLabel() {
    if (pMenuBar != nullptr && callTypeExtension_ != nullptr) {
        pMenuBar->setCornerWidget(callTypeExtension_, Qt::TopRightCorner);
        callTypeExtension_->installEventFilter(new FullHeightCorner(callTypeExtension_));
    }
}

void APhoneWindow::openStartupLog() {
    if (cArg <= 1) {
        return;
    }
    isFileName = logFileName(application::argument(cArg - 1));
    if (!canOpenLog(isFileName)) {
        return; // no message: the window is as after a start without a log
    }
    pMenuBar->disableItem(idOpen);
    pMenuBar->disableItem(idNew);
    runReadThread();
}

void APhoneWindow::closeEvent(QCloseEvent* event) {
    systemCommand(scClose, this);
    QMainWindow::closeEvent(event);
}

void APhoneWindow::runReadThread() {
    uTiWork = std::make_shared<WorkTable>();
    ReadRun run{isFileName, columnLabels(), uTiWork,
                std::make_shared<MainWindowView>(*this, link_)};
    if (!startWorker([run = std::move(run)] { readFile(run); })) {
        // No read will end and enable them again.
        pMenuBar->enableItem(idOpen);
        pMenuBar->enableItem(idNew);
    }
}

void APhoneWindow::readFile(const ReadRun& run) {
    ::readFile(run.fileName, run.labels, run.table->bands, *run.view);
}

// A key of the accelerator table whose menu item is disabled sends nothing, as the menu would.
void APhoneWindow::acceleratorCommand(int id) {
    if (pMenuBar != nullptr && pMenuBar->item(id) != nullptr && !pMenuBar->isItemEnabled(id)) {
        return;
    }
    command(id);
}

void APhoneWindow::getStrings() {
    isCalls = getDLLStrings(idsCalls);
    isMin = getDLLStrings(idsMin);
    isSec = getDLLStrings(idsSec);
    isUnits = getDLLStrings(idsUnits);
    isDetails = getDLLStrings(idsDetails);
    isConnect = getDLLStrings(idsConnect);
}

std::string APhoneWindow::getDLLStrings(int id) const {
    return application::userResourceLibrary().text(id);
}

int APhoneWindow::showMessageBox(const std::string& title, int id, int severity) {
    const std::string message = getDLLStrings(id);
    messageBeep();
    return ::showMessageBox(this, fromCp850(title), fromCp850(message), severity);
}

void APhoneWindow::setInfoText(int stringId) {
    pInfoArea->setText(fromCp850(getDLLStrings(stringId)));
}

int APhoneWindow::showProfileError(const std::string& title, const std::string& text,
                                   bool recoverable) {
    return showProfileErrorBox(this, fromCp850(title), fromCp850(text), recoverable);
}

int APhoneWindow::showMessageBoxAdding(const std::string& title, int id, int severity,
                                       const std::string& addition) {
    const std::string message = getDLLStrings(id) + "\n\n" + addition;
    messageBeep();
    return ::showMessageBox(this, fromCp850(title), fromCp850(message), severity);
}

int APhoneWindow::askYesNo(const std::string& title, const std::string& text) {
    return showStyledBox(this, fromCp850(title), fromCp850(text),
                         {QMessageBox::Warning, {BoxButton::yes, BoxButton::no}});
}

void APhoneWindow::setPDefaults(int type) {
    ::setPDefaults(type, *this);
}

void APhoneWindow::setupDefaults() {
    ::setupDefaults(*this);
}

int APhoneWindow::testProfile() {
    return ::testProfile(*this);
}

int APhoneWindow::readProfile(int type) {
    return ::readProfile(type, *this);
}

int APhoneWindow::setAndUpdateProfile(int type) {
    return ::setAndUpdateProfile(type, *this);
}

ColumnLabels APhoneWindow::columnLabels() const {
    return {isCalls, isMin, isSec, isUnits};
}
