// The main window's commands: the menu's and the accelerator's, one handler a command.

#include "phone_window.h"

#include <QMetaObject>

const std::map<int, APhoneWindow::CommandHandler>& APhoneWindow::commandTable() {
    static const std::map<int, CommandHandler> table = {
        {idOpen, &APhoneWindow::openFile},
        {idNew, &APhoneWindow::newFile},
        {idCloseDetails, &APhoneWindow::closeDetailsCommand},
        {idQuit, &APhoneWindow::quit},
        {idHelpContents, &APhoneWindow::helpContents},
        {idProgramDescription, &APhoneWindow::programDescription},
        {idAbout, &APhoneWindow::showAbout},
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
