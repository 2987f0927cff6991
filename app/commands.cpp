// The main window's commands: the menu's and the accelerator's, one handler a command.

#include "phone_window.h"

#include "cp850.h"
#include "list_box.h"
#include "menu_bar.h"
#include "settings_window.h"

#include <QLabel>
#include <QMetaObject>

const std::map<int, APhoneWindow::CommandHandler>& APhoneWindow::commandTable() {
    static const std::map<int, CommandHandler> table = {
        {idOpen, &APhoneWindow::openFile},
        {idNew, &APhoneWindow::newFile},
        {idPrint, &APhoneWindow::PrintAll},
        {idPrintDetails, &APhoneWindow::PrintDet},
        {idCloseDetails, &APhoneWindow::closeDetailsCommand},
        {idQuit, &APhoneWindow::quit},
        {idHelpContents, &APhoneWindow::helpContents},
        {idProgramDescription, &APhoneWindow::programDescription},
        {idAbout, &APhoneWindow::showAbout},
        {idSettings, &APhoneWindow::settings},
        {idSettingsChanged, &APhoneWindow::settingsChanged},
    };
    return table;
}

bool APhoneWindow::command(int id) {
    const auto& table = commandTable();
    const auto handler = table.find(id);
    return handler != table.end() && (this->*handler->second)();
}

bool APhoneWindow::closeDetailsCommand() {
    return closeDetails(1) != 0;
}

bool APhoneWindow::quit() {
    closeDetails(1);
    // Posted, as the window system's close message is: the menu is done before the window goes.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return true;
}

bool APhoneWindow::settings() {
    return openSettings();
}

void APhoneWindow::settingsApplied() {
    QMetaObject::invokeMethod(
        this, [this] { command(idSettingsChanged); }, Qt::QueuedConnection);
}

bool APhoneWindow::openSettings() {
    // It deletes itself when its window closes; nothing here keeps it.
    new ASettingsWindow(this, this);
    return true;
}

// Posted by a settings window that applied its page, once it is gone. A read that is still
// running keeps bLoaded at 0, so no second read starts beside it.
bool APhoneWindow::settingsChanged() {
    if (bLoaded) {
        clearList();
        pMenuBar->disableItem(idOpen);
        pMenuBar->disableItem(idNew);
        runReadThread();
    }
    pCallType->setText(fromCp850(getDLLStrings(idsLongDist + static_cast<int>(uCall.load()))));
    return true;
}
