/*
 * Tests readFile, which reads a log, groups its records into day lines and a totals line, and
 * reports through an EvaluationView. Each test writes a log to a temporary file through evaluate,
 * then compares the RecordingView's appended lines, status text, message texts and call order. A
 * line's charge is its units times the unit price taken when the run starts, 0.12 DM here by
 * default, plus provider charges when the call type is the provider. Several tests change the
 * shared tariff model from onAppend or from another thread to show which settings a run reads once
 * and which at every record.
 */
#include "log_lines.h"
#include "read_file.h"
#include "recording_beeper.h"
#include "recording_view.h"
#include "tariff_fixture.h"
#include "temp_file.h"
#include "trelxdlge.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace {

using logline::record;
using testing::ElementsAre;

// Every line, the last included, ends with a newline.
std::string logOf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The evaluation of a log written to a temporary LOG03-96.CIS, with the long-distance table.
class ReadFile : public TariffTest {
protected:
    // The TempFile lives until readFile returns; calling evaluate twice appends to the same view,
    // so lines pile up across runs.
    void evaluate(const std::string& contents) {
        const TempFile file(contents);
        readFile(file.path(), labels, uTiWork, view);
    }
    // Cuts the charge column out of a day or totals line, using the column layout for these
    // labels.
    std::string charge(const std::string& line) const {
        return DayLineColumns(labels).charge.in(line);
    }

    // The labels come from the resource strings, so the expected lines below rely on them reading
    // Calls, Min., Sec. and Units.
    ColumnLabels labels{strings.text(idsCalls), strings.text(idsMin), strings.text(idsSec),
                        strings.text(idsUnits)};
    RecordingBeeper beeper;
    RecordingView view;
};

TEST_F(ReadFile, OneDate) {
    evaluate(logOf({logline::header("03/15/1996", "  95"),
                    record("03/15/1996", "10:00:00", "10:10:00", "  10", "00"),
                    logline::event("10:00:05", "Logon", "   3"),
                    record("03/15/1996", "19:00:00", "19:01:01", "   1", "01")}));
    // The header and the event line are skipped; 10 minutes at 10:00 on a Friday are 53 units and
    // 61 s at 19:00 are 4, so 57 × 0.12 = 6.84.
    EXPECT_THAT(view.lines,
                ElementsAre("03/15/1996:    2 Calls   11 Min.  1 Sec.   57 Units   6.84 DM"));
    EXPECT_EQ(view.status, "LOG03-96  :    2 Calls   11 Min.  1 Sec.   57 Units   6.84 DM");
    // The day line is appended before the status is set, and the last appended line, index 0, is
    // selected after the second info text.
    EXPECT_THAT(view.calls, ElementsAre("info 4518", "append", "status", "info 4643", "select 0",
                                        "loaded", "enable 5415", "enable 5411"));
}

TEST_F(ReadFile, ADayEndsWithTheFirstRecordOfAnother) {
    // The third record is out of band: its message shows after the line of 03/01 was appended.
    evaluate(logOf({record("03/01/1996", "10:00:00", "10:10:00", "  10", "00"),
                    record("03/01/1996", "19:00:00", "19:01:01", "   1", "01"),
                    record("03/02/1996", "10:00:00", "25:10:00", "  10", "00")}));
    // 03/02 is a Saturday, so its 10 minutes cost 30 units; the totals are 87 × 0.12 = 10.44.
    EXPECT_THAT(view.lines,
                ElementsAre("03/01/1996:    2 Calls   11 Min.  1 Sec.   57 Units   6.84 DM",
                            "03/02/1996:    1 Calls   10 Min.  0 Sec.   30 Units   3.60 DM"));
    EXPECT_EQ(view.status, "LOG03-96  :    3 Calls   21 Min.  1 Sec.   87 Units  10.44 DM");
    // The message comes between the two appends: a day's line is appended when the next date's
    // first record is read, before that record is priced.
    EXPECT_THAT(view.calls,
                ElementsAre("info 4518", "append", "message", "append", "status", "info 4643",
                            "select 1", "loaded", "enable 5415", "enable 5411"));
}

TEST_F(ReadFile, ADateSeenAgainIsANewDay) {
    // 03/01 coming after 03/02 opens a third line instead of adding to the first.
    evaluate(logOf({record("03/01/1996", "10:00:00", "10:00:10", "   0", "10"),
                    record("03/02/1996", "10:00:00", "10:00:10", "   0", "10"),
                    record("03/01/1996", "10:00:00", "10:00:10", "   0", "10")}));
    ASSERT_EQ(view.lines.size(), 3u);
    EXPECT_EQ(DayLineColumns::label.in(view.lines[0]), "03/01/1996");
    EXPECT_EQ(DayLineColumns::label.in(view.lines[1]), "03/02/1996");
    EXPECT_EQ(DayLineColumns::label.in(view.lines[2]), "03/01/1996");
}

TEST_F(ReadFile, TheColumnAfterTheDateBelongsToTheDay) {
    std::string second = record("03/01/1996", "10:00:00", "10:00:10", "   0", "10");
    // Changing the character at index 12 alone makes the second record a new day, although both
    // lines show the same label.
    second[12] = '*';
    evaluate(logOf({record("03/01/1996", "10:00:00", "10:00:10", "   0", "10"), second}));
    ASSERT_EQ(view.lines.size(), 2u);
    EXPECT_EQ(DayLineColumns::label.in(view.lines[0]), DayLineColumns::label.in(view.lines[1]));
}

struct NoRecordsCase {
    const char* name;
    std::string contents;
};

class NoRecords : public ReadFile, public testing::WithParamInterface<NoRecordsCase> {};

TEST_P(NoRecords, GiveAZeroTotalsLineAndNoDay) {
    // With no records nothing is appended or selected, but the status still shows zero totals.
    evaluate(GetParam().contents);
    EXPECT_TRUE(view.lines.empty());
    EXPECT_EQ(view.status, "LOG03-96  :    0 Calls    0 Min.  0 Sec.    0 Units   0.00 DM");
    EXPECT_THAT(view.calls, ElementsAre("info 4518", "status", "info 4643", "loaded", "enable 5415",
                                        "enable 5411"));
}

INSTANTIATE_TEST_SUITE_P(
    Logs, NoRecords,
    testing::Values(NoRecordsCase{"empty", ""},
                    NoRecordsCase{"sessions_and_events_only",
                                  logOf({logline::header("03/15/1996", "  95"),
                                         logline::event("10:00:05", "Logon", "   3")})},
                    // A record cut before its "--" is none.
                    NoRecordsCase{
                        "record_cut_at_68",
                        record("03/15/1996", "10:00:00", "10:10:00", "  10", "00").substr(0, 68)},
                    NoRecordsCase{"binary_garbage", std::string("\0\xff\x1a\r\n--\x80", 8)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadFile, MissingLogReadsAsEmpty) {
    // A path that cannot be opened gives the same zero totals as an empty log.
    readFile("/nonexistent/LOG03-96.CIS", labels, uTiWork, view);
    EXPECT_TRUE(view.lines.empty());
    EXPECT_EQ(view.status, "LOG03-96  :    0 Calls    0 Min.  0 Sec.    0 Units   0.00 DM");
}

TEST_F(ReadFile, BlankDurationAddsNoSeconds) {
    // Blank minutes and seconds add nothing to the duration, yet the record still costs one unit;
    // with the 10-second record that makes 2 units, 10 s and 0.24.
    evaluate(logOf({record("03/15/1996", "10:00:00", "10:10:00", "    ", "  "),
                    record("03/15/1996", "10:00:00", "10:00:10", "   0", "10")}));
    EXPECT_THAT(view.lines,
                ElementsAre("03/15/1996:    2 Calls    0 Min. 10 Sec.    2 Units   0.24 DM"));
}

// The day's charge comes from its units at every record, never from rounded record charges.
TEST_F(ReadFile, ChargeOfTheDaysUnits) {
    std::string ten, twentyFive;
    for (int i = 0; i < 25; ++i) {
        (i < 10 ? ten : twentyFive) +=
            record("03/15/1996", "10:00:00", "10:00:10", "   0", "10") + "\n";
    }
    // twentyFive takes the ten records in front of its own fifteen, making 25; both runs append to
    // one view, so lines[0] is the 10-record day and lines[1] the 25-record day, 10 × 0.12 and 25
    // × 0.12.
    twentyFive = ten + twentyFive;
    evaluate(ten);
    evaluate(twentyFive);
    ASSERT_EQ(view.lines.size(), 2u);
    EXPECT_EQ(charge(view.lines[0]), "  1.20 DM");
    EXPECT_EQ(charge(view.lines[1]), "  3.00 DM");
}

TEST_F(ReadFile, ProviderChargesInEveryLine) {
    // On the local table with the provider call type each line adds provider charges to units ×
    // 0.12: 03/15 is 4.008 + 10.824 + 19 × 0.12 = 17.112, 03/16 is 2.648 + 4 × 0.12 = 3.128, and
    // the totals 14.832 + 2.648 + 23 × 0.12 = 20.24.
    useZone(ctLocal);
    uCall = ctProvider;
    evaluate(logOf({record("03/15/1996", "10:00:00", "10:10:00", "  10", "00"),
                    record("03/15/1996", "18:10:00", "18:40:00", "  30", "00"),
                    record("03/16/1996", "10:00:00", "10:10:00", "  10", "00")}));
    EXPECT_THAT(view.lines,
                ElementsAre("03/15/1996:    2 Calls   40 Min.  0 Sec.   19 Units  17.11 DM",
                            "03/16/1996:    1 Calls   10 Min.  0 Sec.    4 Units   3.13 DM"));
    EXPECT_EQ(view.status, "LOG03-96  :    3 Calls   50 Min.  0 Sec.   23 Units  20.24 DM");
}

TEST_F(ReadFile, OneMessagePerRecordOutOfBand) {
    evaluate(logOf({record("03/15/1996", "10:00:00", "10:00:10", "   0", "10"),
                    record("03/15/1996", "25:00:00", "10:00:10", "   0", "10"),
                    record("03/15/1996", "10:00:00", "10:00:10", "   0", "10"),
                    record("03/16/1996", "10:00:00", "30:00:10", "   0", "10")}));
    // The message text is the date with a trailing space; each of the two out-of-band records
    // beeps once and still counts as a call, so the status shows four.
    EXPECT_THAT(view.messages, ElementsAre("03/15/1996 ", "03/16/1996 "));
    EXPECT_EQ(beeper.beeps().size(), 2u);
    EXPECT_EQ(DayLineColumns::calls.in(view.status), "   4");
}

// The band table and the unit price are taken when the run starts; the currency, the holidays
// and the call type are read at every record. The changes come while the first day is appended.
TEST_F(ReadFile, WhatAChangeDuringARunReaches) {
    // After the first line: the EUR currency and the 03/15 holiday reach the run, so 03/15 costs
    // 30 units; the unit price of 0.50 and P1's unit length of 1 s do not, so prices stay at 0.12
    // and 03/13 still costs 53 units.
    view.onAppend = [](int appended) {
        if (appended == 1) {
            isCurr = "EUR";
            isHoliday[0] = "03/15/ Test";
            uURate = 50;
            uTiVals[band::P1].uDurF = 1;
        }
    };
    evaluate(logOf({record("03/14/1996", "10:00:00", "10:10:00", "  10", "00"),
                    record("03/15/1996", "10:00:00", "10:10:00", "  10", "00"),
                    record("03/13/1996", "10:00:00", "10:10:00", "  10", "00")}));
    EXPECT_THAT(view.lines,
                ElementsAre("03/14/1996:    1 Calls   10 Min.  0 Sec.   53 Units   6.36 DM",
                            "03/15/1996:    1 Calls   10 Min.  0 Sec.   30 Units  3.60 EUR",
                            "03/13/1996:    1 Calls   10 Min.  0 Sec.   53 Units  6.36 EUR"));
    // 136 × 0.12 = 16.32.
    EXPECT_EQ(view.status, "LOG03-96  :    3 Calls   30 Min.  0 Sec.  136 Units 16.32 EUR");
}

// Days that fit their columns can add up to totals that do not: the totals line grows, the day
// lines keep their columns.
TEST_F(ReadFile, TotalsWiderThanTheirDays) {
    // 0.30 a unit: 4 × 53 = 212 units and 63.60 a day fill the charge column exactly, while 127.20
    // EUR is one character wider.
    isCurr = "EUR";
    uURate = 30;
    const std::string call = record("03/14/1996", "10:00:00", "10:10:00", "  10", "00");
    const std::string nextDay = record("03/15/1996", "10:00:00", "10:10:00", "  10", "00");
    evaluate(logOf({call, call, call, call, nextDay, nextDay, nextDay, nextDay}));
    EXPECT_THAT(view.lines,
                ElementsAre("03/14/1996:    4 Calls   40 Min.  0 Sec.  212 Units 63.60 EUR",
                            "03/15/1996:    4 Calls   40 Min.  0 Sec.  212 Units 63.60 EUR"));
    EXPECT_EQ(view.status, "LOG03-96  :    8 Calls   80 Min.  0 Sec.  424 Units 127.20 EUR");
}

TEST_F(ReadFile, CallTypeReadAtEveryRecord) {
    // From the first append on, every record is also charged as the provider type.
    view.onAppend = [](int) { uCall = ctProvider; };
    evaluate(logOf({record("03/14/1996", "10:00:00", "10:10:00", "  10", "00"),
                    record("03/15/1996", "10:00:00", "10:10:00", "  10", "00")}));
    ASSERT_EQ(view.lines.size(), 2u);
    EXPECT_EQ(charge(view.lines[0]), "  6.36 DM");
    EXPECT_EQ(charge(view.lines[1]), " 10.37 DM"); // 6.36 + 4.008
}

// The GUI thread applies settings while a run reads them: the texts are always seen whole.
TEST_F(ReadFile, ModelWrittenWhileARunReadsIt) {
    std::string log;
    for (int day = 1; day <= 28; ++day) {
        const std::string date = (day < 10 ? "02/0" : "02/") + std::to_string(day) + "/1996";
        for (int i = 0; i < 50; ++i) {
            log += record(date, "10:00:00", "10:10:00", "  10", "00") + "\n";
        }
    }
    std::atomic<bool> done{false};
    std::thread settings([&done] {
        // Writes until the run ends; the currency alternates between EUR and DM, the only two
        // endings the lines may have.
        for (unsigned round = 0; !done; ++round) {
            isCurr = round % 2 == 0 ? "EUR" : "DM";
            isHoliday[round % 11] = round % 2 == 0 ? "02/14/ Valentin" : "01/01/ Neujahr";
            uCall = round % 2 == 0 ? ctProvider : ctLongDist;
            uHoliCnt = round % 12;
        }
    });
    evaluate(log);
    // done is set only after evaluate returns, and the thread is joined before any assertion reads
    // the view.
    done = true;
    settings.join();
    ASSERT_EQ(view.lines.size(), 28u);
    for (const std::string& line : view.lines) {
        // The currency ends the line, however wide its charge.
        ASSERT_GE(line.size(), 3u);
        const std::string currency = line.substr(line.size() - 3);
        EXPECT_TRUE(currency == " DM" || currency == "EUR") << line;
    }
}

TEST_F(ReadFile, LongLinesArriveInPieces) {
    // The record's first 80 characters are a record; the rest, a line of its own, is none, and
    // neither is the empty line after a line of exactly 80 characters.
    std::string longRecord = record("03/15/1996", "10:00:00", "10:00:10", "   0", "10");
    // Padded to exactly 80 characters; the second copy carries on with 60 dashes on the same line.
    longRecord.resize(80, ' ');
    const std::string rest = std::string(60, '-');
    evaluate(longRecord + "\n" + longRecord + rest + "\n");
    // Only the two 80-character pieces count: 2 calls, 20 s and 2 units.
    EXPECT_THAT(view.lines,
                ElementsAre("03/15/1996:    2 Calls    0 Min. 20 Sec.    2 Units   0.24 DM"));
}

} // namespace
