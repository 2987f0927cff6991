#include "about_window.h"

#include "application.h"
#include "cascade.h"
#include "icon_image.h"
#include "phone_window.h"
#include "resources.h"

#include <QKeyEvent>
#include <QMetaObject>

AboutWindow::AboutWindow(unsigned long id, QWidget* owner)
    : DialogWindow(application::userResourceLibrary(), static_cast<int>(id), owner, Qt::Window) {}

AboutWindow::~AboutWindow() = default;

void AboutWindow::handleCommands() {
    connect(this, &DialogWindow::commandSent, this, [this](int id) { command(id); });
}

bool AboutWindow::command(int id) {
    if (id != idAboutOk) {
        return false;
    }
    // Posted, as the window system's close message is, so that the button's click is done
    // before the box goes; a box already gone drops it.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return true;
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        command(idAboutOk);
        return;
    }
    DialogWindow::keyPressEvent(event);
}

namespace {

// The About box opened last of those still open; none when there is none.
AboutWindow* lastAbout(const QWidget& owner) {
    const auto boxes = owner.findChildren<AboutWindow*>(Qt::FindDirectChildrenOnly);
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
        if ((*box)->isVisible()) {
            return *box;
        }
    }
    return nullptr;
}

} // namespace

bool APhoneWindow::showAbout() {
    AboutWindow* previous = lastAbout(*this);
    auto* about = new AboutWindow(idAboutWindow, this);
    if (previous != nullptr) {
        about->move(cascadedPosition(*previous, *about));
    }
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->handleCommands();
    // The icon control already shows the program icon of the template; the title bar and the
    // window list show it too.
    if (const ResIcon* icon = application::userResourceLibrary().icon(idMainWindow)) {
        about->setWindowIcon(iconOf(*icon));
    }
    about->show();
    return true;
}
