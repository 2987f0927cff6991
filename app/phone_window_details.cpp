// The main window's part in its details window: opening it on a day line, closing it, and the
// close requests and Enter that lead there (details_window.h).

#include "phone_window.h"

#include "cp850.h"
#include "day_line.h"
#include "details_window.h"
#include "list_box.h"
#include "menu_bar.h"
#include "worker_threads.h"

#include <memory>
#include <utility>

void APhoneWindow::setupDetails(std::string line) {
    isDetTitle = isDetails + DayLineColumns::label.in(line);
    hwnDetails = new DetailsFrame(fromCp850(isDetTitle), *this);
    // On one of the reused workers, never waited for; the job holds the only reference once this
    // returns.
    auto details = std::make_shared<ADetailsFn>(this, std::move(line));
    if (!startWorker([details] { details->run(); })) {
        // No listing will fill the window: it goes before it is shown, as a closed one goes.
        closeDetails(1);
        return;
    }
    hwnDetails->show();
    hwnDetails->activateWindow();
    hwnDetails->list()->setFocus();
}

ListBox* APhoneWindow::pDetailBox() const {
    return hwnDetails != nullptr ? hwnDetails->list() : nullptr;
}

int APhoneWindow::closeDetails(int destroy) {
    if (hwnDetails == nullptr) {
        return 1;
    }
    // First: a details thread still listing writes nothing more, into this list or the next.
    hwnDetails->revoke();
    if (destroy != 0) {
        delete hwnDetails; // with its canvas and list
    }
    // The frame is gone, or goes with its list right after this.
    hwnDetails = nullptr;
    pMenuBar->disableItem(idCloseDetails);
    pMenuBar->disableItem(idPrintDetails);
    setInfoText(idsEnterForDetails);
    update();
    return 1;
}

bool APhoneWindow::enter(int listId) {
    if (listId != idMainList || bLoaded == 0) {
        return false;
    }
    if (hwnDetails != nullptr) {
        closeDetails(1);
    }
    const int selected = pListBox->selectedIndex();
    if (selected >= 0) {
        setupDetails(pListBox->text(selected));
    }
    return true;
}

bool APhoneWindow::systemCommand(int command, const QWidget* window) {
    if (command == scClose && window != nullptr && window == hwnDetails) {
        closeDetails(0);
    } else if (command == scClose && hwnDetails != nullptr) {
        closeDetails(1);
    }
    return false;
}
