#pragma once
// Answers the next modal message box from inside its own event loop, the way a user would, and
// keeps what the box showed.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // sorted: the order on screen is the style's
    QWidget* parent = nullptr;
};

class BoxAnswerer {
public:
    // `button` is the text of the button to click ("OK", "Retry", "Enter", ...); an empty text
    // closes the box with Escape. `beforeAnswer` runs when the box is found, before the click.
    explicit BoxAnswerer(QString button, std::function<void(QMessageBox&)> beforeAnswer = {})
        : state_(std::make_shared<State>()) {
        state_->button = std::move(button);
        state_->beforeAnswer = std::move(beforeAnswer);
        poll(state_);
    }

    const SeenBox& seen() const { return state_->seen; }

private:
    struct State {
        QString button;
        std::function<void(QMessageBox&)> beforeAnswer;
        SeenBox seen;
        int tries = 0;
    };

    static void poll(std::shared_ptr<State> state) {
        QTimer::singleShot(10, [state] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                if (++state->tries < 1000) {
                    poll(state);
                }
                return;
            }
            state->seen.shown = true;
            state->seen.title = box->windowTitle();
            state->seen.text = box->text();
            state->seen.icon = box->icon();
            state->seen.parent = box->parentWidget();
            for (QAbstractButton* b : box->buttons()) {
                state->seen.buttons << QString(b->text()).remove('&');
            }
            state->seen.buttons.sort();
            QPointer<QMessageBox> guard = box;
            if (state->beforeAnswer) {
                state->beforeAnswer(*box);
                if (guard.isNull()) {
                    return; // the hook took the box away with its owner
                }
            }
            if (state->button.isEmpty()) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &escape);
                return;
            }
            for (QAbstractButton* b : box->buttons()) {
                if (QString(b->text()).remove('&') == state->button) {
                    b->click();
                    return;
                }
            }
            box->reject();
        });
    }

    std::shared_ptr<State> state_;
};
