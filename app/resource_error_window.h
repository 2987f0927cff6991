#pragma once
// The one window of a start whose resource module cannot be loaded: nothing of the module can be
// used, so the text is the program's own.

#include <QWidget>

#include <string>

class QLabel;

class ResourceErrorWindow : public QWidget {
public:
    explicit ResourceErrorWindow(const std::string& moduleName);
    QLabel* text() const { return text_; }

private:
    QLabel* text_;
};

// Beeps 750 Hz for 1000 ms, shows the window and runs the event loop until it is closed; the
// process's exit code, 3.
int runResourceErrorWindow(const std::string& moduleName);
