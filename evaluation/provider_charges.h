#pragma once
// The two charges the call type "Provider" adds to the telephone units of a connection: the data
// network's by the minute and the provider's hourly connect charge by the minute, optionally in
// dollars. Each has its own primary hours on ordinary weekdays (band DP, band CP); all other
// times, and all of Saturdays, Sundays and holidays, are secondary. Prices are read from the
// tariff model at every call, so a change applied during an evaluation reaches the next records.

#include "model.h"

#include <string_view>

class BandLookup;
class DayCheck;
struct ConnectionRecord;

// The provider's price per minute in the currency: the primary price for 'p', the secondary one
// for any other character; in dollars times the exchange rate when bDollar is set.
float convert$(char which);

// 0 when the hour lies in the primary hours of band DP or CP, 1 when it lies outside them. An
// hour of 24 or more lies outside.
int checkDxStartEnd(const BandTable& uTiWork, int band, unsigned hour);

// Seconds from a start time to the next boundary of the primary hours of band DP or CP.
int splitTime1DX(const BandTable& uTiWork, int band, unsigned hour, unsigned minute,
                 unsigned second);
// Seconds from the last boundary of the primary hours of band DP or CP to an end time.
int splitTime2DX(const BandTable& uTiWork, int band, unsigned hour, unsigned minute,
                 unsigned second);

// Data-network plus provider charge of one connection record (the whole log line), in the
// currency.
float DatexAdd(std::string_view record, const BandTable& uTiWork);
// The same for a record already cut into its fields, with what a run keeps across its records.
float DatexAdd(const ConnectionRecord& record, const BandLookup& bands, DayCheck& days);
