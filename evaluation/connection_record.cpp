#include "connection_record.h"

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
    record.startHour = twoColumns(column1 + 15);
    record.startMinute = twoColumns(column1 + 18);
    record.startSecond = twoColumns(column1 + 21);
    record.endHour = twoColumns(column1 + 37);
    record.endMinute = twoColumns(column1 + 40);
    record.endSecond = twoColumns(column1 + 43);
    record.minutes = fieldValue(std::string_view(column1 + 45, 4));
    record.seconds = twoColumns(column1 + 50);
    return record;
}
