#include "main_window_view.h"

#include "cp850.h"
#include "gui_link.h"
#include "list_box.h"
#include "menu_bar.h"
#include "message_box.h"
#include "phone_window.h"

#include <QLabel>
#include <QTimer>

namespace {
// How long a batch gathers lines before it goes into the list.
constexpr int batchMilliseconds = 10;
} // namespace

MainWindowView::MainWindowView(APhoneWindow& window, std::shared_ptr<GuiLink> link)
    : window_(&window)
    , link_(std::move(link))
    , batch_(std::make_shared<Batch>())
    , nextIndex_(window.pListBox->count()) {}

void MainWindowView::insertBatch(APhoneWindow* window, Batch& batch) {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(batch.mutex);
        lines.swap(batch.lines);
        batch.insertionDue = false;
    }
    window->pListBox->append(std::move(lines));
}

void MainWindowView::setInfoText(int stringId) {
    link_->call([w = window_, batch = batch_, stringId] {
        insertBatch(w, *batch);
        w->setInfoText(stringId);
    });
}

void MainWindowView::setStatusText(const std::string& text) {
    link_->call([w = window_, batch = batch_, text] {
        insertBatch(w, *batch);
        w->pStatusText->setText(fromCp850(text));
    });
}

int MainWindowView::appendLine(const std::string& line) {
    bool schedule = false;
    {
        std::lock_guard lock(batch_->mutex);
        batch_->lines.push_back(line);
        schedule = !batch_->insertionDue;
        batch_->insertionDue = true;
    }
    if (schedule) {
        link_->post([w = window_, batch = batch_] {
            // The window is the timer's context: a window that goes takes the timer with it.
            QTimer::singleShot(batchMilliseconds, w, [w, batch] { insertBatch(w, *batch); });
        });
    }
    return nextIndex_++;
}

void MainWindowView::selectLine(int index) {
    link_->call([w = window_, batch = batch_, index] {
        insertBatch(w, *batch);
        w->pListBox->select(index);
    });
}

void MainWindowView::enableMenuItem(int commandId) {
    link_->call([w = window_, batch = batch_, commandId] {
        insertBatch(w, *batch);
        w->pMenuBar->enableItem(commandId);
    });
}

void MainWindowView::setLoaded() {
    link_->call([w = window_, batch = batch_] {
        insertBatch(w, *batch);
        w->bLoaded = 1;
    });
}

void MainWindowView::showRecordMessage(const std::string& dateText) {
    // The days before the record are in the list while the box is up. The box is owned by the
    // window; if the window goes while the box is up, the box goes with it and the answer (which
    // is not used) is lost.
    link_->ask([w = window_, batch = batch_, dateText] {
        insertBatch(w, *batch);
        return ::showMessageBox(w, QString(), fromCp850(dateText), 3);
    });
}
