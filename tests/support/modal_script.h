#pragma once
// A user's answers to the modal windows that come up one after the other: each step waits for
// the next file dialog or message box, keeps what it showed, and answers it as a person would
// (typing a file name and Enter, Escape, a button's click).

#include "wait_until.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

struct SeenModal {
    bool shown = false;
    QString title;
    QString text;                  // a box's text
    QString directory;             // a dialog's directory
    QStringList nameFilters;       // a dialog's patterns
    QStringList listed;            // the files a dialog listed, sorted (directories left out)
    QString fileName;              // what a dialog's file name field held when it came up
    bool fileNameSelected = false; // and whether all of it was selected, for typing over it
    QStringList buttons;           // a box's buttons, sorted
};

struct ModalStep {
    enum Kind { fileDialog, messageBox } kind;
    QString answer; // a dialog: the name to type, empty for Escape; a box: the button to click
};

class ModalScript {
public:
    explicit ModalScript(std::vector<ModalStep> steps)
        : state_(std::make_shared<State>()) {
        state_->steps = std::move(steps);
        state_->seen.resize(state_->steps.size());
        poll(state_);
    }

    const SeenModal& seen(std::size_t step) const { return state_->seen.at(step); }
    bool done() const { return state_->next == state_->steps.size(); }

private:
    struct State {
        std::vector<ModalStep> steps;
        std::vector<SeenModal> seen;
        std::size_t next = 0;
        int tries = 0;
    };

    static void poll(std::shared_ptr<State> state) {
        QTimer::singleShot(10, [state] {
            if (state->next == state->steps.size()) {
                return;
            }
            const ModalStep& step = state->steps[state->next];
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* box = qobject_cast<QMessageBox*>(modal);
            if ((step.kind == ModalStep::fileDialog && dialog == nullptr) ||
                (step.kind == ModalStep::messageBox && box == nullptr)) {
                if (++state->tries < 2000) {
                    poll(state);
                } else if (modal != nullptr) {
                    // The step never came: close what stands instead, so that the test fails
                    // on its steps rather than waiting in that window for ever.
                    modal->close();
                }
                return;
            }
            state->tries = 0;
            SeenModal& seen = state->seen[state->next++];
            seen.shown = true;
            seen.title = modal->windowTitle();
            if (dialog != nullptr) {
                answerDialog(*dialog, step.answer, seen);
            } else {
                answerBox(*box, step.answer, seen);
            }
            poll(state);
        });
    }

    // The files the dialog lists once its model has read the directory.
    static QStringList listedFiles(QFileDialog& dialog) {
        auto* view = dialog.findChild<QListView*>("listView");
        auto* model = dialog.findChild<QFileSystemModel*>();
        QStringList files;
        if (view == nullptr || model == nullptr) {
            return files;
        }
        // The model reads the directory in batches on a thread of its own: it has read all that
        // matters once it holds each file that the patterns match (without regard to case). A
        // dialog that would never list one of them shows it after the time limit.
        const QDir directory = dialog.directory();
        QStringList matching = directory.entryList(dialog.nameFilters(), QDir::Files);
        // A link to a device is no file the dialog shows.
        matching.removeIf(
            [&](const QString& name) { return !QFileInfo(directory.filePath(name)).isFile(); });
        waitUntil(
            [&] {
                return model->rowCount(view->rootIndex()) > 0 &&
                       std::all_of(matching.begin(), matching.end(), [&](const QString& name) {
                           return model->index(directory.filePath(name)).isValid();
                       });
            },
            5000);
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            if (!model->isDir(index) && (model->flags(index) & Qt::ItemIsEnabled)) {
                files << model->fileName(index);
            }
        }
        files.sort();
        return files;
    }

    static void answerDialog(QFileDialog& dialog, const QString& name, SeenModal& seen) {
        if (auto* field = dialog.findChild<QLineEdit*>("fileNameEdit")) {
            seen.fileName = field->text();
            seen.fileNameSelected =
                field->hasSelectedText() && field->selectedText() == field->text();
        }
        seen.directory = dialog.directory().absolutePath();
        seen.nameFilters = dialog.nameFilters();
        seen.listed = listedFiles(dialog);
        if (name.isEmpty()) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return;
        }
        auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
        if (edit == nullptr) {
            dialog.reject();
            return;
        }
        edit->setFocus();
        // The name is typed whole, so the completer has nothing to add; its list, which comes up
        // whenever the directory's reader catches up, would take the Return for itself.
        edit->setCompleter(nullptr);
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    static void answerBox(QMessageBox& box, const QString& button, SeenModal& seen) {
        seen.text = box.text();
        for (QAbstractButton* b : box.buttons()) {
            seen.buttons << QString(b->text()).remove('&');
        }
        seen.buttons.sort();
        for (QAbstractButton* b : box.buttons()) {
            if (QString(b->text()).remove('&') == button) {
                b->click();
                return;
            }
        }
        box.reject();
    }

    std::shared_ptr<State> state_;
};
