// The whole path from a log to the lines of the main window, through the test driver
// trelvix-eval and the tariff a first start writes, against expected lines checked in beside
// the logs.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct GoldenCase {
    const char* name;
    const char* log;
    int callType;
};

// What trelvix-eval prints with these arguments; a failing exit fails the test.
std::string runDriver(const std::string& arguments) {
    const std::string command = std::string("'") + TRELVIX_BIN_DIR + "/trelvix-eval' " + arguments;
    FILE* output = popen(command.c_str(), "r");
    EXPECT_NE(output, nullptr);
    if (output == nullptr) {
        return {};
    }
    std::string printed;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, output)) > 0;) {
        printed.append(buffer, n);
    }
    const int status = pclose(output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return printed;
}

class Golden : public testing::TestWithParam<GoldenCase> {};

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const std::string goldenDirectory = TRELVIX_SOURCE_DIR "/tests/golden/";

TEST_P(Golden, PrintsTheExpectedLines) {
    const GoldenCase& c = GetParam();
    const std::string expected =
        std::string(c.log).substr(0, 8) + "." + std::to_string(c.callType) + ".out";
    EXPECT_EQ(runDriver("'" + goldenDirectory + c.log + "' " + std::to_string(c.callType)),
              contentsOf(goldenDirectory + expected))
        << expected;
}

// LOG03-96: weekdays, a weekend, splits, midnight, a day seen twice, under four zone tables.
// LOG05-96: CRLF, listed holidays on weekdays, and the provider charges.
// LOG12-96: long lines, a line of exactly 80, an hour in no band, blank durations, holidays,
// a last record without line feed and a final Ctrl-Z. LOG01-97: sessions without records.
INSTANTIATE_TEST_SUITE_P(Logs, Golden,
                         testing::Values(GoldenCase{"march_long_distance", "LOG03-96.CIS", 0},
                                         GoldenCase{"march_region_one", "LOG03-96.CIS", 1},
                                         GoldenCase{"march_region_two", "LOG03-96.CIS", 2},
                                         GoldenCase{"march_local", "LOG03-96.CIS", 3},
                                         GoldenCase{"may_long_distance", "LOG05-96.CIS", 0},
                                         GoldenCase{"may_provider", "LOG05-96.CIS", 4},
                                         GoldenCase{"december_long_lines", "LOG12-96.CIS", 0},
                                         GoldenCase{"january_without_records", "LOG01-97.CIS", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DetailsCase {
    const char* name;
    const char* log;
    int day;
};

class GoldenDetails : public testing::TestWithParam<DetailsCase> {};

TEST_P(GoldenDetails, PrintTheDaysSessionsAndEvents) {
    const DetailsCase& c = GetParam();
    const std::string expected =
        std::string(c.log).substr(0, 8) + ".details-" + std::to_string(c.day) + ".out";
    EXPECT_EQ(runDriver("'" + goldenDirectory + c.log + "' --details " + std::to_string(c.day)),
              contentsOf(goldenDirectory + expected))
        << expected;
}

// LOG03-96: three sessions with their records after the events; the day seen twice lists the
// sessions of its first appearance, up to the header of the next date. LOG05-96: CRLF, a day of
// three sessions, the last day ending with the file. LOG12-96: a record in two pieces, an hour in
// no band, a last line without line feed ending in Ctrl-Z.
INSTANTIATE_TEST_SUITE_P(Logs, GoldenDetails,
                         testing::Values(DetailsCase{"march_three_sessions", "LOG03-96.CIS", 0},
                                         DetailsCase{"march_day_seen_twice", "LOG03-96.CIS", 5},
                                         DetailsCase{"may_crlf", "LOG05-96.CIS", 1},
                                         DetailsCase{"may_last_day", "LOG05-96.CIS", 4},
                                         DetailsCase{"december_long_record", "LOG12-96.CIS", 0},
                                         DetailsCase{"december_hour_in_no_band", "LOG12-96.CIS", 2},
                                         DetailsCase{"december_ctrl_z", "LOG12-96.CIS", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GoldenDriver, RefusesADayLineThatIsNotThere) {
    const std::string command = std::string("'") + TRELVIX_BIN_DIR + "/trelvix-eval' '" +
                                goldenDirectory + "LOG01-97.CIS' --details 0 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
}

TEST(GoldenDriver, RefusesABadCallType) {
    const std::string command =
        std::string("'") + TRELVIX_BIN_DIR + "/trelvix-eval' /dev/null 5 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
}

} // namespace
