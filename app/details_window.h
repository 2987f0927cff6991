#pragma once
// The details window: the sessions and events of one day of the open log, in a frame of its own
// beside the main window, filled by a details job on one of the reused workers of
// worker_threads.h.
//
//   enter          Enter or a double click on a day line: closeDetails(1) for an open details
//                  window, then setupDetails.
//   setupDetails   builds a DetailsFrame (hwnDetails) with its list, hands an ADetailsFn to an
//                  idle worker of worker_threads.h, never waited for, and shows the frame; when
//                  no worker can start, the frame goes unshown, as closeDetails(1) takes it.
//   details thread listDetails of evaluation/ writes through a DetailsListView: the entries go
//                  into this frame's list through a ListFeed, the info text and menu items into
//                  the main window, all over the frame's own GuiLink.
//   closeDetails   revokes that link first: a details thread still listing then writes into no
//                  list and enables no menu item, and nobody waits for it.
//
// The frame's close button and Alt+F4 reach the main window's systemCommand, which only marks the
// window closed; the frame then closes and deletes itself.

#include "list_feed.h"
#include "view.h"

#include <QWidget>

#include <memory>
#include <string>

class APhoneWindow;
class GuiLink;
class ListBox;

// The window system's close request of a frame.
constexpr int scClose = 32772;

class DetailsFrame : public QWidget {
public:
    // Title, client canvas with the list in the main list's font, 51 average character widths
    // wide and 200 pixels high; F1 gives the window's help panel, the main window's keys work
    // here too. Not yet shown.
    DetailsFrame(const QString& title, APhoneWindow& main);
    ~DetailsFrame() override;

    ListBox* list() const { return list_; }
    // The link of this window's details thread; revoked when the window is closed or goes.
    const std::shared_ptr<GuiLink>& link() const { return link_; }
    void revoke();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    APhoneWindow* main_;
    ListBox* list_;
    std::shared_ptr<GuiLink> link_;
};

// The details list of one details window and the main window's parts that the listing changes,
// as the details thread sees them.
class DetailsListView : public DetailsView {
public:
    // On the GUI thread, while the frame is the current details window.
    DetailsListView(APhoneWindow& main, const DetailsFrame& frame);

    void setInfoText(int stringId) override;
    int appendEntry(std::string entry) override;
    void removeEntry(int index) override;
    void insertEntry(int index, const std::string& entry) override;
    void enableMenuItem(int commandId) override;
    void refresh() override;
    void post() override;
    void settle() override;

private:
    APhoneWindow* main_; // used on the GUI thread only, inside the feed's operations
    ListFeed feed_;
};

// The body of one details thread. It keeps its own copies of what the listing reads of the main
// window (the day line, the log's name, the labels), because the main window may change them, or
// go, while the thread still lists.
class ADetailsFn {
public:
    // On the GUI thread, once setupDetails has made the window's details list.
    ADetailsFn(APhoneWindow* pPhoneWin, std::string line);

    void run();

private:
    std::shared_ptr<DetailsListView> pView; // the main window, as far as this details window goes
    std::string isLine;
    std::string fileName_;
    std::string isSec_;
    std::string isConnect_;
};
