#pragma once
// The fixed columns of a log line. Columns count from 1; a column past the end of the line reads
// as a blank. Numeric fields convert as strtol with base 10 converts them, so a field without
// digits is 0 and nothing else about it is tested.

#include <cstddef>
#include <string_view>

// The part of the field at 1-based column `first`, `width` wide, that the line holds. The blanks
// past the end are left off: a number converts the same with or without them.
constexpr std::string_view columns(std::string_view line, std::size_t first, std::size_t width) {
    const std::size_t from = first - 1;
    return from < line.size() ? line.substr(from, width) : std::string_view();
}

// One column, a blank past the end of the line.
constexpr char column(std::string_view line, std::size_t position) {
    return position - 1 < line.size() ? line[position - 1] : ' ';
}

// The columns a..b equal `text` exactly, blanks past the end of the line included.
bool columnsEqual(std::string_view line, std::size_t first, std::string_view text);

// A connection record has "--" in columns 68-69: that is the evaluation's one test of a line.
constexpr bool isConnectionRecord(std::string_view line) {
    return line.size() >= 69 && line[67] == '-' && line[68] == '-';
}

// What the units and the provider charges take from a connection record. Hours are used as
// unsigned numbers, so a negative hour is a very large one and lies in no band.
struct ConnectionRecord {
    static constexpr std::size_t dateWidth = 11;
    char date[dateWidth];                    // columns 3-13: MM/DD/YYYY and the column after it
    int startHour, startMinute, startSecond; // columns 15-16, 18-19, 21-22
    int endHour, endMinute, endSecond;       // columns 37-38, 40-41, 43-44
    int minutes, seconds;                    // logged duration, columns 45-48 and 50-51

    std::string_view dateText() const { return {date, dateWidth}; }
    // Fields of at most four columns cannot overflow this.
    int duration() const { return minutes * 60 + seconds; }
};

ConnectionRecord readConnectionRecord(std::string_view line);

// A numeric field of a few columns, as strtol(field, nullptr, 10) reads it. The fields are at
// most four columns wide, so no value can overflow and no range check is needed; this runs a
// dozen times a record, which is why it is here to be inlined.
inline int fieldValue(std::string_view field) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (field.size() == 2 && isDigit(field[0]) && isDigit(field[1])) {
        return (field[0] - '0') * 10 + (field[1] - '0');
    }
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || (field[i] >= '\t' && field[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    int value = 0;
    for (; i < field.size() && isDigit(field[i]); ++i) {
        value = value * 10 + (field[i] - '0');
    }
    return negative ? -value : value;
}
