#include "spin_button.h"

#include <QLineEdit>

#include <limits>

SpinButton::SpinButton(Style style, QWidget* parent)
    : QSpinBox(parent)
    , style_(style) {
    setRange(0, std::numeric_limits<int>::max());
    if (!style_.master) {
        setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    // Text that is no number goes back to the last good one when the field is left.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void SpinButton::setLimit(int characters) {
    limit_ = characters > 0 ? characters : 0;
    lineEdit()->setMaxLength(limit_ > 0 ? limit_ : 32767);
}

std::optional<int> SpinButton::currentNumber() const {
    bool ok = false;
    const int number = cleanText().toInt(&ok);
    if (!ok || number < minimum() || number > maximum()) {
        return std::nullopt;
    }
    return number;
}

QValidator::State SpinButton::validate(QString& input, int&) const {
    if (limit_ > 0 && input.size() > limit_) {
        return QValidator::Invalid;
    }
    if (style_.numeric) {
        for (const QChar c : input) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                return QValidator::Invalid;
            }
        }
    }
    bool ok = false;
    const int number = input.toInt(&ok);
    return ok && number >= minimum() && number <= maximum() ? QValidator::Acceptable
                                                            : QValidator::Intermediate;
}

QString SpinButton::textFromValue(int value) const {
    return style_.padWithZeros ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'))
                               : QString::number(value);
}
