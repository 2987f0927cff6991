#pragma once
// A field of a fixed-column line, as the log's lines and the day lines are both made of.

#include "text.h"

#include <cstddef>
#include <string>
#include <string_view>

// A field of a fixed-column line: its first column, counting from 1, and its width.
struct LineField {
    std::size_t first;
    std::size_t width;

    // The column after the field.
    constexpr std::size_t end() const { return first + width; }
    // The last column of the field: a line at least this long holds the field whole.
    constexpr std::size_t last() const { return end() - 1; }
    // The field's text in `line`, blanks where the line ends before the field does.
    std::string in(std::string_view line) const { return text::subString(line, first, width); }
    // The part of the field that `line` holds, without the blanks past its end: a number
    // converts the same with or without them.
    constexpr std::string_view within(std::string_view line) const {
        return first - 1 < line.size() ? line.substr(first - 1, width) : std::string_view();
    }
};
