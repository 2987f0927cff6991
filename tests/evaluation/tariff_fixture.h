#pragma once
// The tariff model as a first start leaves it: the defaults of every call type applied in the
// order of the first start, which leaves the long-distance band table loaded.

#include "defaults.h"
#include "model.h"
#include "resources.h"

#include <gtest/gtest.h>

class TariffTest : public testing::Test {
protected:
    void SetUp() override {
        initMainStatics();
        for (TiVal& band : uTiVals) {
            band = TiVal{};
        }
        for (int type = ctHolidays; type >= ctLongDist; --type) {
            setPDefaults(type, strings);
        }
        for (int b = 0; b < band::count; ++b) {
            uTiWork[b] = uTiVals[b];
        }
    }
    void TearDown() override { termMainStatics(); }

    // Loads the band table of a zone type, as the settings notebook does, into the working copy.
    void useZone(int zone) {
        setPDefaults(zone, strings);
        for (int b = 0; b < band::count; ++b) {
            uTiWork[b] = uTiVals[b];
        }
    }

    ResourceLibrary strings{"TRELX2E", TRELVIX_BIN_DIR};
    BandTable uTiWork;
};
