#pragma once
// Telephone units of one connection: one unit for every started unit length of its band (a
// started unit counts once a full second of it has passed; every connection pays at least one),
// split once where the connection passes from one band into another. The band table is the
// evaluation's working copy; the day type tells which of its two tables applies.

#include "model.h"

#include <string_view>

class BandLookup;
class EvaluationView;
enum class DayType;
struct ConnectionRecord;

// The units of one connection record (the whole log line). A start or end hour in no band beeps
// and shows the record's date text through `view`, once; the record then costs what the hour
// that does lie in a band gives for its logged duration, or one unit when neither does.
int getUnits(std::string_view record, const BandTable& uTiWork, EvaluationView& view);
// The same for a record already cut into its fields, of a date whose type is already known.
int getUnits(const ConnectionRecord& record, DayType day, const BandLookup& bands,
             EvaluationView& view);
