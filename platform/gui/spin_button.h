#pragma once
// A spin button of a dialog template: a whole number with a character limit on what can be
// typed. A numeric one takes digits only, the other kind any characters; a servant has no arrows
// of its own; a padded one shows at least two digits ("08").
//
// Typed text may be no number or lie outside the range (an hour field with two characters takes
// "30"): value() then keeps the last good number, and currentNumber() says there is none, so that
// the caller decides what becomes of it.

#include <QSpinBox>

#include <optional>

class SpinButton : public QSpinBox {
    Q_OBJECT
public:
    struct Style {
        bool numeric = true;
        bool master = true;
        bool padWithZeros = false;
    };

    explicit SpinButton(Style style, QWidget* parent = nullptr);

    // The number of characters that can be typed; 0 for no limit.
    void setLimit(int characters);
    int limit() const { return limit_; }
    // The number the text shows when it is one within the range; none otherwise.
    std::optional<int> currentNumber() const;
    bool isNumeric() const { return style_.numeric; }
    bool isMaster() const { return style_.master; }
    bool isPadded() const { return style_.padWithZeros; }

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    QString textFromValue(int value) const override;

private:
    Style style_;
    int limit_ = 0;
};
