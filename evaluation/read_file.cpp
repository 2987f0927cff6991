#include "read_file.h"

#include "band_lookup.h"
#include "cached_text.h"
#include "connection_record.h"
#include "day_check.h"
#include "log_reader.h"
#include "provider_charges.h"
#include "telephone_units.h"
#include "trelxdlge.h"
#include "view.h"

#include <cstring>

namespace {

// The sums are 32-bit and wrap as they always have; only a damaged log can get them that far.
int wrappingSum(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

void addInto(sValues& totals, const sValues& day) {
    totals.nSecs = wrappingSum(totals.nSecs, day.nSecs);
    totals.nUnits = wrappingSum(totals.nUnits, day.nUnits);
    totals.nCalls = wrappingSum(totals.nCalls, day.nCalls);
    // The day's charge holds its provider charges already; the totals' fDatex stays 0.
    totals.fCharge = totals.fCharge + day.fCharge;
}

// The running day: its sums, its key (the date text of its records) and the currency that its
// line was last built with. The line itself is written out only when the day ends: built from
// the same sums and currency, it is the line the day's last record built.
struct Day {
    sValues values;
    char key[ConnectionRecord::dateWidth] = {};
    bool started = false;
    CurrencyText currency;

    // `record` is a connection record, which holds its date text whole.
    bool isKeyOf(std::string_view record) const {
        return started && dateText(record) == std::string_view(key, sizeof key);
    }
    void take(std::string_view record) {
        std::memcpy(key, dateText(record).data(), sizeof key);
        started = true;
    }
    std::string line(const ColumnLabels& labels) const {
        // The date, the first columns of the date text, is the day line's label.
        static_assert(RecordColumns::date.width == DayLineColumns::label.width);
        return std::string(key, key + RecordColumns::date.width) +
               outString(values, labels, currency);
    }
};

} // namespace

void readFile(const std::string& fileName, const ColumnLabels& labels, BandTable& uTiWork,
              EvaluationView& view) {
    // The band table and the unit price hold for the whole run; a table that the settings
    // window loads meanwhile does not reach it.
    for (int b = 0; b < band::count; ++b) {
        uTiWork[b] = uTiVals[b];
    }
    view.setInfoText(idsReading);
    view.post();
    Day day;
    sValues totals;
    const auto unitPrice = static_cast<float>(uURate / 100.0);
    const BandLookup bands(uTiWork);
    DayCheck days;
    ProviderPrices prices;
    CachedText currency(isCurr);
    CurrencyText currencyNow;

    {
        LogReader log(fileName);
        std::string_view line;
        while (log.getline(line)) {
            if (!isConnectionRecord(line)) {
                continue;
            }
            if (!day.isKeyOf(line)) {
                if (day.values.nCalls != 0) {
                    view.appendLine(day.line(labels));
                }
                day.take(line);
                addInto(totals, day.values);
                // The charge is set anew from the units by the next record.
                day.values.nCalls = day.values.nUnits = day.values.nSecs = 0;
                day.values.fDatex = 0;
            }
            const ConnectionRecord record = readConnectionRecord(line);
            // Once per record, for the units and the provider charges alike.
            const DayType dayType = days.type(record.dateText());
            const int units = getUnits(record, dayType, bands, view);
            sValues& values = day.values;
            values.nCalls = wrappingSum(values.nCalls, 1);
            values.nSecs = wrappingSum(values.nSecs, record.duration());
            values.nUnits = wrappingSum(values.nUnits, units);
            // From the day's units at every record, never a sum of rounded record charges.
            values.fCharge = static_cast<float>(static_cast<double>(values.nUnits) * unitPrice);
            if (uCall == ctProvider) {
                values.fDatex = values.fDatex + DatexAdd(record, dayType, bands, prices);
            }
            // The provider charges join the charge as the call type stands now, and the day line
            // takes the currency as it stands now. Its text is made when the day ends, from the
            // same values.
            includeDatex(values, uCall);
            if (currency.refresh()) {
                currencyNow = CurrencyText(currency.taken());
            }
            day.currency = currencyNow;
        }
    }

    int lastLine = 0;
    const bool appended = day.values.nCalls != 0;
    if (appended) {
        lastLine = view.appendLine(day.line(labels));
    }
    addInto(totals, day.values);
    // The totals hold the days' provider charges in their charge already; their fDatex is 0.
    view.setStatusText(adjustFileName(fileName) + makeOutString(&totals, labels));
    view.setInfoText(idsEnterForDetails);
    if (appended) {
        view.selectLine(lastLine);
    }
    view.setLoaded();
    view.enableMenuItem(idPrint);
    view.enableMenuItem(idNew);
    // The end of the read reaches the window as one change, done when the read ends.
    view.settle();
}
