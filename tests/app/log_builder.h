#pragma once
// Connection logs for the window tests, written by columns as the navigator writes them.

#include <cstdio>
#include <string>
#include <string_view>

namespace logs {

inline void put(std::string& line, std::size_t column, std::string_view field) {
    if (line.size() < column - 1 + field.size()) {
        line.resize(column - 1 + field.size(), ' ');
    }
    line.replace(column - 1, field.size(), field);
}

// A connection record of `date` ("MM/DD/YYYY") from `start` to `end` ("HH:MM:SS"), lasting
// `minutes` and `seconds`.
inline std::string record(std::string_view date, std::string_view start, std::string_view end,
                          int minutes, int seconds) {
    char duration[16];
    std::snprintf(duration, sizeof duration, "%4d:%02d", minutes, seconds);
    std::string line;
    put(line, 3, date);
    put(line, 15, start);
    put(line, 24, "CIS NODE FRA");
    put(line, 37, end);
    put(line, 45, duration);
    put(line, 53, "14400 V.32bis");
    put(line, 68, "--");
    return line + "\n";
}

// `days` days from 01/01/1990 on (months of 28 days), `perDay` records each.
inline std::string manyDays(int days, int perDay) {
    std::string log;
    for (int d = 0; d < days; ++d) {
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", d / 28 % 12 + 1, d % 28 + 1,
                      1990 + d / 336);
        for (int r = 0; r < perDay; ++r) {
            char start[16];
            char end[16];
            std::snprintf(start, sizeof start, "%02d:%02d:10", r % 24, r * 7 % 50);
            std::snprintf(end, sizeof end, "%02d:%02d:40", r % 24, r * 7 % 50 + 3);
            log += record(date, start, end, 3, 30);
        }
    }
    return log;
}

} // namespace logs
