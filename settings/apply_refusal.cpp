/*
 * Shows and withdraws the message Apply gives for a refused field. state() first clears any
 * earlier statement, then puts the text into the page's status line and the field's tooltip,
 * keeping the status text it replaces. It then watches the field's edits and the notebook's status
 * writes, and either one can call clear() once the statement no longer holds.
 */
#include "apply_refusal.h"

#include "spin_button.h"

#include <QLineEdit>
#include <QToolTip>

ApplyRefusal::ApplyRefusal(Notebook* notebook)
    : QObject(notebook)
    , notebook_(notebook) {}

QString ApplyRefusal::acceptedBy(const QWidget* field) {
    if (const auto* spin = qobject_cast<const SpinButton*>(field)) {
        return QString("Digits only, %1 to %2").arg(spin->minimum()).arg(spin->maximum());
    }
    return "At least one Holiday needed";
}

void ApplyRefusal::state(PageHandle page, QWidget* field) {
    clear();
    page_ = page;
    field_ = field;
    text_ = acceptedBy(field);
    previous_ = notebook_->statusText(page);
    notebook_->setStatusText(page, text_);
    field->setToolTip(text_);
    // Shows the tooltip at once, just below the field's lower left corner, without waiting for the
    // pointer to hover.
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), text_, field);
    auto* spin = qobject_cast<SpinButton*>(field);
    auto* entry = spin != nullptr ? spin->lineEdit() : qobject_cast<QLineEdit*>(field);
    if (entry != nullptr) {
        edits_ = connect(entry, &QLineEdit::textChanged, this, &ApplyRefusal::fieldChanged);
    }
    statusWrites_ = connect(notebook_, &Notebook::statusTextSet, this, [this](PageHandle written) {
        if (written == page_ && notebook_->statusText(page_) != text_) {
            clear();
        }
    });
}

void ApplyRefusal::fieldChanged() {
    const auto* spin = qobject_cast<const SpinButton*>(field_.data());
    if (spin != nullptr && spin->hasValidValue()) {
        clear();
    }
}

void ApplyRefusal::clear() {
    disconnect(edits_);
    disconnect(statusWrites_);
    // Restores the earlier status only while the page still shows this text, so a newer message is
    // not overwritten. The tooltip is handled the same way.
    if (page_ != 0 && notebook_->statusText(page_) == text_) {
        notebook_->setStatusText(page_, previous_);
    }
    if (field_ != nullptr && field_->toolTip() == text_) {
        field_->setToolTip(QString());
        QToolTip::hideText();
    }
    page_ = 0;
    field_ = nullptr;
    text_.clear();
}
