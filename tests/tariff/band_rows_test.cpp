#include "band_rows.h"
#include "resources.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every hour band is shown by exactly one row, as its band or as the continuation it carries.
TEST(BandRows, EveryHourBandBelongsToOneRow) {
    std::multiset<int> shown;
    for (const BandRow& row : bandRows) {
        shown.insert(row.band);
        if (row.continued()) {
            shown.insert(row.continuation);
        }
    }
    for (int b = band::S22; b <= band::W22; ++b) {
        EXPECT_EQ(shown.count(b), 1u) << "band " << b;
    }
    EXPECT_EQ(shown.size(), 10u);
}

// The rows name exactly the 32 spin buttons of the timing page's template, each once, so that no
// control of the page goes without a value.
TEST(BandRows, NameEverySpinButtonOfTheTimingPageOnce) {
    const ResourceLibrary module("TRELX2E", TRELVIX_BIN_DIR);
    const ResDialog* page = module.dialog(idTimingPage);
    ASSERT_NE(page, nullptr);
    std::multiset<int> spinButtons;
    for (const ResControl& control : controls(*page)) {
        if (control.kind == resControlSpinButton) {
            spinButtons.insert(control.id);
        }
    }
    std::multiset<int> named;
    for (const BandRow& row : bandRows) {
        named.insert({row.startId, row.endId, row.secondsId, row.tenthsId});
    }
    EXPECT_EQ(named, spinButtons);
    EXPECT_EQ(named.size(), 32u);
}

} // namespace
