#include "file_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

bool isPattern(const QString& name) {
    return name.contains('*') || name.contains('?');
}

// Qt's dialog, with the platform's answer to Enter on a pattern in the file name field: the
// names that match it are listed, and the dialog stays.
class OpenFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        QLineEdit* field = nameField();
        if (field != nullptr && isPattern(field->text())) {
            setNameFilter(field->text());
            field->selectAll();
            return;
        }
        QFileDialog::accept();
    }

    QLineEdit* nameField() const { return findChild<QLineEdit*>("fileNameEdit"); }

protected:
    // The field starts with the initial name selected, so that a name typed replaces it.
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        if (QLineEdit* field = nameField()) {
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
        }
    }
};

} // namespace

std::optional<std::string> showOpenFileDialog(QWidget* owner, const FileDialogSettings& settings) {
    // Freed from the event loop, not here: its directory reader takes a while to wind down, and
    // the caller has a log to start reading.
    auto* dialog = new OpenFileDialog(owner, settings.title, QDir::currentPath());
    const auto release = qScopeGuard([dialog] { dialog->deleteLater(); });
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontUseCustomDirectoryIcons);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Any name is taken: one that cannot be opened is answered by the caller's own message.
    dialog->setFileMode(QFileDialog::AnyFile);
    // Without QDir::CaseSensitive the patterns match without regard to case.
    dialog->setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDot);
    if (isPattern(settings.initialFileName)) {
        dialog->setNameFilter(settings.initialFileName);
    }
    // The file name field holds the initial name, a pattern too, as the platform's dialog did.
    if (QLineEdit* field = dialog->nameField(); field != nullptr) {
        field->setText(settings.initialFileName);
    }
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog->selectedFiles().first()).toStdString();
}
