#include "day_line.h"

#include "model.h"
#include "text.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::size_t labelWidth = 10;
constexpr std::size_t chargeWidth = 9;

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
        return text::rightJustified(text, chargeWidth);
    }
    // Wider than the 15 characters of the buffer: a charge of a hundred million or more, from a
    // damaged record or tariff. Its text is cut like every other that does not fit the column,
    // keeping the currency: any float has at most 39 digits before the point.
    char wide[64];
    std::snprintf(wide, sizeof wide, "%3.2f %s", static_cast<double>(charge), currency.text);
    return text::rightJustified(wide, chargeWidth);
}

std::string outString(const sValues& values, const ColumnLabels& labels,
                      const CurrencyText& currency) {
    std::string line = ": ";
    line += text::rightJustified(text::decimalText(values.nCalls), 4);
    line += labels.isCalls;
    line += text::rightJustified(text::decimalText(values.nSecs / 60), 4);
    line += labels.isMin;
    line += text::rightJustified(text::decimalText(values.nSecs % 60), 2);
    line += labels.isSec;
    line += text::rightJustified(text::decimalText(values.nUnits), 4);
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
    return text::leftJustified(text::upperCased(name), labelWidth);
}
