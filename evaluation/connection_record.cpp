#include "connection_record.h"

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

ConnectionRecord readConnectionRecord(std::string_view line) {
    ConnectionRecord record;
    if (line.size() < 52) {
        // Columns past the end read as blanks.
        const std::string_view date = columns(line, 3, ConnectionRecord::dateWidth);
        std::memset(record.date, ' ', sizeof record.date);
        std::memcpy(record.date, date.data(), date.size());
        record.startHour = fieldValue(columns(line, 15, 2));
        record.startMinute = fieldValue(columns(line, 18, 2));
        record.startSecond = fieldValue(columns(line, 21, 2));
        record.endHour = fieldValue(columns(line, 37, 2));
        record.endMinute = fieldValue(columns(line, 40, 2));
        record.endSecond = fieldValue(columns(line, 43, 2));
        record.minutes = fieldValue(columns(line, 45, 4));
        record.seconds = fieldValue(columns(line, 50, 2));
        return record;
    }
    // Every field lies within the line, as it does in every connection record.
    const char* column1 = line.data() - 1;
    std::memcpy(record.date, column1 + 3, sizeof record.date);
    if (!clockTime(column1 + 15, record.startHour, record.startMinute, record.startSecond)) {
        record.startHour = twoColumns(column1 + 15);
        record.startMinute = twoColumns(column1 + 18);
        record.startSecond = twoColumns(column1 + 21);
    }
    if (!clockTime(column1 + 37, record.endHour, record.endMinute, record.endSecond)) {
        record.endHour = twoColumns(column1 + 37);
        record.endMinute = twoColumns(column1 + 40);
        record.endSecond = twoColumns(column1 + 43);
    }
    record.minutes = minutesField(column1 + 45);
    record.seconds = twoColumns(column1 + 50);
    return record;
}
