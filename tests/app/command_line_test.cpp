/*
 * Checks scanCommandLine on argument lists that start with the program name: the language letter
 * it picks, its count cArg, and the argument at cArg - 1 that names the start-up log; then the
 * resource module name for each letter.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One argument list and what the scan must give for it; name becomes the test's suffix.
struct ScanCase {
    const char* name;
    std::vector<std::string> arguments; // after the program name
    char letter;
    int cArg;
    const char* startupLog; // argument cArg - 1 when cArg > 1, else null
};

class CommandLineScan : public testing::TestWithParam<ScanCase> {};

TEST_P(CommandLineScan, LetterCountAndStartupLog) {
    const ScanCase& c = GetParam();
    // The program name goes in front so that cArg - 1 indexes the same list the scan was given.
    std::vector<std::string> all{"TRELVIX"};
    all.insert(all.end(), c.arguments.begin(), c.arguments.end());
    const CommandLine result = scanCommandLine(all);
    EXPECT_EQ(result.letter, c.letter);
    EXPECT_EQ(result.cArg, c.cArg);
    // No log expected: cArg may then be 1 at most.
    if (c.startupLog == nullptr) {
        EXPECT_LE(result.cArg, 1);
    } else {
        ASSERT_GT(result.cArg, 1);
        // An index past the end compares as an empty string: for option_alone, all is {"TRELVIX",
        // "/ENGLISH"}, cArg 3 gives index 2, past the end, so "" is expected.
        const auto index = static_cast<std::size_t>(result.cArg - 1);
        EXPECT_EQ(index < all.size() ? all[index] : std::string(), c.startupLog);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineScan,
    testing::Values(
        ScanCase{"none", {}, 'G', 1, nullptr},
        ScanCase{"one_log", {"LOG03-96.CIS"}, 'G', 2, "LOG03-96.CIS"},
        ScanCase{"two_logs_the_second", {"a.cis", "b.cis"}, 'G', 3, "b.cis"},
        ScanCase{"option_alone_names_no_log", {"/ENGLISH"}, 'E', 3, ""},
        ScanCase{"lower_case", {"/english"}, 'E', 3, ""},
        ScanCase{"mixed_case", {"/EnGlIsH"}, 'E', 3, ""}, ScanCase{"shortest", {"/E"}, 'E', 3, ""},
        ScanCase{"shortened", {"/en"}, 'E', 3, ""},
        ScanCase{"lone_slash_is_a_log", {"/"}, 'G', 2, "/"},
        ScanCase{"letter_appended_is_a_log", {"/ENGLISHX"}, 'G', 2, "/ENGLISHX"},
        ScanCase{"dash_is_a_log", {"-E"}, 'G', 2, "-E"},
        ScanCase{"option_then_log", {"/ENGLISH", "LOG03-96.CIS"}, 'E', 3, "LOG03-96.CIS"},
        ScanCase{"log_then_option", {"LOG03-96.CIS", "/E"}, 'E', 2, "LOG03-96.CIS"},
        ScanCase{"after_the_option_unexamined", {"a.cis", "/E", "b.cis"}, 'E', 2, "a.cis"},
        ScanCase{"option_log_option", {"/E", "a.cis", "/E"}, 'E', 3, "a.cis"},
        ScanCase{"option_twice_first_is_the_log", {"/e", "/en"}, 'E', 2, "/e"},
        ScanCase{"option_third", {"a.cis", "b.cis", "/ENG"}, 'E', 2, "a.cis"}),
    [](const auto& info) { return info.param.name; });

// The module name is TRELX2 followed by the letter, for E and for G alike.
TEST(CommandLine, ModuleNameByLetter) {
    EXPECT_EQ(resourceLibraryName('E'), "TRELX2E");
    EXPECT_EQ(resourceLibraryName('G'), "TRELX2G");
}

} // namespace
