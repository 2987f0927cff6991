#pragma once
// The main window as the evaluation sees it from the read thread. The day lines go into the main
// list through a ListFeed (batched); every other operation is gathered in the same feed, after
// the lines before it, and handed over with them: "Reading input File..." posted at the start,
// the end of the read (totals line, info text, selection of the last line, loaded flag, menu
// items) as one task that the read waits for. Once the window is gone its link is revoked and the
// operations do nothing.

#include "list_feed.h"
#include "view.h"

#include <memory>
#include <string>

class APhoneWindow;
class GuiLink;

class MainWindowView : public EvaluationView {
public:
    // On the GUI thread, when the read is started.
    MainWindowView(APhoneWindow& window, std::shared_ptr<GuiLink> link);

    void setInfoText(int stringId) override;
    void setStatusText(const std::string& text) override;
    int appendLine(std::string line) override;
    void selectLine(int index) override;
    void enableMenuItem(int commandId) override;
    void setLoaded() override;
    void showRecordMessage(const std::string& dateText) override;
    void post() override;
    void settle() override;

private:
    APhoneWindow* window_; // used on the GUI thread only, inside the feed's operations
    ListFeed feed_;
};
