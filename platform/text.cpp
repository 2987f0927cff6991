/*
 * Carries out the field and number rules of text.h on raw bytes: fields are cut with substr and
 * padded with a fill, case and white-space tests look only at ASCII, and decimal reading rebuilds
 * strtol's behaviour around from_chars.
 */
#include "text.h"

#include <charconv>
#include <limits>

namespace text {

std::string subString(std::string_view s, std::size_t start, std::size_t length, char fill) {
    std::string result(length, fill);
    // Positions 0 and 1 both start at the first byte, so subString("AB", 2, 3) copies "B" into "
    // " and gives "B  ".
    const std::size_t from = start == 0 ? 0 : start - 1;
    // A start beyond the end leaves the whole field as fill; substr would throw there.
    if (from < s.size()) {
        s.substr(from, length).copy(result.data(), length);
    }
    return result;
}

std::string rightJustified(std::string_view s, std::size_t width, char fill) {
    if (s.size() >= width) {
        // The rightmost characters are kept: "12345" at width 3 gives "345".
        return std::string(s.substr(s.size() - width));
    }
    return std::string(width - s.size(), fill).append(s);
}

std::string leftJustified(std::string_view s, std::size_t width, char fill) {
    std::string result(s.substr(0, width));
    result.resize(width, fill);
    return result;
}

std::string upperCased(std::string_view s) {
    std::string result(s);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

bool isAbbreviationOf(std::string_view s, std::string_view full, std::size_t minLength) {
    return s.size() >= minLength && s.size() <= full.size() && full.substr(0, s.size()) == s;
}

static bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string strippedTrailing(std::string_view s) {
    std::size_t end = s.size();
    while (end > 0 && isWhiteSpace(s[end - 1])) {
        --end;
    }
    return std::string(s.substr(0, end));
}

long decimalValue(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && isWhiteSpace(field[i])) {
        ++i;
    }
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    // from_chars would accept no sign of its own after ours, which is what strtol does too.
    unsigned long magnitude = 0;
    const char* first = field.data() + i;
    const char* last = field.data() + field.size();
    // With no digit right after the optional sign the result is 0, so " -x" and "+-5" both read 0.
    if (first == last || *first < '0' || *first > '9') {
        return 0;
    }
    const auto [end, error] = std::from_chars(first, last, magnitude, 10);
    (void)end;
    constexpr unsigned long maxMagnitude = std::numeric_limits<long>::max();
    // With a 64-bit long the negative side reaches one further: "-9223372036854775808" passes with
    // magnitude max+1, while the same digits without "-" clamp to the maximum.
    if (error == std::errc::result_out_of_range || magnitude > maxMagnitude + negative) {
        return negative ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
    }
    // Negating in unsigned arithmetic turns magnitude max+1 into LONG_MIN with no signed overflow.
    return negative ? static_cast<long>(0UL - magnitude) : static_cast<long>(magnitude);
}

std::string decimalText(long value) {
    // 24 bytes hold the longest long, the 20 characters of LONG_MIN with a 64-bit long.
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;
    return std::string(buffer, end);
}

} // namespace text
