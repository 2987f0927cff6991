#pragma once
// A spin button of a dialog template: a whole number with a character limit on what can be
// typed. A numeric one takes digits only, the other kind any characters; a servant has no arrows
// of its own; a padded one shows at least two digits ("08").
//
// The text is what the user typed, and nothing but the user or the program changes it: leaving
// the field keeps it as it stands, also when it is no number or lies outside the range (an hour
// field with two characters takes "30"). currentNumber() says whether it is a number in range,
// so that the page can refuse to store it. The arrows, the cursor keys and the wheel step within
// the range, from the typed number brought into the range.

#include <QAbstractSpinBox>

#include <optional>

class SpinButton : public QAbstractSpinBox {
    Q_OBJECT
    // What screen readers read as the field's value and range (besides the typed text).
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(int minimum READ minimum)
    Q_PROPERTY(int maximum READ maximum)
public:
    struct Style {
        bool numeric = true;
        bool master = true;
        bool padWithZeros = false;
    };

    explicit SpinButton(Style style, QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // The number of characters that can be typed; 0 for no limit.
    void setLimit(int characters);
    int limit() const { return limit_; }

    // Shows the number, zero-padded where the style says so; a number outside the range is shown
    // as it is, not brought into it.
    void setValue(int value);
    // The number the text shows when it is one within the range; none otherwise.
    std::optional<int> currentNumber() const;
    // The number the text shows, in the range or not; the last one shown when it is no number.
    int value() const;
    bool hasValidValue() const { return currentNumber().has_value(); }
    // The text as typed; text() of the base class is the same.
    QString typedText() const;

    // The field the text is typed into, for those who click into it.
    using QAbstractSpinBox::lineEdit;

    bool isNumeric() const { return style_.numeric; }

    // The text of a number as the field shows it.
    QString textFromValue(int value) const;
    // The widest text of a number in the range, in the field's font.
    QString widestValueText() const;
    // The width that the field gives its text, between its frame and its arrows.
    int textRoom() const;
    // The field's width at which `text` would just fit its text room.
    int widthFor(const QString& text) const;

    void stepBy(int steps) override;
    // Where the up or the down arrow is drawn; empty for a servant.
    QRect arrowRect(bool up) const;

signals:
    // The arrows, the keys or setValue() showed a new number.
    void valueChanged(int value);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    StepEnabled stepEnabled() const override;

private:
    // The number a step starts from: the typed one brought into the range, else the last one
    // shown.
    int stepBase() const;

    Style style_;
    int minimum_ = 0;
    int maximum_ = 99;
    int limit_ = 0;
    int shown_ = 0; // the last number setValue() or a step showed
};
