#include "about_window.h"

#include "application.h"
#include "icon_image.h"
#include "phone_window.h"
#include "resources.h"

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

bool APhoneWindow::showAbout() {
    auto* about = new AboutWindow(idAboutWindow, this);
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
