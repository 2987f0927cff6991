/*
 * Walks real month lengths, leap years included, and stops after day 3650, so the log ends on
 * 12/30/1999 rather than at the year's end; each call adds three fixed-width lines to one returned
 * string.
 */
#pragma once
// The log of the benchmarks: ten years of calendar days from 01/01/1990, 27 or 28 calls a day
// spread over the day and night, each with its session header and one event, as the navigator
// writes them.

#include <cstdio>
#include <string>

inline bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

inline std::string tenYearLog() {
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::string log;
    int day = 0;
    for (int year = 1990; day < 3650; ++year) {
        for (int month = 1; month <= 12 && day < 3650; ++month) {
            const int days = monthDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
            for (int d = 1; d <= days && day < 3650; ++d, ++day) {
                char date[32];
                std::snprintf(date, sizeof date, "%02d/%02d/%04d", month, d, year);
                // day % 3 / 2 is 1 only when day % 3 == 2, so every third day (day 2, 5, ...) gets
                // 28 calls.
                const int calls = 27 + day % 3 / 2;
                for (int c = 0; c < calls; ++c) {
                    // Starts fall before 23:00 and lengths run 30 to 929 seconds, so no call ends
                    // past midnight; for c = 1 on day 0 the start is 3181 s (00:53:01) and the
                    // length 127 s (2:07).
                    const int start = (c * 3181 + day * 7) % (23 * 3600);
                    const int length = 30 + (c * 97 + day) % 900;
                    const int end = start + length;
                    char line[128];
                    std::snprintf(line, sizeof line, "%s CompuServe   (  14 sec)\n", date);
                    log += line;
                    std::snprintf(line, sizeof line, "%02d:%02d:%02d   Logon       %5d  \n",
                                  start / 3600, start / 60 % 60, start % 60, length);
                    log += line;
                    // The fixed widths put the end time in columns 37-44, minutes:seconds in 45-51
                    // and "--" in 68-69.
                    std::snprintf(line, sizeof line,
                                  "  %s  %02d:%02d:%02d CIS NODE MUC %02d:%02d:%02d%4d:%02d "
                                  "14400 V.32bis  -- Basic\n",
                                  date, start / 3600, start / 60 % 60, start % 60, end / 3600,
                                  end / 60 % 60, end % 60, length / 60, length % 60);
                    log += line;
                }
            }
        }
    }
    return log;
}
