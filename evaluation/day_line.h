#pragma once
// The day line of the main list and the totals line of the status line: a 10-character label
// (a date, or a name cut from the log's file name) followed by fixed columns of calls, minutes,
// seconds, units and charge. A value wider than its column is written whole rather than cut to
// its rightmost characters, which would show a wrong number: that line grows by the extra
// characters and its fields after the value move right. The label never moves, so the details
// window can take a day's date from columns 1-10 of any day line; printing prints the lines as
// they stand.

#include "line_field.h"
#include "text.h"

#include <cstddef>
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

// Where each field of a day line or of the totals line stands when its values fit their
// columns. The label, the ": " and the calls do not depend on the column labels; every column
// from the calls' label on follows from the labels' lengths. A wider value shifts the fields
// after it to the right by its extra characters.
struct DayLineColumns {
    static constexpr LineField label{1, 10}; // a day's date, or the totals' file label
    static constexpr LineField separator{label.end(), 2};
    static constexpr LineField calls{separator.end(), 4};
    // The widths of the fields that stand after the labels.
    static constexpr std::size_t numberWidth = 4; // minutes and units
    static constexpr std::size_t secondsWidth = 2;
    static constexpr std::size_t chargeWidth = 9;

    LineField callsLabel;
    LineField minutes; // whole minutes of the connection time
    LineField minutesLabel;
    LineField seconds; // the seconds left over
    LineField secondsLabel;
    LineField units;
    LineField unitsLabel;
    LineField charge;  // the charge and the currency
    std::size_t width; // of the whole line

    explicit DayLineColumns(const ColumnLabels& labels);
};

// What one output line accumulates: a day, or the whole file.
struct sValues {
    int nUnits = 0;
    int nSecs = 0; // connection time in seconds
    int nCalls = 0;
    float fCharge = 0; // units times unit price; with the provider call type, plus fDatex
    float fDatex = 0;  // data-network and provider charges (only for the provider call type)
};

// The line from column 11 on, for the currency as isCurr holds it now. The record is only read:
// the provider charges are already in its charge (includeDatex).
std::string makeOutString(const sValues* values, const ColumnLabels& labels);

// The currency as a line holds it: at most 3 characters and the terminator. A longer text, which
// only a profile written elsewhere can hold, shows its first 3.
struct CurrencyText {
    char text[4] = {};
    CurrencyText() = default;
    explicit CurrencyText(std::string_view currency);
    std::string_view view() const { return text; }
};

// For the provider call type the day's data-network and provider charges join its charge. The
// evaluation folds them in at every record, after setting the charge anew from the units, so
// that the charge column and the totals hold them exactly once.
void includeDatex(sValues& values, unsigned call);

// The line from column 11 on for a currency already taken, without reading the tariff model or
// changing the record.
std::string outString(const sValues& values, const ColumnLabels& labels,
                      const CurrencyText& currency);

// The charge column: the charge with two decimals, a blank and the currency, right-justified to
// 9 characters; a longer text, however long, is written whole.
std::string chargeText(float charge, const CurrencyText& currency);

// The totals line's label: 10 characters, upper case, cut by position from the end of the path.
std::string adjustFileName(std::string_view path);
