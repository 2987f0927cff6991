#pragma once
// The main window as the evaluation sees it from the read thread. Every operation is carried to
// the GUI thread through the window's GuiLink and acts there in the order issued; once the window
// is gone the link is revoked and the operations do nothing.
//
// An append does not wait: the line joins a batch, and its index is counted here, from the lines
// the list held when the read started (no other code changes the main list while a read runs).
// A batch goes into the list in one insertion a few milliseconds after its first line, so that a
// long log costs the read one wake-up of the GUI thread now and then rather than one a line.
// Every other operation puts the batch into the list first and waits until it has taken effect:
// the selection after the last append, and bLoaded = 1 only once every line is in.

#include "view.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class APhoneWindow;
class GuiLink;

class MainWindowView : public EvaluationView {
public:
    // On the GUI thread, when the read is started.
    MainWindowView(APhoneWindow& window, std::shared_ptr<GuiLink> link);

    void setInfoText(int stringId) override;
    void setStatusText(const std::string& text) override;
    int appendLine(const std::string& line) override;
    void selectLine(int index) override;
    void enableMenuItem(int commandId) override;
    void setLoaded() override;
    void showRecordMessage(const std::string& dateText) override;

private:
    // Lines appended but not yet in the list; shared with the queued insertion.
    struct Batch {
        std::mutex mutex;
        std::vector<std::string> lines;
        bool insertionDue = false; // an insertion is on its way to the GUI thread
    };

    // GUI thread: the batch's lines into the list.
    static void insertBatch(APhoneWindow* window, Batch& batch);

    APhoneWindow* window_; // used on the GUI thread only, inside the link's operations
    std::shared_ptr<GuiLink> link_;
    std::shared_ptr<Batch> batch_;
    int nextIndex_;
};
