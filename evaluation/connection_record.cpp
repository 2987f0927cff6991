#include "connection_record.h"

#include "text.h"

#include <bit>
#include <cstdint>
#include <cstring>

bool columnsEqual(std::string_view line, std::size_t first, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (column(line, first + i) != text[i]) {
            return false;
        }
    }
    return true;
}

namespace {

using R = RecordColumns;

// A field as strtol reads it, blanks past the end of the line.
int ruleValue(std::string_view line, const LineField& field) {
    return static_cast<int>(text::decimalValue(field.in(line)));
}

// Where a field begins in a line that holds it.
const char* at(std::string_view line, const LineField& field) {
    return line.data() + field.first - 1;
}

// Two columns that hold digits, the usual form of the time fields.
inline int twoColumns(const char* field) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (isDigit(field[0]) && isDigit(field[1])) {
        return (field[0] - '0') * 10 + (field[1] - '0');
    }
    return fieldValue(std::string_view(field, 2));
}

// A time "HH:MM:SS" as a record holds it, eight columns read at once: true when all six digit
// columns hold digits, with the three numbers. The separators are not looked at, as the fields
// are converted one by one.
inline bool clockTime(const char* field, int& hour, int& minute, int& second) {
    if constexpr (std::endian::native != std::endian::little) {
        return false;
    }
    std::uint64_t word;
    std::memcpy(&word, field, sizeof word);
    constexpr std::uint64_t digitColumns = 0xFFFF00FFFF00FFFFull;
    constexpr std::uint64_t high = 0x8080808080808080ull;
    // '0' to '9' become 0 to 9, and only they do; a byte above 9 sets its high bit below.
    const std::uint64_t digits = (word ^ 0x3030303030303030ull) & digitColumns;
    if ((((digits + 0x7676767676767676ull) | digits) & high & digitColumns) != 0) {
        return false;
    }
    // Each byte holds at most 9, so ten times the word carries nothing across bytes: the first
    // byte of each pair becomes the pair's value.
    const std::uint64_t pairs = digits * 10 + (digits >> 8);
    hour = static_cast<int>(pairs & 0xFF);
    minute = static_cast<int>((pairs >> 24) & 0xFF);
    second = static_cast<int>((pairs >> 48) & 0xFF);
    return true;
}

// The eight columns of clockTime: hour, minute and second two columns each, one apart.
constexpr bool isClockTime(const LineField& hour, const LineField& minute,
                           const LineField& second) {
    return hour.width == 2 && minute.width == 2 && second.width == 2 &&
           minute.first == hour.first + 3 && second.first == hour.first + 6;
}
static_assert(isClockTime(R::startHour, R::startMinute, R::startSecond));
static_assert(isClockTime(R::endHour, R::endMinute, R::endSecond));
// A line of fieldsEnd columns holds the eight columns of each time.
static_assert(R::startHour.first + 7 <= R::fieldsEnd && R::endHour.first + 7 <= R::fieldsEnd);
static_assert(R::minutes.width == 4 && R::seconds.width == 2);

// The logged minutes: blanks, then digits up to the field's end, the usual form; anything else
// is converted as strtol converts it.
inline int minutesField(const char* field) {
    int i = 0;
    while (i < 3 && field[i] == ' ') {
        ++i;
    }
    int value = 0;
    for (; i < 4; ++i) {
        const auto digit = static_cast<unsigned>(field[i] - '0');
        if (digit > 9) {
            return fieldValue(std::string_view(field, 4));
        }
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}

} // namespace

ConnectionRecord rule::readConnectionRecord(std::string_view line) {
    ConnectionRecord record;
    const std::string date = R::dateText.in(line);
    std::memcpy(record.date, date.data(), sizeof record.date);
    record.startHour = ruleValue(line, R::startHour);
    record.startMinute = ruleValue(line, R::startMinute);
    record.startSecond = ruleValue(line, R::startSecond);
    record.endHour = ruleValue(line, R::endHour);
    record.endMinute = ruleValue(line, R::endMinute);
    record.endSecond = ruleValue(line, R::endSecond);
    record.minutes = ruleValue(line, R::minutes);
    record.seconds = ruleValue(line, R::seconds);
    return record;
}

namespace {

// The fields of a line that holds them all, read where they stand.
ConnectionRecord readWhereFieldsStand(std::string_view line) {
    ConnectionRecord record;
    std::memcpy(record.date, at(line, R::dateText), sizeof record.date);
    if (!clockTime(at(line, R::startHour), record.startHour, record.startMinute,
                   record.startSecond)) {
        record.startHour = twoColumns(at(line, R::startHour));
        record.startMinute = twoColumns(at(line, R::startMinute));
        record.startSecond = twoColumns(at(line, R::startSecond));
    }
    if (!clockTime(at(line, R::endHour), record.endHour, record.endMinute, record.endSecond)) {
        record.endHour = twoColumns(at(line, R::endHour));
        record.endMinute = twoColumns(at(line, R::endMinute));
        record.endSecond = twoColumns(at(line, R::endSecond));
    }
    record.minutes = minutesField(at(line, R::minutes));
    record.seconds = twoColumns(at(line, R::seconds));
    return record;
}

} // namespace

ConnectionRecord readConnectionRecord(std::string_view line) {
    if (line.size() < R::fieldsEnd) {
        return rule::readConnectionRecord(line);
    }
    return readWhereFieldsStand(line);
}
