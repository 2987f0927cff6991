#include "spin_button.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace {

bool allDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// The typed text as a whole number: digits only, no sign and no blanks, as the window system's
// spin button reads it.
std::optional<int> numberOf(const QString& text) {
    if (text.isEmpty() || !allDigits(text)) {
        return std::nullopt;
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

SpinButton::SpinButton(Style style, QWidget* parent)
    : QAbstractSpinBox(parent)
    , style_(style) {
    if (!style_.master) {
        setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    setValue(0);
}

void SpinButton::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    update(); // the arrows' enabled state
}

void SpinButton::setLimit(int characters) {
    limit_ = characters > 0 ? characters : 0;
    lineEdit()->setMaxLength(limit_ > 0 ? limit_ : 32767);
}

void SpinButton::setValue(int value) {
    shown_ = value;
    lineEdit()->setText(textFromValue(value));
    update();
    emit valueChanged(value);
}

std::optional<int> SpinButton::currentNumber() const {
    const std::optional<int> number = numberOf(typedText());
    if (!number || *number < minimum_ || *number > maximum_) {
        return std::nullopt;
    }
    return number;
}

QString SpinButton::typedText() const {
    return lineEdit()->text();
}

QString SpinButton::textFromValue(int value) const {
    return style_.padWithZeros ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'))
                               : QString::number(value);
}

int SpinButton::stepBase() const {
    const std::optional<int> typed = numberOf(typedText());
    return std::clamp(typed.value_or(shown_), minimum_, maximum_);
}

void SpinButton::stepBy(int steps) {
    const std::optional<int> typed = numberOf(typedText());
    const bool inRange = typed && *typed >= minimum_ && *typed <= maximum_;
    // A step from a text outside the range lands on the range's nearest end first.
    const int base = stepBase();
    const int next = inRange ? std::clamp(base + steps, minimum_, maximum_) : base;
    setValue(next);
    selectAll();
}

QRect SpinButton::arrowRect(bool up) const {
    if (buttonSymbols() == QAbstractSpinBox::NoButtons) {
        return {};
    }
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_SpinBox, &option,
                                   up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, this);
}

QAbstractSpinBox::StepEnabled SpinButton::stepEnabled() const {
    if (isReadOnly()) {
        return StepNone;
    }
    if (!currentNumber()) {
        return StepUpEnabled | StepDownEnabled;
    }
    StepEnabled enabled = StepNone;
    if (*currentNumber() < maximum_) {
        enabled |= StepUpEnabled;
    }
    if (*currentNumber() > minimum_) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

QValidator::State SpinButton::validate(QString& input, int&) const {
    if (limit_ > 0 && input.size() > limit_) {
        return QValidator::Invalid;
    }
    if (style_.numeric && !allDigits(input)) {
        return QValidator::Invalid;
    }
    const std::optional<int> number = numberOf(input);
    return number && *number >= minimum_ && *number <= maximum_ ? QValidator::Acceptable
                                                                : QValidator::Intermediate;
}

// The text stays as typed: what is not a number in range is the page's to refuse.
void SpinButton::fixup(QString&) const {}
