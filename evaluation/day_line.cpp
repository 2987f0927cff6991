#include "day_line.h"

#include "model.h"
#include "text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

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

// The charge with two decimals, as "%.2f" writes it, for the charges a log can reach: the
// float's exact value rounded to hundredths, a tie to the even one. 0 for a charge of ten
// million or more, which is left to the library.
std::size_t twoDecimals(float charge, char* out) {
    if (!(std::fabs(charge) < 1.0e7f)) {
        return 0;
    }
    // The charge is m * 2^(exponent - 24) exactly, with m a whole number of 24 bits.
    int exponent;
    const double mantissa = std::frexp(static_cast<double>(charge), &exponent);
    const auto m = static_cast<std::uint64_t>(std::fabs(std::ldexp(mantissa, 24)));
    const std::uint64_t scaled = m * 100u;
    const int shift = 24 - exponent;
    std::uint64_t hundredths;
    if (shift <= 0) {
        hundredths = scaled << -shift;
    } else if (shift >= 60) {
        hundredths = 0;
    } else {
        hundredths = scaled >> shift;
        const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (hundredths & 1) != 0)) {
            ++hundredths;
        }
    }
    char* p = out;
    if (std::signbit(charge)) {
        *p++ = '-';
    }
    p = std::to_chars(p, p + 12, hundredths / 100).ptr;
    *p++ = '.';
    *p++ = static_cast<char>('0' + hundredths % 100 / 10);
    *p++ = static_cast<char>('0' + hundredths % 10);
    return static_cast<std::size_t>(p - out);
}

// Right-justified in a column of `width`: padded with blanks on the left when it is shorter,
// and whole when it is not, so that no digit is lost.
void appendAligned(std::string& line, std::string_view text, std::size_t width) {
    if (text.size() < width) {
        line.append(width - text.size(), ' ');
    }
    line.append(text);
}

void appendNumber(std::string& line, long value, std::size_t width) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    appendAligned(line, {digits, static_cast<std::size_t>(end - digits)}, width);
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
    std::string column;
    column.reserve(DayLineColumns::chargeWidth);
    char usual[24];
    if (const std::size_t length = twoDecimals(charge, usual); length != 0) {
        usual[length] = ' ';
        const std::string_view unit = currency.view();
        std::memcpy(usual + length + 1, unit.data(), unit.size());
        appendAligned(column, {usual, length + 1 + unit.size()}, DayLineColumns::chargeWidth);
        return column;
    }
    // Ten million or more, from a damaged record or tariff: any float has at most 39 digits
    // before the point, which the buffer holds with the sign, the decimals and the currency.
    char wide[64];
    const int length =
        std::snprintf(wide, sizeof wide, "%3.2f %s", static_cast<double>(charge), currency.text);
    appendAligned(column, {wide, static_cast<std::size_t>(std::max(length, 0))},
                  DayLineColumns::chargeWidth);
    return column;
}

std::string outString(const sValues& values, const ColumnLabels& labels,
                      const CurrencyText& currency) {
    const DayLineColumns columns(labels);
    std::string line;
    line.reserve(columns.width - DayLineColumns::label.width);
    line += ": ";
    appendNumber(line, values.nCalls, columns.calls.width);
    line += labels.isCalls;
    appendNumber(line, values.nSecs / 60, columns.minutes.width);
    line += labels.isMin;
    appendNumber(line, values.nSecs % 60, columns.seconds.width);
    line += labels.isSec;
    appendNumber(line, values.nUnits, columns.units.width);
    line += labels.isUnits;
    line += chargeText(values.fCharge, currency);
    return line;
}

std::string makeOutString(const sValues* values, const ColumnLabels& labels) {
    return outString(*values, labels, CurrencyText(isCurr.get()));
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
