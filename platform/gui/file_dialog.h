#pragma once
// The file dialog for opening a file: Qt's own dialog, not the desktop's, so that it looks and
// answers the same everywhere and a test can drive it. The initial file name stands in the file
// name field, selected; it may be a pattern ("*.cis"): the dialog then starts in the current
// directory with the names that match it, without regard to case, so that LOG03-96.CIS is listed
// too. Enter on a pattern typed in the field lists the names that match it instead.

#include <QString>

#include <optional>
#include <string>

class QWidget;

struct FileDialogSettings {
    QString title;
    QString initialFileName; // a name, or a pattern of "*" and "?"
};

// Modal, owned by `owner`; returns when the user leaves the dialog. The full name of the chosen
// file as the system spells it, or nothing when the dialog was left without OK. The name need
// not exist: whether it can be opened is the caller's test.
std::optional<std::string> showOpenFileDialog(QWidget* owner, const FileDialogSettings& settings);
