#pragma once
// APhoneWindow, the main window, and the object the profile and evaluation code work on.

#include "tariff/profile.h"
#include "trelxdlge.h"

#include <QMainWindow>

#include <string>

class APhoneWindow : public QMainWindow, public ProfileUi {
    Q_OBJECT

public:
    explicit APhoneWindow(unsigned long id = idMainWindow);
    ~APhoneWindow() override;

    // The six column and title labels of the string table, into their members.
    void getStrings();
    // The text of a string id in the user resource library; an id the library does not hold
    // gives an empty text. Any thread.
    std::string getDLLStrings(int id) const;
    // Beeps 750 Hz for 500 ms, then a modal box owned by this window with the text of `id`; the
    // answer 0 to 8. An empty title gives the box this window's title. GUI thread.
    int showMessageBox(const std::string& title, int id, int severity) override;

    // ProfileUi
    std::string text(int id) const override { return getDLLStrings(id); }
    int showProfileError(const std::string& title, const std::string& text,
                         bool recoverable) override;

    std::string isCalls;
    std::string isMin;
    std::string isSec;
    std::string isUnits;
    std::string isDetails;
    std::string isConnect;
};
