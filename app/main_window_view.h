#pragma once
// The main window as the evaluation sees it from the read thread. Every operation is carried to
// the GUI thread through the window's GuiLink and acts there in the order issued; once the window
// is gone the link is revoked and the operations do nothing.
//
// An append does not wait: it is queued behind what was issued before and its index is counted
// here, from the lines the list held when the read started (no other code changes the main list
// while a read runs). Every other operation waits until it has taken effect, so the appends
// before it are in the list by then: the selection after the last append, and bLoaded = 1 only
// once every line is in.

#include "view.h"

#include <memory>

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
    APhoneWindow* window_; // used on the GUI thread only, inside the link's operations
    std::shared_ptr<GuiLink> link_;
    int nextIndex_;
};
