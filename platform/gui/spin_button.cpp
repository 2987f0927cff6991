/*
 * A spin button with its own range, value and validation, drawn by a shared proxy style that gives
 * it a thin frame and slim arrows at the right of the text field. The typed text is read by
 * numberOf wherever a number is needed. value() falls back to the last value set while the text is
 * not a number. Stepping starts from the typed number clamped into the range, or from that last
 * value. A text that is not a number in range is neither refused nor corrected, only marked
 * Intermediate, so it stays as typed.
 */
#include "spin_button.h"

#include "field_metrics.h"
#include "program_style.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// The window system's spin button: a thin frame, and slim arrows beside the text rather than the
// wide buttons of Qt's styles, so that the text keeps the room that the template's width gives.
class SpinButtonStyle : public QProxyStyle {
public:
    // The wrapped style is a new instance of the application's current style, found by name, so
    // every control other than the spin box is drawn as that style draws it.
    SpinButtonStyle()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    // Four sevenths of the font's height, at least 7 pixels: a height of 14 gives 8, a height of
    // 10 gives 7.
    static int arrowWidth(const QFontMetrics& metrics) {
        return std::max(7, metrics.height() * 4 / 7);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        if (control != CC_SpinBox || spin == nullptr) {
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
        const QRect r = option->rect;
        const int frame = spin->frame ? 1 : 0;
        const int arrows = spin->buttonSymbols == QAbstractSpinBox::NoButtons
                               ? 0
                               : arrowWidth(option->fontMetrics);
        const int inner = r.height() - 2 * frame;
        // The up arrow takes the upper half of the inner height and the down arrow the rest. With
        // a frame, a rect 20 high and right edge 99, and arrows 8 wide, inner is 18, so up spans x
        // 91..98 and y 1..9, and down spans y 10..18; an odd inner height of 19 gives down the
        // extra row.
        const QRect up(r.right() - frame - arrows + 1, r.top() + frame, arrows, inner / 2);
        switch (part) {
        case SC_SpinBoxFrame:
            return r;
        case SC_SpinBoxEditField:
            // The field loses the frame on every side and the arrows' width on the right, so with
            // NoButtons it reaches the frame.
            return r.adjusted(frame, frame, -frame - arrows, -frame);
        case SC_SpinBoxUp:
            return arrows > 0 ? up : QRect();
        case SC_SpinBoxDown:
            return arrows > 0 ? QRect(up.left(), up.bottom() + 1, arrows, inner - up.height())
                              : QRect();
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        if (control != CC_SpinBox || spin == nullptr) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        painter->fillRect(option->rect, option->palette.base());
        if (spin->frame) {
            qDrawPlainRect(painter, option->rect, option->palette.color(QPalette::Mid), 1);
        }
        drawArrow(spin, SC_SpinBoxUp, painter, widget);
        drawArrow(spin, SC_SpinBoxDown, painter, widget);
    }

private:
    void drawArrow(const QStyleOptionSpinBox* spin, SubControl part, QPainter* painter,
                   const QWidget* widget) const {
        const QRect r = subControlRect(CC_SpinBox, spin, part, widget);
        if (r.isEmpty()) {
            return;
        }
        // Only the arrow under the pointer looks pressed, and only while the control is sunken.
        const bool pressed = (spin->activeSubControls & part) && (spin->state & State_Sunken);
        qDrawShadePanel(painter, r, spin->palette, pressed, 1,
                        &spin->palette.brush(QPalette::Button));
        QStyleOption arrow(*spin);
        arrow.rect = r.adjusted(1, 1, -1, -1);
        const auto step = part == SC_SpinBoxUp ? QAbstractSpinBox::StepUpEnabled
                                               : QAbstractSpinBox::StepDownEnabled;
        // An arrow whose direction stepEnabled leaves out is drawn from the disabled colour group.
        if (!(spin->stepEnabled & step)) {
            arrow.state &= ~State_Enabled;
            arrow.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        proxy()->drawPrimitive(part == SC_SpinBoxUp ? PE_IndicatorArrowUp : PE_IndicatorArrowDown,
                               &arrow, painter, widget);
    }
};

// An empty text counts as all digits, which numberOf checks on its own.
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
    // All digits can still overflow an int, for example eleven nines, and then there is no number.
    const int number = text.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

SpinButton::SpinButton(Style style, QWidget* parent)
    : QAbstractSpinBox(parent)
    , style_(style) {
    setStyle(programStyle<SpinButtonStyle>());
    // Screen readers hear of every edit, with value() as the new value.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent changed(this, value());
            QAccessible::updateAccessibility(&changed);
        }
    });
    // Without master the style gives the arrows no width, and arrowRect returns empty rectangles.
    if (!style_.master) {
        setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    // This sets the text and emits valueChanged during construction.
    setValue(0);
}

void SpinButton::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // A maximum below the minimum collapses the range: setRange(5, 2) allows only 5.
    maximum_ = std::max(minimum, maximum);
    update();         // the arrows' enabled state
    updateGeometry(); // the frame sizes the field for its widest number
}

void SpinButton::setLimit(int characters) {
    // The limit is the validator's, for what is typed: a text field's own maximum length would
    // also cut what the program shows, so that a stored 100 appeared as 10.
    limit_ = characters > 0 ? characters : 0;
    updateGeometry();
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

// A typed number is returned even when it is out of range. A text such as "abc" gives the value
// last set.
int SpinButton::value() const {
    return numberOf(typedText()).value_or(shown_);
}

QString SpinButton::typedText() const {
    return lineEdit()->text();
}

QString SpinButton::textFromValue(int value) const {
    // With zero padding, 7 shows as "07", while 123 stays "123".
    return style_.padWithZeros ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'))
                               : QString::number(value);
}

int SpinButton::textRoom() const {
    // From the style rather than the text field's geometry, which a hidden field updates late.
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
    const QMargins margins = lineEdit()->textMargins();
    return field.width() - margins.left() - margins.right() - 2 * lineEditMargin;
}

int SpinButton::widthFor(const QString& text) const {
    // This is the widget's current width with the text room swapped for the width of the given
    // text.
    return width() - textRoom() + fontMetrics().horizontalAdvance(text);
}

QString SpinButton::widestValueText() const {
    // Ranges are short; a long one is judged by its ends and by its widest digit repeated.
    const QFontMetrics metrics = fontMetrics();
    QString widest = textFromValue(maximum_);
    const auto consider = [&](const QString& text) {
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) {
            widest = text;
        }
    };
    // Up to 100001 values are measured one by one. A wider range only compares its maximum with
    // its minimum.
    if (maximum_ - minimum_ <= 100000) {
        for (int v = minimum_; v <= maximum_; ++v) {
            consider(textFromValue(v));
        }
    } else {
        consider(textFromValue(minimum_));
    }
    return widest;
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
    // In the range 1..12, a typed "20" lands on 12 whatever the step. A typed "5" stepped by -10
    // clamps to 1. An empty text lands on the last value set, clamped, without stepping.
    const int next = inRange ? std::clamp(base + steps, minimum_, maximum_) : base;
    setValue(next);
    // Selecting all lets the next typed digit replace the stepped number.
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
    // While the text is not a number in range both arrows stay enabled, since a step is what
    // brings it back into range.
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
    // The length limit is checked first, so an over-long text is refused even if it is a number.
    if (limit_ > 0 && input.size() > limit_) {
        return QValidator::Invalid;
    }
    // A numeric button refuses any non-digit at once; an empty input passes here and ends as
    // Intermediate.
    if (style_.numeric && !allDigits(input)) {
        return QValidator::Invalid;
    }
    const std::optional<int> number = numberOf(input);
    return number && *number >= minimum_ && *number <= maximum_ ? QValidator::Acceptable
                                                                : QValidator::Intermediate;
}

// The text stays as typed: what is not a number in range is the page's to refuse.
void SpinButton::fixup(QString&) const {}
