#pragma once
// Telephone units of one connection: one unit for every started unit length of its band (a
// started unit counts once a full second of it has passed; every connection pays at least one),
// split once where the connection passes from one band into another. The band table is the
// evaluation's working copy; the holiday list is read as it stands.

#include "model.h"

#include <string_view>

class BandLookup;
class DayCheck;
class EvaluationView;
struct ConnectionRecord;

// Unit length of band 0 to 11 in seconds: the whole seconds plus the tenths, in single precision.
float getFloatDur(const BandTable& uTiWork, int band);

// The weekday band 0 to 6 of an hour, or -1 when it lies in none.
int checkStartEnd(const BandTable& uTiWork, unsigned hour);
// The weekend and holiday band 7 to 9 of an hour, or -1 when it lies in none.
int checkStartEndW(const BandTable& uTiWork, unsigned hour);

// Seconds from a start time to the end hour of band 0 to 11.
int splitTime1(const BandTable& uTiWork, int band, unsigned hour, unsigned minute, unsigned second);
// Seconds from the start hour of band 0 to 11 to an end time.
int splitTime2(const BandTable& uTiWork, int band, unsigned hour, unsigned minute, unsigned second);

// The units of one connection record (the whole log line). A start or end hour in no band beeps
// and shows the record's date text through `view`, once; the record then costs what the hour
// that does lie in a band gives for its logged duration, or one unit when neither does.
int getUnits(std::string_view record, const BandTable& uTiWork, EvaluationView& view);
// The same for a record already cut into its fields, with what a run keeps across its records.
int getUnits(const ConnectionRecord& record, const BandLookup& bands, EvaluationView& view,
             DayCheck& days);
