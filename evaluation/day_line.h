#pragma once
// The day line of the main list and the totals line of the status line: a 10-character label
// (a date, or a name cut from the log's file name) followed by fixed columns of calls, minutes,
// seconds, units and charge. Printing and the details window rely on these columns.

#include <string>
#include <string_view>

// The column labels of the main window, loaded from the string table (" Calls ", " Min. ",
// " Sec. ", " Units "); the columns from 17 on follow from their lengths.
struct ColumnLabels {
    std::string isCalls;
    std::string isMin;
    std::string isSec;
    std::string isUnits;
};

// What one output line accumulates: a day, or the whole file.
struct sValues {
    int nUnits = 0;
    int nSecs = 0; // connection time in seconds
    int nCalls = 0;
    float fCharge = 0; // units times unit price; with the provider call type, plus fDatex
    float fDatex = 0;  // data-network and provider charges (only for the provider call type)
};

// The line from column 11 on. Reads uCall and isCurr as they are now; for the provider call type
// it adds fDatex into the record's fCharge, so formatting a record twice adds it twice.
std::string makeOutString(sValues* values, const ColumnLabels& labels);

// The same line for a given currency text, without reading the tariff model or changing the
// record: what makeOutString writes once it has the currency.
std::string outString(const sValues& values, const ColumnLabels& labels, std::string_view currency);

// The totals line's label: 10 characters, upper case, cut by position from the end of the path.
std::string adjustFileName(std::string_view path);
