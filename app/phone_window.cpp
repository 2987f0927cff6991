#include "phone_window.h"

#include "application.h"
#include "beep.h"
#include "cp850.h"
#include "message_box.h"

APhoneWindow::APhoneWindow(unsigned long id) {
    setWindowTitle(fromCp850(getDLLStrings(static_cast<int>(id))));
    getStrings();
}

APhoneWindow::~APhoneWindow() = default;

void APhoneWindow::getStrings() {
    isCalls = getDLLStrings(idsCalls);
    isMin = getDLLStrings(idsMin);
    isSec = getDLLStrings(idsSec);
    isUnits = getDLLStrings(idsUnits);
    isDetails = getDLLStrings(idsDetails);
    isConnect = getDLLStrings(idsConnect);
}

std::string APhoneWindow::getDLLStrings(int id) const {
    return application::userResourceLibrary().text(id);
}

int APhoneWindow::showMessageBox(const std::string& title, int id, int severity) {
    const std::string message = getDLLStrings(id);
    DosBeep(750, 500);
    return ::showMessageBox(this, fromCp850(title), fromCp850(message), severity);
}

int APhoneWindow::showProfileError(const std::string& title, const std::string& text,
                                   bool recoverable) {
    return showProfileErrorBox(this, fromCp850(title), fromCp850(text), recoverable);
}
