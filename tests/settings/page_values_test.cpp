/*
 * Tests the functions that move values between the settings pages and the global model: the band
 * table uTiVals, the provider and call-setting globals, and the holiday list. numberTheBands gives
 * every word of the band table its own value, so a test can tell which word a spin shows and which
 * words a store changed. The model is global and shared by all tests, so each test first sets what
 * it reads. It also checks which page groups each call type shows, stores and defaults, and the
 * rules for adding a holiday entry.
 */
#include "holiday_rules.h"
#include "page_values.h"
#include "trelxdlge.h"

#include <gtest/gtest.h>

namespace {

// Every word of the band table a value of its own: band b, word w (start, end, seconds, tenths)
// holds 100 b + w.
void numberTheBands() {
    // For example band 2 gets start 200, end 201, seconds 202 and tenths 203.
    for (int b = 0; b < band::count; ++b) {
        uTiVals[b].uStart = 100 * b;
        uTiVals[b].uEnd = 100 * b + 1;
        uTiVals[b].uDurF = 100 * b + 2;
        uTiVals[b].uDurH = 100 * b + 3;
    }
}

struct ShownCase {
    const char* name;
    // shown is the value the spin must show after numberTheBands.
    int spin;     // index among the timing spin buttons
    int id;       // its control
    unsigned max; // its range's top
    unsigned shown;
};

class TimingSpin : public testing::TestWithParam<ShownCase> {};

TEST_P(TimingSpin, ShowsItsWordOfTheBandTable) {
    // Renumbered on every run, because other tests store into the same global table.
    numberTheBands();
    const ShownCase& c = GetParam();
    EXPECT_EQ(timingSpins()[c.spin].id, c.id);
    EXPECT_EQ(timingSpins()[c.spin].max, c.max);
    // timingFromModel returns its values indexed like timingSpins, so c.spin selects both.
    EXPECT_EQ(timingFromModel()[c.spin], c.shown);
}

// Ranges top out at 24 for starts and ends, 1440 for seconds and 9 for tenths. Rows 8 and 9 show
// the start of S2 and the end of S22, so one spin row spans two bands.
INSTANTIATE_TEST_SUITE_P(
    Rows, TimingSpin,
    testing::Values(ShownCase{"primary_am_start", 0, idStartP1, 24, 100 * band::P1},
                    ShownCase{"primary_pm_end", 3, idEndP2, 24, 100 * band::P2 + 1},
                    ShownCase{"secondary_am_start", 6, idStartS11, 24, 100 * band::S11},
                    ShownCase{"secondary_night_start_of_S2", 8, idStartS2, 24, 100 * band::S2},
                    ShownCase{"secondary_night_end_of_S22", 9, idEndS22, 24, 100 * band::S22 + 1},
                    ShownCase{"night_end", 11, idEndNi, 24, 100 * band::Ni + 1},
                    ShownCase{"weekend_night_end_of_W22", 15, idEndW22, 24, 100 * band::W22 + 1},
                    ShownCase{"primary_am_seconds", 16, idDurFP1, 1440, 100 * band::P1 + 2},
                    ShownCase{"secondary_night_tenths_of_S2", 25, idDurHS2, 9, 100 * band::S2 + 3},
                    ShownCase{"night_tenths", 27, idDurHNi, 9, 100 * band::Ni + 3},
                    ShownCase{"weekend_day_tenths", 29, idDurHW1, 9, 100 * band::W1 + 3},
                    ShownCase{"weekend_night_seconds_of_W2", 30, idDurFW2, 1440,
                              100 * band::W2 + 2}),
    [](const auto& info) { return info.param.name; });

TEST(TimingValues, StoringGivesTheContinuationsTheUnitOfTheirRow) {
    numberTheBands();
    TimingValues values = timingFromModel();
    values[24] = 30; // Secondary Night, seconds
    values[25] = 5;  // and tenths
    values[31] = 7;  // Weekend Night, tenths
    values[9] = 6;   // the end of S22
    // Index 24 goes into the seconds of both S2 and S22, and 25 into S22's tenths. Weekend Night's
    // seconds in W22 follow W2, and index 9 sets only S22's end.
    timingToModel(values);
    EXPECT_EQ(uTiVals[band::S2].uDurF, 30u);
    EXPECT_EQ(uTiVals[band::S22].uDurF, 30u);
    EXPECT_EQ(uTiVals[band::S22].uDurH, 5u);
    EXPECT_EQ(uTiVals[band::W22].uDurH, 7u);
    // load() reads the word out as a plain value for the comparison.
    EXPECT_EQ(uTiVals[band::W22].uDurF, uTiVals[band::W2].uDurF.load());
    EXPECT_EQ(uTiVals[band::S22].uEnd, 6u);
    // Words no control shows keep what they held.
    EXPECT_EQ(uTiVals[band::S2].uEnd, 100u * band::S2 + 1);
    EXPECT_EQ(uTiVals[band::S22].uStart, 100u * band::S22);
    EXPECT_EQ(uTiVals[band::DP].uStart, 100u * band::DP);
}

TEST(ProviderValues, FollowTheSpinButtonOrderAndComeBackUnchanged) {
    numberTheBands();
    uDGebP = 6;
    uCGeb$S = 10;
    uCCurC = 55;
    const ProviderValues shown = providerFromModel();
    EXPECT_EQ(shown[0], 6u);
    // The provider spins read the DP and CP bands of the table, so start 100 DP and end 100 CP +
    // 1.
    EXPECT_EQ(shown[2], 100u * band::DP);     // idDStartP
    EXPECT_EQ(shown[5], 100u * band::CP + 1); // idCEndP
    EXPECT_EQ(shown[7], 10u);
    EXPECT_EQ(shown[11], 55u);
    EXPECT_EQ(providerSpins()[10].id, idCCur$);
    EXPECT_EQ(providerSpins()[10].max, 9u);
    EXPECT_EQ(providerSpins()[6].max, 50u);

    ProviderValues changed = shown;
    changed[3] = 17;
    // Storing and reading back must give the same values, and it changes only the words the spins
    // show.
    providerToModel(changed);
    EXPECT_EQ(uTiVals[band::DP].uEnd, 17u);
    EXPECT_EQ(providerFromModel(), changed);
    EXPECT_EQ(uTiVals[band::DP].uDurF, 100u * band::DP + 2); // no control shows it
}

TEST(CallSettings, ComeFromAndGoIntoTheModel) {
    uURate = 12;
    isCurr = "DM";
    EXPECT_EQ(callSettingsFromModel(), (CallSettings{12, "DM"}));
    callSettingsToModel({300, "EUR"});
    EXPECT_EQ(uURate.load(), 300u);
    EXPECT_EQ(isCurr.get(), "EUR");
    // After storing a rate of 300, the rate spin's range top is 300 as well.
    EXPECT_EQ(rateSpin.max, 300u);
}

struct HolidayListCase {
    const char* name;
    unsigned entries; // in the list
    unsigned count;   // uHoliCnt afterwards
};

class HolidayList : public testing::TestWithParam<HolidayListCase> {};

TEST_P(HolidayList, TakesAtMostTwelveAndKeepsTheEntriesAfterIt) {
    // Fills every slot with a known old text, so the checks can tell which slots were overwritten.
    for (int i = 0; i < holidayEntries; ++i) {
        isHoliday[i] = "old " + std::to_string(i);
    }
    uHoliCnt = 5;
    std::vector<std::string> list;
    for (unsigned i = 0; i < GetParam().entries; ++i) {
        list.push_back("new " + std::to_string(i));
    }
    holidaysToModel(list);
    // The count stored is one less than the number of entries taken: 3 entries give 2. Thirteen
    // give 11, as twelve do, since only the first holidayEntries are taken. An empty list leaves
    // 5.
    EXPECT_EQ(uHoliCnt.load(), GetParam().count);
    const unsigned taken = std::min<unsigned>(GetParam().entries, holidayEntries);
    for (unsigned i = 0; i < holidayEntries; ++i) {
        EXPECT_EQ(isHoliday[i].get(), (i < taken ? "new " : "old ") + std::to_string(i));
    }
    // holidaysFromModel returns the stored count plus one.
    EXPECT_EQ(holidaysFromModel().size(), GetParam().count + 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HolidayList,
                         testing::Values(HolidayListCase{"three", 3, 2},
                                         HolidayListCase{"twelve", 12, 11},
                                         HolidayListCase{"thirteen_take_twelve", 13, 11},
                                         HolidayListCase{"empty_changes_nothing", 0, 5}),
                         [](const auto& info) { return info.param.name; });

struct GroupCase {
    const char* name;
    int type;
    PageGroups shown;
    PageGroups stored;
};

class Groups : public testing::TestWithParam<GroupCase> {};

// A local call shows the provider values but does not store them, while the provider page also
// stores the profile's local bands. -1 gives empty groups.
TEST_P(Groups, OfEachPage) {
    EXPECT_EQ(shownBy(GetParam().type), GetParam().shown);
    EXPECT_EQ(storedBy(GetParam().type), GetParam().stored);
}

// timing, provider, call settings, holidays, call type, local bands
INSTANTIATE_TEST_SUITE_P(CallTypes, Groups,
                         testing::Values(GroupCase{"long_distance",
                                                   ctLongDist,
                                                   {true, false, true, false, false, false},
                                                   {true, false, true, false, true, false}},
                                         GroupCase{"region_2",
                                                   ctRegion2,
                                                   {true, false, true, false, false, false},
                                                   {true, false, true, false, true, false}},
                                         GroupCase{"local_shows_the_provider_values",
                                                   ctLocal,
                                                   {true, true, true, false, false, false},
                                                   {true, false, true, false, true, false}},
                                         GroupCase{"provider_stores_the_local_bands_of_the_profile",
                                                   ctProvider,
                                                   {false, true, true, false, false, false},
                                                   {false, true, true, false, true, true}},
                                         GroupCase{"call_settings",
                                                   ctCallSettings,
                                                   {false, false, true, false, false, false},
                                                   {false, false, true, false, false, false}},
                                         GroupCase{"holidays",
                                                   ctHolidays,
                                                   {false, false, true, true, false, false},
                                                   {false, false, true, true, false, false}},
                                         GroupCase{"no_page", -1, {}, {}}),
                         [](const auto& info) { return info.param.name; });

TEST(Groups, ThatDefaultsPutIntoTheModel) {
    const PageGroups bands{.timing = true};
    const PageGroups provider{.provider = true};
    const PageGroups callSettings{.callSettings = true};
    const PageGroups holidays{.holidays = true};
    const PageGroups expected[] = {bands, bands, bands, bands, provider, callSettings, holidays};
    // expected is indexed by type, so this holds only with ctLongDist as 0 and the seven types
    // numbered in sequence.
    for (int type = ctLongDist; type <= ctHolidays; ++type) {
        EXPECT_EQ(defaultedBy(type), expected[type]) << type;
    }
    EXPECT_EQ(defaultedBy(-1), PageGroups{});
    // | joins two groups and - removes one from another.
    EXPECT_EQ((bands | holidays) - bands, holidays);
}

struct AddCase {
    const char* name;
    unsigned items;
    const char* entry;
    HolidayAdd result;
};

class HolidayEntries : public testing::TestWithParam<AddCase> {};

TEST_P(HolidayEntries, AreCheckedForTheCountThenTheSlashes) {
    // The count is checked before the format, so twelve items give tooMany even for "x". Only the
    // slashes at positions 2 and 5 are checked, which lets letters stand for digits and accepts an
    // entry that ends after the second slash. Eleven items still take one more.
    EXPECT_EQ(checkHolidayAdd(GetParam().items, GetParam().entry), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HolidayEntries,
    testing::Values(AddCase{"full_form", 3, "10/03/ Tag der Einheit", HolidayAdd::added},
                    AddCase{"ends_after_the_second_slash", 3, "10/03/", HolidayAdd::added},
                    AddCase{"letters_for_digits", 3, "ab/cd/ x", HolidayAdd::added},
                    AddCase{"one_digit_month", 3, "1/03/ x", HolidayAdd::wrongFormat},
                    AddCase{"one_digit_day", 3, "10/3/ x", HolidayAdd::wrongFormat},
                    AddCase{"five_characters", 3, "10/03", HolidayAdd::wrongFormat},
                    AddCase{"empty", 0, "", HolidayAdd::wrongFormat},
                    AddCase{"eleven_make_twelve", 11, "12/26/ x", HolidayAdd::added},
                    AddCase{"twelve_are_full", 12, "12/26/ x", HolidayAdd::tooMany},
                    AddCase{"full_before_wrong", 12, "x", HolidayAdd::tooMany}),
    [](const auto& info) { return info.param.name; });

} // namespace
