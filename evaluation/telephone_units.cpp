#include "telephone_units.h"

#include "band_lookup.h"
#include "band_rules.h"
#include "beep.h"
#include "connection_record.h"
#include "day_check.h"
#include "view.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

// Quotients that no int holds (a damaged record against a unit length of a tenth) are cut to the
// nearest int rather than left undefined.
int truncated(double value) {
    constexpr double highest = std::numeric_limits<int>::max();
    constexpr double lowest = std::numeric_limits<int>::min();
    if (value >= highest) {
        return std::numeric_limits<int>::max();
    }
    if (value <= lowest) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

int saturated(long long value) {
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// fmod(seconds, length) from the quotient already formed. A whole number of seconds less a whole
// number of float unit lengths is a multiple of the float's last bit and smaller than two unit
// lengths, so it is formed without rounding; the quotient, rounded, may have reached the next
// whole number, which leaves the remainder on the wrong side of 0 by exactly one unit length.
// This is fmod's exact result, without its bit-by-bit loop.
double remainderOf(int seconds, float length, double quotient) {
    const double x = seconds;
    const double unit = length;
    // The quotient of seconds by a unit length of at least a tenth stays far below 2^63.
    const double units = static_cast<double>(static_cast<long long>(quotient));
    // Below 2^29 units the product of the units and the float's 24 bits is exact in a double,
    // and so is the difference; beyond, only a fused multiply-add forms it unrounded.
    constexpr double exactProducts = 536870912.0;
    const double remainder =
        std::fabs(units) < exactProducts ? x - units * unit : std::fma(-units, unit, x);
    if (x >= 0 && remainder < 0) {
        return remainder + unit;
    }
    if (x < 0 && remainder > 0) {
        return remainder - unit;
    }
    return remainder;
}

// 1 when what remains of `seconds` after the whole units reaches a full second. The unit length
// stays the float it is and the remainder is formed in double: 202 s at 20.1 s leave just under
// one second, because 20.1 in single precision lies just above 20.1.
int startedUnit(int seconds, float length, double quotient) {
    // The remainder, truncated toward zero, is not 0 exactly when it reaches a whole second.
    return std::fabs(remainderOf(seconds, length, quotient)) >= 1.0 ? 1 : 0;
}

// The units of a usual first part, from the unit length's inverse instead of a division: false
// when the part is not usual. A usual part is longer than 0 seconds, in a band of less than
// 2^24 seconds, and far fewer units long than the products here need to stay exact. There the
// quotient that the division would round cannot have reached the next whole number, so the
// whole units are the exact quotient's, found from the product and set right by the remainder;
// and the quotient, in single precision, exceeds 1 exactly when the part exceeds one unit.
bool usualFirstPart(int seconds, float length, double inverse, int& units) {
    constexpr float longestUsual = 16777216.0f;    // 2^24 seconds
    constexpr double mostUsualUnits = 134217728.0; // 2^27
    if (seconds <= 0 || !(length > 0 && length < longestUsual)) {
        return false;
    }
    const double x = seconds;
    const double unit = length;
    const double estimate = x * inverse;
    if (!(estimate < mostUsualUnits)) {
        return false;
    }
    // The estimate is off by at most one unit; the remainder, exact, tells which way.
    auto whole = static_cast<int>(estimate);
    double left = x - whole * unit;
    if (left < 0) {
        --whole;
        left += unit;
    } else if (left >= unit) {
        ++whole;
        left -= unit;
    }
    const bool overOneUnit = whole > 1 || (whole == 1 && left > 0);
    units = overOneUnit ? whole + (left >= 1.0 ? 1 : 0) : 1;
    return true;
}

// A part in a band whose unit length is 0 cannot be divided into units; it costs the one unit
// that every connection pays at least.
int firstPartUnits(int seconds, float length, double inverse) {
    int units;
    if (usualFirstPart(seconds, length, inverse, units)) {
        return units;
    }
    if (length == 0) {
        return 1;
    }
    const double quotient = static_cast<double>(seconds) / static_cast<double>(length);
    if (!(static_cast<float>(quotient) > 1.0f)) {
        return 1;
    }
    return saturated(static_cast<long long>(truncated(quotient)) +
                     startedUnit(seconds, length, quotient));
}

int withSecondPart(int units, int seconds, float length) {
    if (length == 0) {
        return saturated(static_cast<long long>(units) + 1);
    }
    const double quotient = static_cast<double>(seconds) / static_cast<double>(length);
    return saturated(static_cast<long long>(truncated(units + quotient)) +
                     startedUnit(seconds, length, quotient));
}

} // namespace

int getUnits(const ConnectionRecord& record, DayType day, const BandLookup& bands,
             EvaluationView& view) {
    const auto startHour = static_cast<unsigned>(record.startHour);
    const auto endHour = static_cast<unsigned>(record.endHour);
    // One table serves both hours, chosen by the record's date, even past midnight.
    const bool ordinaryDay = checkDay(day) == 1;
    int a = ordinaryDay ? bands.weekdayBand(startHour) : bands.weekendBand(startHour);
    int b = ordinaryDay ? bands.weekdayBand(endHour) : bands.weekendBand(endHour);
    if (a < 0 || b < 0) {
        messageBeep();
        view.showRecordMessage(std::string(record.dateText()));
        if (a < 0 && b < 0) {
            return 1;
        }
        a = b = a < 0 ? b : a;
    }
    // Only the evening bands continue past midnight.
    if (a == band::S2 && b == band::S22) {
        b = band::S2;
    }
    if (a == band::W2 && b == band::W22) {
        b = band::W2;
    }
    if (a == b) {
        // Within one band the logged duration counts; the clock times take no part.
        return firstPartUnits(record.duration(), bands.length(a), bands.inverseLength(a));
    }
    // Split once: the bands between the two (if any) are not charged.
    const int first =
        splitTime1(bands.table(), a, startHour, static_cast<unsigned>(record.startMinute),
                   static_cast<unsigned>(record.startSecond));
    const int second =
        splitTime2(bands.table(), b, endHour, static_cast<unsigned>(record.endMinute),
                   static_cast<unsigned>(record.endSecond));
    int units = firstPartUnits(first, bands.length(a), bands.inverseLength(a));
    if (second != 0) {
        units = withSecondPart(units, second, bands.length(b));
    }
    return units;
}

int getUnits(std::string_view record, const BandTable& uTiWork, EvaluationView& view) {
    const BandLookup bands(uTiWork);
    DayCheck days;
    const ConnectionRecord fields = readConnectionRecord(record);
    return getUnits(fields, days.type(fields.dateText()), bands, view);
}
