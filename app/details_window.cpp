#include "details_window.h"

#include "accelerators.h"
#include "application.h"
#include "gui_link.h"
#include "help_window.h"
#include "list_box.h"
#include "list_details.h"
#include "menu_bar.h"
#include "phone_window.h"
#include "resources.h"
#include "text.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMetaObject>
#include <QVBoxLayout>

#include <utility>

DetailsFrame::DetailsFrame(const QString& title, APhoneWindow& main)
    : QWidget(nullptr, Qt::Window)
    , main_(&main)
    , link_(GuiLink::create()) {
    setWindowTitle(title);
    setWindowIcon(main.windowIcon());
    setObjectName(QString::number(idDetailsWindow));
    // Closed by the user, the frame goes with its canvas and list.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* canvas = new QWidget(this);
    canvas->setObjectName(QString::number(idDetailsCanvas));
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(canvas);
    auto* canvasLayout = new QVBoxLayout(canvas);
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    list_ = new ListBox(canvas);
    list_->setObjectName(QString::number(idDetailsList));
    list_->setAccessibleName(title);
    canvasLayout->addWidget(list_);

    // The details list takes the main list's font, and the frame its width from that font.
    list_->setFont(main.pListBox->font());
    resize(51 * QFontMetrics(list_->font()).averageCharWidth(), 200);

    // Help in this frame comes from its own row of the help table: F1 gives panel 800.
    if (main.pHelpWindow != nullptr) {
        main.pHelpWindow->associate(this, idDetailsWindow);
    }
    // The main window's keys (F3) are its commands here too. Posted: a command may destroy this
    // frame, which must not happen inside its own key handling.
    installAccelerators(this, application::userResourceLibrary().accelerators(idMainWindow),
                        [main = main_](int id) {
                            QMetaObject::invokeMethod(
                                main, [main, id] { main->acceleratorCommand(id); },
                                Qt::QueuedConnection);
                        });
    connect(list_, &ListBox::entered, main_, [main = main_] { main->enter(idDetailsList); });
}

DetailsFrame::~DetailsFrame() {
    revoke();
}

void DetailsFrame::revoke() {
    link_->revoke();
}

void DetailsFrame::closeEvent(QCloseEvent* event) {
    main_->systemCommand(scClose, this);
    event->accept();
}

DetailsListView::DetailsListView(APhoneWindow& main, const DetailsFrame& frame)
    : main_(&main)
    , feed_(frame.link(), *frame.list()) {}

void DetailsListView::setInfoText(int stringId) {
    feed_.later([w = main_, stringId] { w->setInfoText(stringId); });
}

int DetailsListView::appendEntry(std::string entry) {
    return feed_.append(std::move(entry));
}

void DetailsListView::removeEntry(int index) {
    feed_.remove(index);
}

void DetailsListView::insertEntry(int index, const std::string& entry) {
    feed_.insert(index, entry);
}

void DetailsListView::enableMenuItem(int commandId) {
    feed_.later([w = main_, commandId] { w->pMenuBar->enableItem(commandId); });
}

void DetailsListView::refresh() {
    feed_.later([w = main_] { w->update(); });
}

void DetailsListView::post() {
    feed_.post();
}

void DetailsListView::settle() {
    feed_.call([] {});
}

ADetailsFn::ADetailsFn(APhoneWindow* pPhoneWin, std::string line)
    : pView(std::make_shared<DetailsListView>(*pPhoneWin, *pPhoneWin->hwnDetails))
    , isLine(std::move(line))
    , fileName_(pPhoneWin->isFileName)
    , isSec_(pPhoneWin->isSec)
    , isConnect_(pPhoneWin->isConnect) {}

void ADetailsFn::run() {
    ::listDetails(isLine, fileName_, isSec_, isConnect_, *pView);
}
