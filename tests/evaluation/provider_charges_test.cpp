/*
 * Tests the provider call type's charges on the local band table: the per-minute prices from
 * convert$, whole-connection charges from DatexAdd for records built by logline::record, the
 * primary-hour test checkDxStartEnd and the boundary splits. Every test starts from ProviderTest's
 * SetUp, so any change a test makes to a shared setting such as bDollar or a price comes after the
 * local table is loaded. Expected charges are compared either as four-decimal text or as exact
 * single-precision values.
 */
#include "band_rules.h"
#include "log_lines.h"
#include "provider_charges.h"
#include "tariff_fixture.h"

#include <cstdio>
#include <tuple>
#include <utility>

namespace {

// Four decimals show every figure of the charges exactly as the arithmetic rounds it.
std::string decimals4(float value) {
    char text[32];
    // snprintf rounds to four places, so 4.0080004f prints as 4.0080 and 2.96666 as 2.9667.
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
    return text;
}

// The provider call type on the local band table, with the provider defaults: DP 8 to 18,
// CP 8 to 19, data network 6 and 2 hundredths a minute, provider 14.20 and 10.20 dollars an hour
// at 1.44 a dollar.
class ProviderTest : public TariffTest {
protected:
    void SetUp() override {
        TariffTest::SetUp();
        // The base SetUp leaves the long-distance table loaded; useZone then replaces it with the
        // local table, so every test here prices on the local hours.
        useZone(ctLocal);
    }
};

TEST_F(ProviderTest, PricePerMinute) {
    // 14.20 dollars an hour × 1.44 / 60 minutes = 0.3408; 10.20 × 1.44 / 60 = 0.2448.
    EXPECT_EQ(decimals4(convert$('p')), "0.3408");
    EXPECT_EQ(decimals4(convert$('s')), "0.2448");
    // A letter other than 'p', here 'x', gets the same price as 's'.
    EXPECT_EQ(convert$('x'), convert$('s'));
    // With bDollar cleared the conversion factor is left out, leaving the hourly dollar price over
    // 60.
    bDollar = 0;
    EXPECT_EQ(convert$('p'), static_cast<float>(14.2f / 60.0));
}

// One record's text fields as logline::record takes them, with the minutes right-aligned in four
// places and the seconds in two, and the expected charge as decimals4 prints it.
struct ChargeCase {
    const char* name;
    const char* date;
    const char* start;
    const char* end;
    const char* minutes;
    const char* seconds;
    const char* charge;
};

class Charges : public ProviderTest, public testing::WithParamInterface<ChargeCase> {};

TEST_P(Charges, OfOneConnection) {
    const ChargeCase& c = GetParam();
    const float charge =
        DatexAdd(logline::record(c.date, c.start, c.end, c.minutes, c.seconds), uTiWork);
    EXPECT_EQ(decimals4(charge), c.charge);
}

// Friday 03/15 at 10:00 is primary for both: 10 × 0.3408 + 10 × 0.06 = 4.008, and 10 min 1 s bills
// 11 minutes, 4.4088. On Saturday or a holiday both are secondary: 10 × 0.2448 + 10 × 0.02 =
// 2.648. From 18:40 to 19:30 the data network is secondary (1.00), the provider 20 minutes primary
// and 30 secondary (6.816 + 7.344). From 07:00 to 19:30 start and end lie outside the primary
// hours, and all 750 minutes are charged at 0.2648, giving 198.60.
INSTANTIATE_TEST_SUITE_P(
    Defaults, Charges,
    testing::Values(ChargeCase{"primary_not_divided", "03/15/1996", "10:00:00", "10:10:00", "  10",
                               "00", "4.0080"},
                    ChargeCase{"a_started_minute_counts", "03/15/1996", "10:00:00", "10:10:01",
                               "  10", "01", "4.4088"},
                    ChargeCase{"saturday_all_secondary", "03/16/1996", "10:00:00", "10:10:00",
                               "  10", "00", "2.6480"},
                    ChargeCase{"holiday_all_secondary", "05/16/1996", "10:00:00", "10:10:00",
                               "  10", "00", "2.6480"},
                    ChargeCase{"data_network_divided_at_18", "03/15/1996", "17:59:30", "18:00:30",
                               "   1", "00", "0.4008"},
                    ChargeCase{"both_divided_at_8", "03/15/1996", "07:50:00", "08:10:00", "  20",
                               "00", "6.6560"},
                    ChargeCase{"primary_hours_differ", "03/15/1996", "18:10:00", "18:40:00", "  30",
                               "00", "10.8240"},
                    ChargeCase{"provider_divided_at_19", "03/15/1996", "18:40:00", "19:30:00",
                               "  50", "00", "15.1600"},
                    ChargeCase{"spanning_the_primary_hours", "03/15/1996", "07:00:00", "19:30:00",
                               " 750", "00", "198.6000"},
                    ChargeCase{"nothing_logged_costs_nothing", "03/15/1996", "10:00:00", "10:00:00",
                               "   0", " 0", "0.0000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Past midnight a connection is divided where it passed the primary hours: 23:50 to 08:10 is
// 490 minutes secondary and 10 primary for both; 17:00 to 02:00 is 60 minutes primary and 480
// secondary for the data network, 120 and 420 for the provider.
INSTANTIATE_TEST_SUITE_P(
    PastMidnight, Charges,
    testing::Values(ChargeCase{"into_the_next_primary_hours", "03/15/1996", "23:50:00", "08:10:00",
                               " 500", "00", "133.7600"},
                    ChargeCase{"from_primary_into_the_night", "03/15/1996", "17:00:00", "02:00:00",
                               " 540", "00", "156.9120"},
                    ChargeCase{"night_to_night_not_divided", "03/15/1996", "23:50:00", "00:10:00",
                               "  20", "00", "5.2960"}),
    [](const auto& info) { return std::string(info.param.name); });

// The figures are single-precision results: 4.008 is 4.0080004 as a float, 198.60 is 198.60001.
TEST_F(ProviderTest, FiguresAreTheSinglePrecisionResults) {
    // EXPECT_EQ on floats, so the sum must match the single-precision value bit for bit.
    EXPECT_EQ(
        DatexAdd(logline::record("03/15/1996", "10:00:00", "10:10:00", "  10", "00"), uTiWork),
        4.0080004f);
    EXPECT_EQ(
        DatexAdd(logline::record("03/15/1996", "07:00:00", "19:30:00", " 750", "00"), uTiWork),
        198.60001f);
}

TEST_F(ProviderTest, DollarsTakenAsTheCurrency) {
    // Only the provider part loses the factor; the data network's 0.60 stays as it is.
    bDollar = 0;
    const float charge =
        DatexAdd(logline::record("03/15/1996", "10:00:00", "10:10:00", "  10", "00"), uTiWork);
    EXPECT_EQ(decimals4(charge), "2.9667"); // 0.60 + 10 x 14.20 / 60
}

TEST_F(ProviderTest, PricesReadAtEveryCall) {
    const std::string record = logline::record("03/15/1996", "10:00:00", "10:10:00", "  10", "00");
    // Zeroing the data network's primary price and both the dollars and the cents of the
    // provider's primary price makes a primary-hours call free; setting uDGebP again within the
    // same test shows DatexAdd reads it at each call: 10 × 0.06 = 0.60.
    uDGebP = 0;
    uCGeb$P = 0;
    uCGebCP = 0;
    EXPECT_EQ(DatexAdd(record, uTiWork), 0.0f);
    uDGebP = 6;
    EXPECT_EQ(decimals4(DatexAdd(record, uTiWork)), "0.6000");
}

// The prices a run keeps are worked out again whenever any number they come from changes.
TEST_F(ProviderTest, KeptPricesFollowEveryNumber) {
    // Each pair writes one number the kept prices come from; each step must move at least one of
    // the four prices, which EXPECT_NE checks against the values read just before the write.
    const std::pair<SharedValue<unsigned>*, unsigned> changes[] = {
        {&uCGeb$P, 20}, {&uCGebCP, 50}, {&uCGeb$S, 12}, {&uCGebCS, 5},
        {&uCCur$, 2},   {&uCCurC, 10},  {&uDGebP, 9},   {&uDGebS, 3}};
    ProviderPrices prices;
    for (const auto& [number, value] : changes) {
        // current() is read both before and after each write, so the kept prices must be worked
        // out again on a later read, not only when the object is built.
        const ProviderPrices::Prices before = prices.current();
        *number = value;
        const ProviderPrices::Prices after = prices.current();
        EXPECT_EQ(after.cP, convert$('p'));
        EXPECT_EQ(after.cS, convert$('s'));
        EXPECT_EQ(after.dP, static_cast<float>(uDGebP.load()));
        EXPECT_EQ(after.dS, static_cast<float>(uDGebS.load()));
        EXPECT_NE(std::tie(before.cP, before.dP, before.cS, before.dS),
                  std::tie(after.cP, after.dP, after.cS, after.dS));
    }
    // After the loop the provider's primary price is 20 dollars 50 cents; clearing bDollar must
    // reach current() as well.
    bDollar = 0;
    EXPECT_EQ(prices.current().cP, convert$('p'));
    EXPECT_EQ(decimals4(prices.current().cP), "0.3417"); // 20.50 / 60
}

TEST_F(ProviderTest, PrimaryHoursOfAnHour) {
    for (unsigned hour = 0; hour < 24; ++hour) {
        // checkDxStartEnd gives 0 for an hour in [start, end) and 1 otherwise: DP 8 to 18, CP 8 to
        // 19.
        EXPECT_EQ(checkDxStartEnd(uTiWork, band::DP, hour), hour >= 8 && hour < 18 ? 0 : 1) << hour;
        EXPECT_EQ(checkDxStartEnd(uTiWork, band::CP, hour), hour >= 8 && hour < 19 ? 0 : 1) << hour;
    }
    // Hours past the day, including -1 wrapped to the largest unsigned value, are outside the
    // primary hours.
    for (unsigned hour : {24u, 99u, static_cast<unsigned>(-1)}) {
        EXPECT_EQ(checkDxStartEnd(uTiWork, band::DP, hour), 1) << hour;
    }
    uTiWork[band::DP].uStart = 18; // no primary hours
    uTiWork[band::DP].uEnd = 8;
    // A start after the end does not wrap past midnight: 12 is still outside.
    EXPECT_EQ(checkDxStartEnd(uTiWork, band::DP, 12), 1);
}

TEST_F(ProviderTest, SplitsAtTheBoundaries) {
    // splitTime1DX counts the seconds from the given time to the band's end hour, splitTime2DX
    // those from its start hour to the given time.
    EXPECT_EQ(splitTime1DX(uTiWork, band::DP, 7, 50, 0), 600);     // up to 8:00
    EXPECT_EQ(splitTime1DX(uTiWork, band::DP, 17, 59, 30), 30);    // up to 18:00
    EXPECT_EQ(splitTime2DX(uTiWork, band::DP, 8, 10, 0), 600);     // from 8:00
    EXPECT_EQ(splitTime2DX(uTiWork, band::CP, 19, 30, 0), 1800);   // from 19:00
    // 23:50 is already past DP's end at 18:00, so 18:00 − 23:50 gives −5 h 50 min = −21000 s
    // rather than counting on into the next day.
    EXPECT_EQ(splitTime1DX(uTiWork, band::DP, 23, 50, 0), -21000); // the day's own boundary
}

} // namespace
