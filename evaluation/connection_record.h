#pragma once
// The fields of a connection record, read by the columns of log_columns.h. Numeric fields
// convert as strtol with base 10 converts them, so a field without digits is 0 and nothing else
// about it is tested.
//
// The evaluation reads every line of a log, so the tests it makes of every line and the reading
// of every record have fast forms. Each stands beside the plain rule it speeds up, in namespace
// `rule`, and a test holds the two to the same results. README.md, "Fast paths", maps every fast
// path of the program with its rule and its test.

#include "log_columns.h"

#include <cstddef>
#include <string>
#include <string_view>

// The part of the field at 1-based column `first`, `width` wide, that the line holds. The blanks
// past the end are left off: a number converts the same with or without them.
constexpr std::string_view columns(std::string_view line, std::size_t first, std::size_t width) {
    return LineField{first, width}.within(line);
}

// One column, a blank past the end of the line.
constexpr char column(std::string_view line, std::size_t position) {
    return position - 1 < line.size() ? line[position - 1] : ' ';
}

// The columns a..b equal `text` exactly, blanks past the end of the line included.
bool columnsEqual(std::string_view line, std::size_t first, std::string_view text);

// What the units and the provider charges take from a connection record. Hours are used as
// unsigned numbers, so a negative hour is a very large one and lies in no band.
struct ConnectionRecord {
    static constexpr std::size_t dateWidth = RecordColumns::dateText.width;
    char date[dateWidth];                    // the date and the column after it
    int startHour, startMinute, startSecond; // the start time
    int endHour, endMinute, endSecond;       // the end time
    int minutes, seconds;                    // logged duration

    std::string_view dateText() const { return {date, dateWidth}; }
    // Fields of at most four columns cannot overflow this.
    int duration() const { return minutes * 60 + seconds; }
};

namespace rule {

// A connection record holds "--" in its mark columns, 68-69.
inline bool isConnectionRecord(std::string_view line) {
    return columnsEqual(line, RecordColumns::mark.first, RecordColumns::markText);
}

// The day key of a record: its date text, blanks past the end of the line.
inline std::string dateText(std::string_view line) {
    return RecordColumns::dateText.in(line);
}

// Every field taken by its columns and converted on its own.
ConnectionRecord readConnectionRecord(std::string_view line);

} // namespace rule

// The evaluation's one test of a line: two dashes, looked at where they stand once the line
// is long enough to hold them.
constexpr bool isConnectionRecord(std::string_view line) {
    static_assert(RecordColumns::markText == "--" && RecordColumns::mark.width == 2);
    constexpr std::size_t at = RecordColumns::mark.first - 1;
    return line.size() >= RecordColumns::mark.last() && line[at] == '-' && line[at + 1] == '-';
}

// The date text of a connection record, where it stands: a record holds its columns whole.
constexpr std::string_view dateText(std::string_view record) {
    return RecordColumns::dateText.within(record);
}

// A line that holds every field, as every record does, is read where its fields stand, the
// times eight columns at once; a shorter one by the rule.
ConnectionRecord readConnectionRecord(std::string_view line);

// A numeric field of a few columns, as strtol(field, nullptr, 10) reads it. The fields are at
// most four columns wide, so no value can overflow and no range check is needed; this runs a
// dozen times a record, which is why it is here to be inlined.
inline int fieldValue(std::string_view field) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The usual form of the time fields: two digits.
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
