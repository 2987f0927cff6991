/*
 * Tests listDetails, which reads a log file and sends the sessions and events of the date in a day
 * line's first 10 columns to a details view. RecordingDetails keeps both the final entries and the
 * sequence of view calls, so the tests check what is listed and how the list was built. logOf
 * joins lines with line feeds. The list helper writes the log to a temporary file and passes "
 * Sec. " and "--Connect" as the texts used in the entries.
 */
#include "list_details.h"
#include "log_lines.h"
#include "recording_details.h"
#include "temp_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using logline::event;
using logline::header;
using logline::record;
using testing::ElementsAre;
using testing::IsEmpty;

std::string logOf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

class ListDetails : public testing::Test {
protected:
    void list(const std::string& contents,
              const std::string& dayLine =
                  "03/15/1996:    2 Calls   11 Min.  1 Sec.   57 Units   6.84 DM") {
        const TempFile file(contents);
        // The temporary file only lives inside this helper, so listDetails has to finish reading
        // before it returns.
        listDetails(dayLine, file.path(), " Sec. ", "--Connect", view);
    }
    RecordingDetails view;
};

TEST_F(ListDetails, SessionsEventsAndRecordsOfTheDay) {
    // Only the 03/15 headers start sessions: the 03/14 record and the event after the 03/16 header
    // are not listed. An event entry is made from its time, seconds and text, followed by its mark
    // or a blank.
    list(logOf({header("03/14/1996", "  10"),
                record("03/14/1996", "09:00:00", "09:01:00", "   1", "00"),
                header("03/15/1996", "  95"), event("10:00:05", "Logon", "   3", "*"),
                record("03/15/1996", "10:00:00", "10:10:00", "  10", "00"),
                event("10:09:00", "Logoff", "   2"), header("03/15/1996", "  40"),
                record("03/15/1996", "19:00:00", "19:05:00", "   5", "00"),
                record("03/15/1996", "19:30:00", "19:31:00", "   1", "00"),
                header("03/16/1996", "  20"), event("10:00:00", "Not read", "   1")}));
    EXPECT_THAT(view.entries,
                ElementsAre("10:00:00   95 Sec. --Connect", "10:00:05    3 Sec. Logon*",
                            "10:09:00    2 Sec. Logoff ", "19:30:00   40 Sec. --Connect"));
    // Each record of the day rewrites its session's entry with its start time, as a remove and an
    // insert at the same index. The second session has records at 19:00 and 19:30, so it is
    // rewritten twice and shows 19:30:00.
    EXPECT_THAT(view.calls,
                ElementsAre("info 4518", "remove 0", "insert 0", "remove 3", "insert 3", "remove 3",
                            "insert 3", "enable 5412", "enable 5416", "info 4642", "refresh"));
}

TEST_F(ListDetails, OneSessionWithoutEvents) {
    list(logOf({header("03/15/1996", "  95")}));
    // With no record after the header there is no start time, so the entry begins with the
    // seconds.
    EXPECT_THAT(view.entries, ElementsAre("  95 Sec. --Connect"));
}

TEST_F(ListDetails, ConnectSecondsWithoutParenthesisFromColumn27) {
    std::string line = header("03/15/1996", "");
    logline::put(line, 25, " ");
    logline::put(line, 27, " 120");
    // With column 25 blank, the seconds are read from column 27 on.
    list(logOf({line}));
    EXPECT_THAT(view.entries, ElementsAre(" 120 Sec. --Connect"));
}

// A day line grown by a wide value still has its date in columns 1-10.
TEST_F(ListDetails, ADayLineWiderThanItsColumns) {
    // Values too wide for their columns push the rest of the line to the right, but the date is
    // only read from the first 10 columns.
    list(logOf({header("03/14/1996", "  10"), header("03/15/1996", "  95")}),
         "03/15/1996: 12345 Calls 2057 Min. 30 Sec. 12345 Units 1234.50 DM");
    EXPECT_THAT(view.entries, ElementsAre("  95 Sec. --Connect"));
}

TEST_F(ListDetails, EventLinesEndingEarly) {
    std::string early; // ends in column 29, before the mark
    logline::put(early, 1, "10:00:05");
    logline::put(early, 12, "Logon");
    logline::put(early, 26, "   3");
    std::string blankText = early;
    logline::put(blankText, 12, "            ");
    logline::put(blankText, 31, "!");
    // The first line stops before the mark column and gets a blank for its mark. The second has
    // blank text, so its entry goes straight from "Sec." to the mark.
    list(logOf({header("03/15/1996", "  95"), early, blankText}));
    EXPECT_THAT(view.entries, ElementsAre("  95 Sec. --Connect", "10:00:05    3 Sec. Logon ",
                                          "10:00:05    3 Sec.!"));
}

TEST_F(ListDetails, EveryLineGetsAllThreeTests) {
    std::string both = header("03/15/1996", "  95");
    logline::put(both, 17, ":");
    list(logOf({both}));
    // The ":" in column 17 makes the header count as an event as well. Its entry begins with
    // columns 15 to 23 of the line, and the calls show no rewrite.
    EXPECT_THAT(view.entries, ElementsAre(both.substr(14, 9) + "  95 Sec. --Connect"));
    EXPECT_THAT(view.calls, ElementsAre("info 4518", "remove 0", "insert 0", "enable 5412",
                                        "enable 5416", "info 4642", "refresh"));
}

TEST_F(ListDetails, LinesWithoutADateDoNotEndTheDay) {
    // An empty line, a 200-character line and free text do not close the day, so the event after
    // them is still listed.
    list(logOf({header("03/15/1996", "  95"), "", std::string(200, 'x'), "Free text / no date",
                event("10:00:05", "Logon", "   3")}));
    EXPECT_THAT(view.entries, ElementsAre("  95 Sec. --Connect", "10:00:05    3 Sec. Logon "));
}

struct EmptyCase {
    const char* name;
    std::string contents;
    std::string dayLine;
};

class NothingListed : public ListDetails, public testing::WithParamInterface<EmptyCase> {};

TEST_P(NothingListed, StillEnablesTheMenuAndShowsTheHint) {
    list(GetParam().contents, GetParam().dayLine);
    EXPECT_THAT(view.entries, IsEmpty());
    // Even when nothing is listed, the view gets the same framing calls as in a full listing.
    EXPECT_THAT(view.calls,
                ElementsAre("info 4518", "enable 5412", "enable 5416", "info 4642", "refresh"));
}

INSTANTIATE_TEST_SUITE_P(
    Logs, NothingListed,
    testing::Values(EmptyCase{"empty_log", "", "03/15/1996: ..."},
                    EmptyCase{"no_header_of_the_date",
                              logOf({header("03/14/1996", "  10"),
                                     record("03/15/1996", "10:00:00", "10:10:00", "  10", "00")}),
                              "03/15/1996: ..."},
                    EmptyCase{"binary_garbage", std::string("\0\x1a\r\xff:/", 6), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListDetails, MissingLog) {
    // A log that cannot be opened gives the same calls as an empty log.
    listDetails("03/15/1996", "/nonexistent/LOG03-96.CIS", " Sec. ", "--Connect", view);
    EXPECT_THAT(view.entries, IsEmpty());
    EXPECT_THAT(view.calls,
                ElementsAre("info 4518", "enable 5412", "enable 5416", "info 4642", "refresh"));
}

} // namespace
