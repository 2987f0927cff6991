/*
 * Tests setPDefaults, which fills the shared tariff model with built-in defaults for one call
 * type: the uTiVals bands, the provider and call-settings words, and the holiday texts. It
 * receives a ResourceLibrary each time. Each test starts from reset bands and statics emptied by
 * initMainStatics. It then applies one or more call types in a chosen order and reads the model
 * back. The parameterized suite replays the first start's order, from type 6 down to a zone type,
 * to see what the last call leaves. The other tests pin which words each type writes and which it
 * leaves untouched.
 */
#include "defaults.h"
#include "model.h"
#include "resources.h"
#include "trelxdlge.h"

#include <gtest/gtest.h>

namespace {

// The fixture gives every test the same starting model, so one test's values never reach the next.
class Defaults : public testing::Test {
protected:
    void SetUp() override {
        // Every band, DP and CP included, becomes a default-constructed TiVal before the statics
        // are reset.
        for (TiVal& band : uTiVals) {
            band = TiVal{};
        }
        // initMainStatics empties text statics such as isCurr and isHoliday; StaticsStartEmpty
        // checks this.
        initMainStatics();
    }
    // The same module is handed to setPDefaults for every call type a test applies.
    ResourceLibrary strings{"TRELX2E", TRELVIX_BIN_DIR};
};

struct Unit {
    unsigned seconds;
    unsigned tenths;
};

// The unit length of bands S22 to W22 after the first start's order of defaults (6, 5, 4, 3, 2, 1,
// 0) stops at a zone type; the tenths that zone types 0 and 1 leave come from the one before.
struct ZoneCase {
    const char* name;
    // The type at which the loop in UnitLengthsAndHours stops; higher types run first, so this
    // type's defaults are written last.
    int zone;
    // Indexed by band number, so units[3] is P1 and units[9] is W22.
    Unit units[10]; // S22 Ni S11 P1 P2 S1 S2 W1 W2 W22
};

// Combines the fixture's reset with one ZoneCase per instantiation.
class ZoneDefaults : public Defaults, public testing::WithParamInterface<ZoneCase> {};

TEST_P(ZoneDefaults, UnitLengthsAndHours) {
    const ZoneCase& c = GetParam();
    // Counts down so each type can overwrite what the one before it set. For the long_distance
    // case, whose zone is 0, all seven types 6 to 0 run.
    for (int type = 6; type >= c.zone; --type) {
        setPDefaults(type, strings);
    }
    // Each band is checked on its own, so a failure names the band index.
    for (int b = 0; b < 10; ++b) {
        EXPECT_EQ(uTiVals[b].uDurF, c.units[b].seconds) << "band " << b;
        EXPECT_EQ(uTiVals[b].uDurH, c.units[b].tenths) << "band " << b;
    }
    // The hours are the same for all four cases: start and end hour per band index. For example,
    // P1 (index 3) runs 9 to 12, W1 (index 7) runs 5 to 21, and W22 (index 9) runs 0 to 5.
    const unsigned hours[10][2] = {{0, 2},   {2, 5},   {5, 9},  {9, 12},  {12, 18},
                                   {18, 21}, {21, 24}, {5, 21}, {21, 24}, {0, 5}};
    for (int b = 0; b < 10; ++b) {
        EXPECT_EQ(uTiVals[b].uStart, hours[b][0]) << "band " << b;
        EXPECT_EQ(uTiVals[b].uEnd, hours[b][1]) << "band " << b;
    }
}

// Each case gives the zone to stop at and the ten units that must remain. The lambda uses the case
// name as the test's suffix, so names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(FirstStartOrder, ZoneDefaults,
                         testing::Values(ZoneCase{"local",
                                                  ctLocal,
                                                  {{240, 0},
                                                   {240, 0},
                                                   {150, 0},
                                                   {90, 0},
                                                   {90, 0},
                                                   {150, 0},
                                                   {240, 0},
                                                   {150, 0},
                                                   {240, 0},
                                                   {240, 0}}},
                                         ZoneCase{"region_two",
                                                  ctRegion2,
                                                  {{60, 0},
                                                   {120, 0},
                                                   {45, 0},
                                                   {26, 0},
                                                   {30, 0},
                                                   {45, 0},
                                                   {60, 0},
                                                   {45, 0},
                                                   {60, 0},
                                                   {60, 0}}},
                                         ZoneCase{"region_one",
                                                  ctRegion1,
                                                  {{30, 0},
                                                   {120, 0},
                                                   {21, 5},
                                                   {12, 0},
                                                   {13, 5},
                                                   {21, 5},
                                                   {30, 0},
                                                   {21, 5},
                                                   {30, 0},
                                                   {30, 0}}},
                                         ZoneCase{"long_distance",
                                                  ctLongDist,
                                                  {{25, 0},
                                                   {120, 0},
                                                   {20, 0},
                                                   {11, 5},
                                                   {12, 5},
                                                   {20, 0},
                                                   {25, 0},
                                                   {20, 0},
                                                   {25, 0},
                                                   {25, 0}}}),
                         [](const auto& info) { return info.param.name; });

// Long-distance defaults set S2's seconds but keep a tenth already in memory, giving 25.7 s.
// Region-two defaults then write both words.
TEST_F(Defaults, UnchangedTenthsKeepTheLoadedTable) {
    uTiVals[band::S2].uDurH = 7;
    setPDefaults(ctLongDist, strings);
    EXPECT_EQ(uTiVals[band::S2].uDurF, 25u);
    EXPECT_EQ(uTiVals[band::S2].uDurH, 7u) << "25.7 s";
    setPDefaults(ctRegion2, strings);
    EXPECT_EQ(uTiVals[band::S2].uDurF, 60u);
    EXPECT_EQ(uTiVals[band::S2].uDurH, 0u) << "60.0 s";
}

// The loop covers each zone type from ctLongDist through ctLocal. W2's tenths are set to 3 before
// every call, so a type that keeps tenths still leaves a nonzero value for W22 to copy.
TEST_F(Defaults, W22FollowsW2AndS22FollowsS2InEveryZone) {
    for (int zone = ctLongDist; zone <= ctLocal; ++zone) {
        uTiVals[band::W2].uDurH = 3; // a tenth the long-distance and region I defaults keep
        setPDefaults(zone, strings);
        EXPECT_EQ(uTiVals[band::W22].uDurF, uTiVals[band::W2].uDurF) << zone;
        EXPECT_EQ(uTiVals[band::W22].uDurH, uTiVals[band::W2].uDurH) << zone;
        EXPECT_EQ(uTiVals[band::S22].uDurF, uTiVals[band::S2].uDurF) << zone;
    }
}

// Type -1 writes only start and end hours. P1's seconds stay 77, and DP (index 10) keeps its
// start, so the hours reach no further than band 9.
TEST_F(Defaults, MinusOneSetsTheHoursOnly) {
    uTiVals[band::P1].uDurF = 77;
    uTiVals[band::DP].uStart = 3;
    setPDefaults(-1, strings);
    EXPECT_EQ(uTiVals[band::P1].uStart, 9u);
    EXPECT_EQ(uTiVals[band::W22].uEnd, 5u);
    EXPECT_EQ(uTiVals[band::P1].uDurF, 77u);
    EXPECT_EQ(uTiVals[band::DP].uStart, 3u);
}

// The provider type writes the DP and CP hours, DP's seconds, the charge and currency words and
// bDollar. Bands 0 to 9 keep what they held.
TEST_F(Defaults, ProviderTouchesOnlyItsWords) {
    uTiVals[band::P1].uStart = 4;
    setPDefaults(ctProvider, strings);
    EXPECT_EQ(uTiVals[band::P1].uStart, 4u) << "bands 0 to 9 stay";
    EXPECT_EQ(uTiVals[band::DP].uStart, 8u);
    EXPECT_EQ(uTiVals[band::DP].uEnd, 18u);
    EXPECT_EQ(uTiVals[band::DP].uDurF, 60u);
    EXPECT_EQ(uTiVals[band::CP].uStart, 8u);
    EXPECT_EQ(uTiVals[band::CP].uEnd, 19u);
    EXPECT_EQ(uDGebP, 6u);
    EXPECT_EQ(uDGebS, 2u);
    EXPECT_EQ(uCGeb$P, 14u);
    EXPECT_EQ(uCGebCP, 20u);
    EXPECT_EQ(uCGeb$S, 10u);
    EXPECT_EQ(uCGebCS, 20u);
    EXPECT_EQ(uCCur$, 1u);
    EXPECT_EQ(uCCurC, 44u);
    EXPECT_EQ(bDollar, 1);
    EXPECT_EQ(uTiVals[band::DP].uDurH, 0u) << "never set";
}

// The call-settings type sets uCall, uURate and the currency text, and leaves the band hours and
// the holiday count alone.
TEST_F(Defaults, CallSettingsTouchOnlyTheirWords) {
    uCall = ctLocal;
    uTiVals[band::P1].uStart = 4;
    uHoliCnt = 3;
    setPDefaults(ctCallSettings, strings);
    EXPECT_EQ(uCall, 0u);
    EXPECT_EQ(uURate, 12u);
    EXPECT_EQ(isCurr.get(), "DM");
    EXPECT_EQ(uTiVals[band::P1].uStart, 4u);
    EXPECT_EQ(uHoliCnt, 3u);
}

// The holiday type writes entries 0 to 10 and sets the count to 10. Entry 11 keeps its text but
// falls outside the count, and uCall is not touched.
TEST_F(Defaults, HolidaysLeaveTheTwelfthEntry) {
    isHoliday[11] = std::string("07/04/ Twelfth");
    uHoliCnt = 11;
    uCall = ctLocal;
    setPDefaults(ctHolidays, strings);
    EXPECT_EQ(uHoliCnt, 10u) << "the twelfth entry no longer counts";
    EXPECT_EQ(isHoliday[0].get(), "01/01/ Neujahr");
    EXPECT_EQ(isHoliday[10].get(), "12/31/ Silvester");
    EXPECT_EQ(isHoliday[11].get(), "07/04/ Twelfth");
    EXPECT_EQ(uCall, unsigned(ctLocal));
}

// Texts set by earlier code are cleared again, which the fixture's SetUp relies on for every test.
TEST_F(Defaults, StaticsStartEmpty) {
    isCurr = std::string("DM");
    isHoliday[3] = std::string("x");
    initMainStatics();
    EXPECT_EQ(isCurr.get(), "");
    EXPECT_EQ(isHoliday[3].get(), "");
}

} // namespace
