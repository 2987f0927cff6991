#pragma once
// What an evaluation shows, seen from the evaluation: the read thread and the details thread call
// these while the GUI thread runs its event loop, and the windows implement them.
//
// How the calls reach a window. They act on it in the order issued, and none of them waits for
// the GUI thread but those that say so:
// - an append (or a removal or insertion of an entry) is batched: its line goes into the list
//   with the lines issued around it, a few milliseconds later at most, and its index is counted
//   where it is issued;
// - every other call without a result (the texts, the selection, the loaded flag, the menu items,
//   the refresh) is gathered, after the lines issued before it, until `post` or `settle` hands
//   what was gathered to the window as one task: the window then changes in one go, with one
//   repaint;
// - `post` returns at once; `settle` returns once that task has run, so that every call issued
//   before it has taken effect; showRecordMessage hands the gathered calls over first as well.
// A view that acts at once (a recorder, a null view) needs no `post` or `settle`.

#include <string>

// What an evaluation changes in the main window; implemented by the main window.
class EvaluationView {
public:
    virtual ~EvaluationView() = default;
    virtual void setInfoText(int stringId) = 0; // info area resting text by id
    virtual void setStatusText(const std::string& text) = 0;
    virtual int appendLine(std::string line) = 0; // main list; index from 0
    virtual void selectLine(int index) = 0;
    virtual void enableMenuItem(int commandId) = 0;
    virtual void setLoaded() = 0; // bLoaded = 1
    // Modal box owned by and titled like the main window, text = the record's date text,
    // severity 3; returns once the user answered. The beep before it is the evaluation's
    // own messageBeep().
    virtual void showRecordMessage(const std::string& dateText) = 0;

    virtual void post() {}
    virtual void settle() {}
};

class DetailsView { // the details list of one details window, plus the main window bits
public:
    virtual ~DetailsView() = default;
    virtual void setInfoText(int stringId) = 0;
    virtual int appendEntry(std::string entry) = 0;
    virtual void removeEntry(int index) = 0;
    virtual void insertEntry(int index, const std::string& entry) = 0;
    virtual void enableMenuItem(int commandId) = 0;
    virtual void refresh() = 0;

    virtual void post() {}
    virtual void settle() {}
};
