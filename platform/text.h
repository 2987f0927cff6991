#pragma once
// Text rules the whole program relies on. Positions count from 1, fixed-width fields are padded
// with a fill character, and bytes are kept as they stand (code page 850 is never decoded here).

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The `length` characters from the 1-based position `start` (0 counts as 1), with `fill` wherever
// the text ends before the field does: a field past the end of a line reads as blanks.
std::string subString(std::string_view s, std::size_t start, std::size_t length, char fill = ' ');

// Exactly `width` characters: padded on the left, or the rightmost `width` of a longer text.
std::string rightJustified(std::string_view s, std::size_t width, char fill = ' ');

// Exactly `width` characters: padded on the right, or the leftmost `width` of a longer text.
std::string leftJustified(std::string_view s, std::size_t width, char fill = ' ');

// Only the letters a to z change; other bytes, code page 850 letters among them, stay.
std::string upperCased(std::string_view s);

// True when `s` is at least `minLength` long, no longer than `full`, and equals the start of
// `full` exactly ("/E" and "/EN" abbreviate "/ENGLISH"; "/ENGLISHX" does not).
bool isAbbreviationOf(std::string_view s, std::string_view full, std::size_t minLength);

// Removes trailing blanks, tabs, line feeds, vertical tabs, form feeds and carriage returns.
std::string strippedTrailing(std::string_view s);

// A decimal field converted as strtol(..., 10) converts it: leading white space skipped, one
// sign, digits up to the first other character, 0 when there are none, clamped on overflow.
long decimalValue(std::string_view field);

// The decimal text of a number, with a minus sign when negative.
std::string decimalText(long value);

} // namespace text
