// The whole path from a log to the lines of the main window, through the test driver
// trelvix-eval and the tariff a first start writes, or a profile that the settings changed,
// against expected lines checked in beside the logs.

#include "in_temp_directory.h"
#include "log_lines.h"
#include "model.h"
#include "profile_file.h"
#include "resources.h"
#include "tariff_profile.h"
#include "ten_year_log.h"
#include "trelxdlge.h"
#include "type_sections.h"

#include <gtest/gtest.h>

#include <cstdio>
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

const std::string goldenDirectory = TRELVIX_SOURCE_DIR "/tests/golden/";

TEST_P(Golden, PrintsTheExpectedLines) {
    const GoldenCase& c = GetParam();
    const std::string expected =
        std::string(c.log).substr(0, 8) + "." + std::to_string(c.callType) + ".out";
    EXPECT_EQ(runDriver("'" + goldenDirectory + c.log + "' " + std::to_string(c.callType)),
              fileBytes(goldenDirectory + expected))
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
              fileBytes(goldenDirectory + expected))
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

// The tariff of a profile: a first start's, then the call settings as "Apply" stores them.
struct Tariff {
    unsigned call;
    unsigned rate; // hundredths of the currency a unit
    const char* currency;
};

// The profile box of a first start is answered OK; the profile is the one file named.
class ProfileWriter : public ProfileUi {
public:
    ProfileWriter(std::string path, const StringSource& strings)
        : path_(std::move(path))
        , strings_(strings) {}
    std::string text(int id) const override { return id == idsIniFile ? path_ : strings_.text(id); }
    int showMessageBox(const std::string&, int, int) override { return 1; }
    int showProfileError(const std::string&, const std::string& text, bool) override {
        ADD_FAILURE() << text;
        return 2;
    }

private:
    std::string path_;
    const StringSource& strings_;
};

void writeProfile(const std::string& path, const Tariff& tariff) {
    const ResourceLibrary strings("TRELX2E", TRELVIX_BIN_DIR);
    ProfileWriter ui(path, strings);
    initMainStatics();
    setupDefaults(ui);
    Profile profile(path);
    profile.addOrReplaceElementWithKey(callTypeWord.key, static_cast<long>(tariff.call),
                                       callSection);
    profile.addOrReplaceElementWithKey(rateWord.key, static_cast<long>(tariff.rate), callSection);
    profile.addOrReplaceElementWithKey(currencyKey, tariff.currency, callSection);
}

// The last of the lines, with its line feed.
std::string lastLine(const std::string& lines) {
    const std::size_t end = lines.size() - (lines.ends_with('\n') ? 1 : 0);
    const std::size_t before = end == 0 ? std::string::npos : lines.rfind('\n', end - 1);
    return lines.substr(before == std::string::npos ? 0 : before + 1);
}

// 12345 calls of ten seconds, one unit each, on one day.
std::string twelveThousandCalls() {
    std::string log;
    for (int i = 0; i < 12345; ++i) {
        log += logline::record("03/15/1996", "10:00:00", "10:00:10", "   0", "10") + "\n";
    }
    return log;
}

struct WideCase {
    const char* name;
    const char* log; // in the source tree, or the name that `write` writes the log under
    std::string (*write)();
    Tariff tariff;
    const char* expected; // the lines, or with `totalsOnly` the totals line alone
    bool totalsOnly;
};

class GoldenWide : public InTempDirectory, public testing::WithParamInterface<WideCase> {};

// Values wider than their columns are written whole, and a line that holds one grows; lines whose
// values fit keep their columns.
TEST_P(GoldenWide, LinesGrowByTheirWideValues) {
    const WideCase& c = GetParam();
    const std::string profile = (std::filesystem::current_path() / "TRELX.INI").string();
    writeProfile(profile, c.tariff);
    std::string log = std::string(TRELVIX_SOURCE_DIR "/") + c.log;
    if (c.write != nullptr) {
        log = (std::filesystem::current_path() / c.log).string();
        writeFileBytes(log, c.write());
    }
    const std::string printed = runDriver("--profile '" + profile + "' '" + log + "'");
    const std::string expected = fileBytes(goldenDirectory + c.expected);
    if (c.totalsOnly) {
        EXPECT_EQ(lastLine(printed), expected) << c.expected;
        // Each day fits the 61 columns of the English labels.
        std::istringstream days(printed.substr(0, printed.size() - lastLine(printed).size()));
        for (std::string line; std::getline(days, line);) {
            ASSERT_EQ(line.size(), 61u) << line;
        }
    } else {
        EXPECT_EQ(printed, expected) << c.expected;
    }
}

// The sample month at 30 per unit in euros: its days fit, its totals of 117.90 (104.70 in
// Region I) do not. 12345 calls of one unit at 10 per unit cost 1234.50 DM. Ten years of calls
// make totals of six digits; each of their days fits.
INSTANTIATE_TEST_SUITE_P(Logs, GoldenWide,
                         testing::Values(WideCase{"sample_month_in_euros",
                                                  "samples/LOG03-96.CIS",
                                                  nullptr,
                                                  {ctLongDist, 30, "EUR"},
                                                  "samples-LOG03-96.eur30-0.out",
                                                  false},
                                         WideCase{"sample_month_in_euros_region_one",
                                                  "samples/LOG03-96.CIS",
                                                  nullptr,
                                                  {ctRegion1, 30, "EUR"},
                                                  "samples-LOG03-96.eur30-1.out",
                                                  false},
                                         WideCase{"twelve_thousand_calls",
                                                  "LOG03-96.CIS",
                                                  twelveThousandCalls,
                                                  {ctLongDist, 10, "DM"},
                                                  "calls-12345.out",
                                                  false},
                                         WideCase{"ten_years",
                                                  "LOG12-99.CIS",
                                                  tenYearLog,
                                                  {ctLongDist, 12, "DM"},
                                                  "ten-years.totals.out",
                                                  true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GoldenDriver, RefusesADayLineThatIsNotThere) {
    const std::string command = std::string("'") + TRELVIX_BIN_DIR + "/trelvix-eval' '" +
                                goldenDirectory + "LOG01-97.CIS' --details 0 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
}

TEST(GoldenDriver, RefusesACallTypeBesideAProfile) {
    const std::string command = std::string("'") + TRELVIX_BIN_DIR +
                                "/trelvix-eval' --profile /dev/null /dev/null 1 2>/dev/null";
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
