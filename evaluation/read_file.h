#pragma once
// The evaluation of a whole log, the body of the read thread.

#include "day_line.h"
#include "model.h"

#include <string>

class EvaluationView;

// Reads the log once, from its first line: one day line per run of records of one date, then the
// totals line in the status line, the info text for details, the last day selected, the loaded
// flag, and "Print" and "New" enabled. Copies uTiVals into uTiWork and takes the unit price once
// at the start; the call type, the currency, the holidays and the provider values are read at
// every record. A log that cannot be opened reads as a log without lines.
void readFile(const std::string& fileName, const ColumnLabels& labels, BandTable& uTiWork,
              EvaluationView& view);
