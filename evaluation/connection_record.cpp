#include "connection_record.h"

#include <algorithm>

bool columnsEqual(std::string_view line, std::size_t first, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (column(line, first + i) != text[i]) {
            return false;
        }
    }
    return true;
}

int fieldValue(std::string_view field) {
    // The fields are at most four columns wide: no value can overflow, so the digits are summed
    // here without strtol's range checks.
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
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
    }
    return negative ? -value : value;
}

ConnectionRecord readConnectionRecord(std::string_view line) {
    ConnectionRecord record;
    const std::string_view date = columns(line, 3, ConnectionRecord::dateWidth);
    std::fill(std::copy(date.begin(), date.end(), record.date),
              record.date + ConnectionRecord::dateWidth, ' ');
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
