#include "main_window_view.h"

#include "cp850.h"
#include "list_box.h"
#include "menu_bar.h"
#include "message_box.h"
#include "phone_window.h"

#include <QLabel>

#include <utility>

MainWindowView::MainWindowView(APhoneWindow& window, std::shared_ptr<GuiLink> link)
    : window_(&window)
    , feed_(std::move(link), *window.pListBox) {}

void MainWindowView::setInfoText(int stringId) {
    feed_.later([w = window_, stringId] { w->setInfoText(stringId); });
}

void MainWindowView::setStatusText(const std::string& text) {
    feed_.later([w = window_, text] { w->pStatusText->setText(fromCp850(text)); });
}

int MainWindowView::appendLine(std::string line) {
    return feed_.append(std::move(line));
}

void MainWindowView::selectLine(int index) {
    feed_.later([w = window_, index] { w->pListBox->select(index); });
}

void MainWindowView::enableMenuItem(int commandId) {
    feed_.later([w = window_, commandId] { w->pMenuBar->enableItem(commandId); });
}

void MainWindowView::setLoaded() {
    feed_.later([w = window_] { w->bLoaded = 1; });
}

void MainWindowView::post() {
    feed_.post();
}

void MainWindowView::settle() {
    feed_.call([] {});
}

void MainWindowView::showRecordMessage(const std::string& dateText) {
    // The days before the record are in the list while the box is up. The box is owned by the
    // window; if the window goes while the box is up, the box goes with it and the answer (which
    // is not used) is lost.
    feed_.ask(
        [w = window_, dateText] { return ::showMessageBox(w, QString(), fromCp850(dateText), 3); });
}
