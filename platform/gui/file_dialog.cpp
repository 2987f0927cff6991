#include "file_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace {

bool isPattern(const QString& name) {
    return name.contains('*') || name.contains('?');
}

} // namespace

std::optional<std::string> showOpenFileDialog(QWidget* owner, const FileDialogSettings& settings) {
    QFileDialog dialog(owner, settings.title, QDir::currentPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Any name is taken: one that cannot be opened is answered by the caller's own message.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Without QDir::CaseSensitive the patterns match without regard to case.
    dialog.setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDot);
    if (isPattern(settings.initialFileName)) {
        dialog.setNameFilter(settings.initialFileName);
    } else if (!settings.initialFileName.isEmpty()) {
        dialog.selectFile(settings.initialFileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}
