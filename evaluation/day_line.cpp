#include "day_line.h"

#include "model.h"
#include "text.h"

#include <algorithm>
#include <cstdio>

namespace {

// The totals label of a path too short for the cuts by position: the front of the file name, up
// to its extension, at most the 8 characters of a name of the form LOGmm-yy.CIS.
std::string frontOfFileName(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
    name = name.substr(0, std::min(name.rfind('.'), name.size()));
    return std::string(name.substr(0, 8));
}

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

} // namespace

DayLineColumns::DayLineColumns(const ColumnLabels& labels)
    : callsLabel{calls.end(), labels.isCalls.size()}
    , minutes{callsLabel.end(), numberWidth}
    , minutesLabel{minutes.end(), labels.isMin.size()}
    , seconds{minutesLabel.end(), secondsWidth}
    , secondsLabel{seconds.end(), labels.isSec.size()}
    , units{secondsLabel.end(), numberWidth}
    , unitsLabel{units.end(), labels.isUnits.size()}
    , charge{unitsLabel.end(), chargeWidth}
    , width{charge.end() - 1} {}

CurrencyText::CurrencyText(std::string_view currency) {
    // Like a copy into a buffer of 4, the text ends at its first zero byte, if any.
    const std::size_t length =
        std::min(currency.find('\0'), std::min<std::size_t>(3, currency.size()));
    std::copy_n(currency.data(), length, text);
}

void includeDatex(sValues& values, unsigned call) {
    if (call == ctProvider) {
        values.fCharge = values.fCharge + values.fDatex;
    }
}

std::string chargeText(float charge, const CurrencyText& currency) {
    char text[16];
    const int length =
        std::snprintf(text, sizeof text, "%3.2f %s", static_cast<double>(charge), currency.text);
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof text) {
        return text::rightJustified(text, DayLineColumns::chargeWidth);
    }
    // Wider than the 15 characters of the buffer: a charge of a hundred million or more, from a
    // damaged record or tariff. Its text is cut like every other that does not fit the column,
    // keeping the currency: any float has at most 39 digits before the point.
    char wide[64];
    std::snprintf(wide, sizeof wide, "%3.2f %s", static_cast<double>(charge), currency.text);
    return text::rightJustified(wide, DayLineColumns::chargeWidth);
}

std::string outString(const sValues& values, const ColumnLabels& labels,
                      const CurrencyText& currency) {
    const DayLineColumns columns(labels);
    const auto number = [](long value, const LineField& field) {
        return text::rightJustified(text::decimalText(value), field.width);
    };
    std::string line = ": ";
    line += number(values.nCalls, columns.calls);
    line += labels.isCalls;
    line += number(values.nSecs / 60, columns.minutes);
    line += labels.isMin;
    line += number(values.nSecs % 60, columns.seconds);
    line += labels.isSec;
    line += number(values.nUnits, columns.units);
    line += labels.isUnits;
    line += chargeText(values.fCharge, currency);
    return line;
}

std::string makeOutString(sValues* values, const ColumnLabels& labels) {
    const CurrencyText currency(isCurr.get());
    includeDatex(*values, uCall);
    return outString(*values, labels, currency);
}

std::string adjustFileName(std::string_view path) {
    // Positions count from 1: the character before a 12-character file name stands at n - 12.
    const std::size_t n = path.size();
    std::string name;
    if (n >= 13 && isSeparator(path[n - 13])) {
        name = text::subString(path, n - 11, 8);
    } else if (n == 11 || n >= 13) {
        name = text::subString(path, n - 10, 7);
    } else {
        name = frontOfFileName(path);
    }
    return text::leftJustified(text::upperCased(name), DayLineColumns::label.width);
}
