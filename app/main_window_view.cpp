#include "main_window_view.h"

#include "cp850.h"
#include "gui_link.h"
#include "list_box.h"
#include "menu_bar.h"
#include "message_box.h"
#include "phone_window.h"

#include <QLabel>

MainWindowView::MainWindowView(APhoneWindow& window, std::shared_ptr<GuiLink> link)
    : window_(&window)
    , link_(std::move(link))
    , nextIndex_(window.pListBox->count()) {}

void MainWindowView::setInfoText(int stringId) {
    link_->call([w = window_, stringId] { w->setInfoText(stringId); });
}

void MainWindowView::setStatusText(const std::string& text) {
    link_->call([w = window_, text] { w->pStatusText->setText(fromCp850(text)); });
}

int MainWindowView::appendLine(const std::string& line) {
    link_->post([w = window_, line] { w->pListBox->append(line); });
    return nextIndex_++;
}

void MainWindowView::selectLine(int index) {
    link_->call([w = window_, index] { w->pListBox->select(index); });
}

void MainWindowView::enableMenuItem(int commandId) {
    link_->call([w = window_, commandId] { w->pMenuBar->enableItem(commandId); });
}

void MainWindowView::setLoaded() {
    link_->call([w = window_] { w->bLoaded = 1; });
}

void MainWindowView::showRecordMessage(const std::string& dateText) {
    // The box is owned by the window; if the window goes while the box is up, the box goes with
    // it and the answer (which is not used) is lost.
    link_->ask(
        [w = window_, dateText] { return ::showMessageBox(w, QString(), fromCp850(dateText), 3); });
}
