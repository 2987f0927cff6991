#pragma once
// How much of a text field is room for its text, and the widest texts a field must show whole.

#include <QString>

class QFontMetrics;
class QLineEdit;

// What QLineEdit keeps clear beside its text, inside the contents rectangle of its style.
constexpr int lineEditMargin = 2;

// The width in which the field draws its text: inside its frame and its text margins, less the
// two pixels that QLineEdit keeps clear on either side.
int textRoom(const QLineEdit& field);

// The widest text of `length` characters that can be typed: the widest letter or digit of the
// font, repeated ("WWW" for a currency).
QString widestTextOfLength(const QFontMetrics& metrics, int length);
