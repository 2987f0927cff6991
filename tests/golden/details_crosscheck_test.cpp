// The details that trelvix-eval prints, against a listing worked out here on its own for many
// generated logs: session headers with and without "(", events with and without text or mark,
// records before and after the events, a day that comes back after another, LF and CRLF.
//
// The listing here is built by sessions: each session of the day is its entry (the connect text,
// with the start time of its last record in front once it has one) followed by its events.

#include "log_lines.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

std::string run(const std::string& arguments) {
    const std::string command = "'" TRELVIX_BIN_DIR "/trelvix-eval' " + arguments;
    std::string printed;
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr) {
        return "popen failed";
    }
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, output)) > 0;) {
        printed.append(buffer, n);
    }
    const int status = pclose(output);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        printed += "\n(failed: " + command + ")";
    }
    return printed;
}

std::vector<std::string> linesOf(const std::string& text, char end = '\n') {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line, end);) {
        lines.push_back(line);
    }
    return lines;
}

// Column `at` (from 1) of a line, a blank past its end; `n` columns from `at`.
char at(const std::string& line, std::size_t column) {
    return column <= line.size() ? line[column - 1] : ' ';
}
std::string columns(const std::string& line, std::size_t from, std::size_t n) {
    std::string field;
    for (std::size_t c = from; c < from + n; ++c) {
        field += at(line, c);
    }
    return field;
}

std::vector<std::string> expectedDetails(const std::string& log, const std::string& date) {
    struct Session {
        std::string connect;
        std::optional<std::string> recordTime;
        std::vector<std::string> events;
    };
    std::vector<Session> sessions;
    bool inDay = false;
    for (std::string line : linesOf(log)) {
        // The log is read as text: a line ends before its CR LF.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const bool ofTheDate = columns(line, 1, 10) == date;
        if (!inDay && !ofTheDate) {
            continue;
        }
        if (inDay && at(line, 3) == '/' && !ofTheDate) {
            break;
        }
        inDay = true;
        if (ofTheDate) {
            const std::string seconds =
                at(line, 25) == '(' ? columns(line, 26, 4) : columns(line, 27, 4);
            sessions.push_back({seconds + " Sec. --Connect", std::nullopt, {}});
        }
        if (at(line, 3) == ':') {
            std::string entry =
                columns(line, 1, 9) + columns(line, 26, 4) + " Sec. " + columns(line, 12, 12);
            entry.erase(entry.find_last_not_of(" \t\n\v\f\r") + 1);
            sessions.back().events.push_back(entry + at(line, 31));
        }
        if (at(line, 17) == ':') {
            sessions.back().recordTime = columns(line, 15, 9);
        }
    }
    std::vector<std::string> entries;
    for (const Session& session : sessions) {
        entries.push_back(session.recordTime.value_or("") + session.connect);
        entries.insert(entries.end(), session.events.begin(), session.events.end());
    }
    return entries;
}

std::string generatedLog(unsigned seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char* const texts[] = {"Logon",        "Mail check", "CB Simulator", "",
                                 "Forum IBMOS2", "Download",   "Logoff"};
    const char* const marks[] = {"", " ", "*", "!"};
    const char* const eol = pick(3) == 0 ? "\r\n" : "\n";
    std::vector<std::string> dates;
    std::string log = std::string("GoldenCommPass Connection Log  LOG03-96.CIS") + eol + eol;
    const int days = 1 + pick(6);
    for (int d = 0; d < days; ++d) {
        char date[16];
        std::snprintf(date, sizeof date, "03/%02d/1996", 1 + d * 3 + pick(3));
        // Now and then a day comes back after another.
        const std::string day =
            !dates.empty() && pick(5) == 0 ? dates[pick(static_cast<int>(dates.size()))] : date;
        dates.push_back(day);
        for (int s = 1 + pick(3); s > 0; --s) {
            char seconds[8];
            std::snprintf(seconds, sizeof seconds, "%4d", pick(10000));
            std::string header = logline::header(day, seconds);
            if (pick(3) == 0) { // no "(": the seconds stand one column further right
                header = day + " CompuServe     " + seconds + " sec";
            }
            std::vector<std::string> lines;
            for (int e = pick(4); e > 0; --e) {
                char time[16];
                std::snprintf(time, sizeof time, "%02d:%02d:%02d", pick(24), pick(60), pick(60));
                char secs[8];
                std::snprintf(secs, sizeof secs, "%4d", pick(1000));
                lines.push_back(logline::event(time, texts[pick(7)], secs, marks[pick(4)]));
            }
            for (int r = pick(3); r > 0; --r) {
                char start[16];
                std::snprintf(start, sizeof start, "%02d:%02d:%02d", pick(23), pick(50), pick(60));
                char end[16];
                std::snprintf(end, sizeof end, "%.2s:%02d:%02d", start, pick(50) + 5, pick(60));
                const auto where = lines.begin() + pick(static_cast<int>(lines.size()) + 1);
                lines.insert(where, logline::record(day, start, end, "   5", "00"));
            }
            log += header + eol;
            for (const std::string& line : lines) {
                log += line + eol;
            }
            if (pick(4) == 0) {
                log += eol;
            }
        }
    }
    return log;
}

TEST(GeneratedLogs, DriverDetailsAgreeWithTheListingBySessions) {
    const TemporaryDirectory temporary("trelvix-details");
    const std::filesystem::path& directory = temporary.path();
    // The driver sets up a profile each run; four run at a time.
    std::vector<std::future<std::string>> checks;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        checks.push_back(std::async(std::launch::async, [seed, &directory] {
            const std::string log = generatedLog(seed);
            const std::filesystem::path path = directory / ("LOG" + std::to_string(seed) + ".CIS");
            std::ofstream(path, std::ios::binary) << log;
            std::vector<std::string> days = linesOf(run("'" + path.string() + "'"));
            days.pop_back(); // the totals line
            std::string failures;
            for (std::size_t k = 0; k < days.size(); ++k) {
                const std::string printed =
                    run("'" + path.string() + "' --details " + std::to_string(k));
                std::string expected;
                for (const std::string& entry : expectedDetails(log, columns(days[k], 1, 10))) {
                    expected += entry + "\n";
                }
                if (printed != expected) {
                    failures += "seed " + std::to_string(seed) + " day " + std::to_string(k) +
                                ":\n" + printed + "-- expected --\n" + expected;
                }
            }
            return failures;
        }));
        if (checks.size() % 4 == 0) {
            for (auto& check : checks) {
                check.wait();
            }
        }
    }
    for (auto& check : checks) {
        EXPECT_EQ(check.get(), "");
    }
}

} // namespace
