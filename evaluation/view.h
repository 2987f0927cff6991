#pragma once
// What an evaluation shows, seen from the evaluation: the read thread and the details thread call
// these while the GUI thread runs its event loop, and the windows implement them.

#include <string>

// What an evaluation changes in the main window; implemented by the main window. Each call
// has taken effect when it returns, and the calls act in the order issued.
class EvaluationView {
public:
    virtual ~EvaluationView() = default;
    virtual void setInfoText(int stringId) = 0; // info area resting text by id
    virtual void setStatusText(const std::string& text) = 0;
    virtual int appendLine(const std::string& line) = 0; // main list; index from 0
    virtual void selectLine(int index) = 0;
    virtual void enableMenuItem(int commandId) = 0;
    virtual void setLoaded() = 0; // bLoaded = 1
    // Modal box owned by and titled like the main window, text = the record's date text,
    // severity 3; returns once the user answered. The beep before it is the evaluation's
    // own DosBeep(750, 500).
    virtual void showRecordMessage(const std::string& dateText) = 0;
};

class DetailsView { // the details list of one details window, plus the main window bits
public:
    virtual ~DetailsView() = default;
    virtual void setInfoText(int stringId) = 0;
    virtual int appendEntry(const std::string& entry) = 0;
    virtual void removeEntry(int index) = 0;
    virtual void insertEntry(int index, const std::string& entry) = 0;
    virtual void enableMenuItem(int commandId) = 0;
    virtual void refresh() = 0;
};
