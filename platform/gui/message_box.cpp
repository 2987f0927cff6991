#include "message_box.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>

#include <map>

BoxStyle boxStyleOf(int severity) {
    switch (severity) {
    case 1:
        return {QMessageBox::Warning, {BoxButton::enter, BoxButton::cancel}};
    case 2:
        return {QMessageBox::Question, {BoxButton::retry, BoxButton::cancel}};
    case 3:
        return {QMessageBox::Critical, {BoxButton::retry, BoxButton::cancel}};
    case 4:
        return {QMessageBox::Critical, {BoxButton::ok}};
    default:
        return {QMessageBox::NoIcon, {BoxButton::ok}};
    }
}

int answerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok:
        return answer::ok;
    case QMessageBox::Cancel:
        return answer::cancel;
    case QMessageBox::Abort:
        return answer::abort;
    case QMessageBox::Retry:
        return answer::retry;
    case QMessageBox::Ignore:
        return answer::ignore;
    case QMessageBox::Yes:
        return answer::yes;
    case QMessageBox::No:
        return answer::no;
    default:
        return answer::other;
    }
}

namespace {

QMessageBox::StandardButton standardButtonOf(BoxButton button) {
    switch (button) {
    case BoxButton::ok:
        return QMessageBox::Ok;
    case BoxButton::cancel:
        return QMessageBox::Cancel;
    case BoxButton::retry:
        return QMessageBox::Retry;
    case BoxButton::enter:
        break;
    }
    return QMessageBox::NoButton;
}

} // namespace

int showStyledBox(QWidget* owner, const QString& title, const QString& text,
                  const BoxStyle& style) {
    // On the heap and watched: the owner may be destroyed while the box runs its own loop, and
    // takes the box with it.
    QPointer<QMessageBox> box = new QMessageBox(owner);
    box->setWindowTitle(title.isEmpty() && owner != nullptr ? owner->windowTitle() : title);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setIcon(style.icon);
    std::map<QAbstractButton*, int> answers;
    for (BoxButton button : style.buttons) {
        if (button == BoxButton::enter) {
            // Qt has no standard button for the Enter of this scale.
            answers[box->addButton(QMessageBox::tr("Enter"), QMessageBox::AcceptRole)] =
                answer::enter;
        } else {
            const QMessageBox::StandardButton standard = standardButtonOf(button);
            answers[box->addButton(standard)] = answerOf(standard);
        }
    }
    box->exec();
    if (box.isNull()) {
        return answer::other;
    }
    const auto found = answers.find(box->clickedButton());
    const int result = found == answers.end() ? answer::other : found->second;
    delete box.data();
    return result;
}

int showMessageBox(QWidget* owner, const QString& title, const QString& text, int severity) {
    return showStyledBox(owner, title, text, boxStyleOf(severity));
}

int showProfileErrorBox(QWidget* owner, const QString& title, const QString& text,
                        bool recoverable) {
    BoxStyle style{QMessageBox::Critical, {BoxButton::ok}};
    if (recoverable) {
        style.buttons = {BoxButton::retry, BoxButton::cancel};
    }
    return showStyledBox(owner, title, text, style);
}
