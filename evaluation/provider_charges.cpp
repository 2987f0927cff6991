#include "provider_charges.h"

#include "band_lookup.h"
#include "band_rules.h"
#include "connection_record.h"
#include "day_check.h"

#include <cstring>

namespace {

// Seconds before and after the boundary of the primary hours that a connection passes; the
// logged duration alone when it passes none.
struct Parts {
    int first;
    int second;
};

Parts divided(const ConnectionRecord& record, const BandTable& uTiWork, int band, int startTest,
              int endTest) {
    if (startTest == endTest) {
        return {record.duration(), 0};
    }
    const auto startHour = static_cast<unsigned>(record.startHour);
    const auto endHour = static_cast<unsigned>(record.endHour);
    Parts parts{splitTime1DX(uTiWork, band, startHour, static_cast<unsigned>(record.startMinute),
                             static_cast<unsigned>(record.startSecond)),
                splitTime2DX(uTiWork, band, endHour, static_cast<unsigned>(record.endMinute),
                             static_cast<unsigned>(record.endSecond))};
    // A connection that ends on the other side of midnight is divided where it really passed:
    // one that started after the primary hours reached them at their start the next day, one
    // that ended before them left them at their end the day before. Measured to the boundaries
    // of the record's own day, the part would come out negative and cost negative minutes.
    const unsigned primaryStart = uTiWork[band].uStart;
    const unsigned primaryEnd = uTiWork[band].uEnd;
    const unsigned night = (24u - primaryEnd + primaryStart) * 3600u;
    if (startHour >= primaryEnd) {
        parts.first = static_cast<int>(static_cast<unsigned>(parts.first) + night);
    }
    if (endHour < primaryStart) {
        parts.second = static_cast<int>(static_cast<unsigned>(parts.second) + night);
    }
    return parts;
}

// The first part pays every started minute, the second only its whole minutes.
int startedMinutes(int seconds) {
    return seconds / 60 + (seconds % 60 != 0 ? 1 : 0);
}

// The first part is priced by the hours in which the connection started, the second part by the
// others. Money is single precision, rounded as each result is stored.
float charge(int startTest, const Parts& parts, float primary, float secondary) {
    const float firstPrice = startTest == 0 ? primary : secondary;
    const float secondPrice = startTest == 0 ? secondary : primary;
    const float first = static_cast<float>(startedMinutes(parts.first)) * firstPrice;
    return static_cast<float>(static_cast<double>(parts.second / 60) * secondPrice + first);
}

} // namespace

float convert$(char which) {
    const bool primary = which == 'p';
    const unsigned whole = primary ? uCGeb$P : uCGeb$S;
    const unsigned hundredths = primary ? uCGebCP : uCGebCS;
    const float price =
        static_cast<float>(whole + static_cast<double>(static_cast<float>(hundredths / 100.0)));
    if (bDollar == 0) {
        return static_cast<float>(price / 60.0);
    }
    const float rate =
        static_cast<float>(uCCur$ + static_cast<double>(static_cast<float>(uCCurC / 100.0)));
    return static_cast<float>(static_cast<double>(price) * rate / 60.0);
}

const ProviderPrices::Prices& ProviderPrices::current() {
    const unsigned now[numbers] = {uCGeb$P, uCGebCP, uCGeb$S,
                                   uCGebCS, uCCur$,  uCCurC,
                                   uDGebP,  uDGebS,  bDollar.load() != 0 ? 1u : 0u};
    if (!known_ || std::memcmp(now, taken_, sizeof now) != 0) {
        // Two reads of a number changed in between only make the prices be worked out again at
        // the next call.
        prices_ = {convert$('p'), static_cast<float>(uDGebP.load()), convert$('s'),
                   static_cast<float>(uDGebS.load())};
        std::memcpy(taken_, now, sizeof now);
        known_ = true;
    }
    return prices_;
}

float DatexAdd(const ConnectionRecord& record, DayType day, const BandLookup& bands,
               ProviderPrices& prices) {
    const auto [cP, dP, cS, dS] = prices.current();

    // Saturdays, Sundays and holidays have no primary hours.
    int dStart = 1, cStart = 1, dEnd = 1, cEnd = 1;
    if (checkDay(day) == 1) {
        const auto startHour = static_cast<unsigned>(record.startHour);
        const auto endHour = static_cast<unsigned>(record.endHour);
        dStart = bands.outsidePrimary(band::DP, startHour);
        cStart = bands.outsidePrimary(band::CP, startHour);
        dEnd = bands.outsidePrimary(band::DP, endHour);
        cEnd = bands.outsidePrimary(band::CP, endHour);
    }
    // The data network and the provider are divided independently, each at its own boundary.
    const BandTable& uTiWork = bands.table();
    const float net = charge(dStart, divided(record, uTiWork, band::DP, dStart, dEnd), dP, dS);
    const float provider = charge(cStart, divided(record, uTiWork, band::CP, cStart, cEnd), cP, cS);
    return net / 100.0f + provider;
}

float DatexAdd(std::string_view record, const BandTable& uTiWork) {
    const BandLookup bands(uTiWork);
    DayCheck days;
    ProviderPrices prices;
    const ConnectionRecord fields = readConnectionRecord(record);
    return DatexAdd(fields, days.type(fields.dateText()), bands, prices);
}
