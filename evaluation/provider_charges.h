#pragma once
// The two charges the call type "Provider" adds to the telephone units of a connection: the data
// network's by the minute and the provider's hourly connect charge by the minute, optionally in
// dollars. Each has its own primary hours on ordinary weekdays (band DP, band CP); all other
// times, and all of Saturdays, Sundays and holidays, are secondary. Prices are read from the
// tariff model at every call, so a change applied during an evaluation reaches the next records.

#include "model.h"

#include <string_view>

class BandLookup;
enum class DayType;
struct ConnectionRecord;

// The provider's price per minute in the currency: the primary price for 'p', the secondary one
// for any other character; in dollars times the exchange rate when bDollar is set.
float convert$(char which);

// The four prices of a connection: the provider's per minute in the currency (convert$) and the
// data network's in hundredths, primary and secondary. The numbers they come from are read at
// every call of current(); the prices are worked out again only when one of them changed.
class ProviderPrices {
public:
    struct Prices {
        float cP, dP, cS, dS;
    };
    const Prices& current();

private:
    static constexpr int numbers = 9;
    unsigned taken_[numbers] = {};
    bool known_ = false;
    Prices prices_{};
};

// Data-network plus provider charge of one connection record (the whole log line), in the
// currency.
float DatexAdd(std::string_view record, const BandTable& uTiWork);
// The same for a record already cut into its fields, of a date whose type is already known.
float DatexAdd(const ConnectionRecord& record, DayType day, const BandLookup& bands,
               ProviderPrices& prices);
