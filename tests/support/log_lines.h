#pragma once
// Lines of a connection log as the navigator writes them, built by columns: session headers,
// event lines and connection records ("--" in columns 68-69).

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace logline {

// Writes `field` into `line` from 1-based column `at`, widening the line with blanks.
inline void put(std::string& line, std::size_t at, std::string_view field) {
    const std::size_t from = at - 1;
    if (line.size() < from + field.size()) {
        line.resize(from + field.size(), ' ');
    }
    std::copy(field.begin(), field.end(), line.begin() + static_cast<std::ptrdiff_t>(from));
}

// A connection record: date in 3-12, start time in 15-22, end time in 37-44, logged minutes in
// 45-48 and seconds in 50-51, "--" in 68-69 and a cost code after it.
inline std::string record(std::string_view date, std::string_view start, std::string_view end,
                          std::string_view minutes, std::string_view seconds) {
    std::string line;
    put(line, 3, date);
    put(line, 15, start);
    put(line, 24, "CIS NODE FRA");
    put(line, 37, end);
    put(line, 45, minutes);
    put(line, 49, ":");
    put(line, 50, seconds);
    put(line, 53, "9600 V.32bis");
    put(line, 68, "--");
    put(line, 71, "Basic");
    return line;
}

// A session header: its date in 1-10, the connect seconds in 26-29 after "(" in 25.
inline std::string header(std::string_view date, std::string_view seconds) {
    std::string line;
    put(line, 1, date);
    put(line, 12, "CompuServe");
    put(line, 25, "(");
    put(line, 26, seconds);
    put(line, 31, "sec)");
    return line;
}

// An event line: time in 1-8, event text in 12-23, seconds in 26-29, a mark in 31.
inline std::string event(std::string_view time, std::string_view text, std::string_view seconds,
                         std::string_view mark = " ") {
    std::string line;
    put(line, 1, time);
    put(line, 12, text);
    put(line, 26, seconds);
    put(line, 31, mark);
    return line;
}

// A log of `days` days from 01/01/1990 on (months of 28 days), `perDay` records of 3:30 each.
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
            log += record(date, start, end, "   3", "30") + "\n";
        }
    }
    return log;
}

} // namespace logline
