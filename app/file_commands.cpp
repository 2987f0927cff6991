// "~Open..." and "~New...": the file dialog, the test opening of the chosen log, and emptying
// the window before another log is read.

#include "phone_window.h"

#include "cp850.h"
#include "file_dialog.h"
#include "list_box.h"
#include "log_access.h"
#include "menu_bar.h"
#include "message_box.h"

#include <QLabel>

bool APhoneWindow::newFile() {
    clearList();
    return openFile();
}

void APhoneWindow::clearList() {
    // The details belong to the log that goes from the list.
    closeDetails(1);
    pListBox->removeAll();
    pStatusText->setText(fromCp850(getDLLStrings(idsBlank)));
    setInfoText(idsCloseAltF4);
    bLoaded = 0;
}

bool APhoneWindow::openFile() {
    const FileDialogSettings settings{fromCp850(getDLLStrings(idsOpenFileTitle)), "*.cis"};
    for (;;) {
        const std::optional<std::string> chosen = showOpenFileDialog(this, settings);
        if (!chosen) {
            return true;
        }
        if (chosen->empty()) {
            isFileName.clear();
            return true;
        }
        isFileName = logFileName(*chosen);
        if (canOpenLog(isFileName)) {
            pMenuBar->disableItem(idOpen);
            pMenuBar->disableItem(idNew);
            runReadThread();
            return true;
        }
        if (showMessageBox(isFileName, idsFileNotFound, 2) != answer::retry) {
            return true;
        }
    }
}
