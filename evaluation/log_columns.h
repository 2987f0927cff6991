#pragma once
// The columns of the navigator's log lines, in one place: the connection record, the session
// header and the event line. Columns count from 1; a column past the end of a line reads as a
// blank. The evaluation, the units, the provider charges and the details list all read their
// fields from these tables.

#include "line_field.h"

#include <string_view>

// A date as the records and the session headers write it, MM/DD/YYYY; the holiday entries
// ("MM/DD/ name") hold the month and the day in the same places.
struct DateColumns {
    static constexpr LineField month{1, 2};
    static constexpr LineField day{4, 2};
    static constexpr LineField year{7, 4};
};

// A connection record: "--" in columns 68-69.
struct RecordColumns {
    static constexpr LineField dateText{3, 11}; // the date and the column after it: the day key
    static constexpr LineField date{3, 10};     // MM/DD/YYYY: the day line's label
    static constexpr LineField startHour{15, 2};
    static constexpr LineField startColon{17, 1}; // ":" makes the line a record to the details
    static constexpr LineField startMinute{18, 2};
    static constexpr LineField startSecond{21, 2};
    static constexpr LineField startTime{15, 9}; // and the column after it, as the details show it
    static constexpr LineField endHour{37, 2};
    static constexpr LineField endMinute{40, 2};
    static constexpr LineField endSecond{43, 2};
    static constexpr LineField minutes{45, 4}; // the logged duration
    static constexpr LineField seconds{50, 2};
    static constexpr LineField mark{68, 2};
    static constexpr std::string_view markText = "--";

    // A line this long holds every field that the units and charges read.
    static constexpr std::size_t fieldsEnd = seconds.last();
};

// A session header: its date in columns 1-10, written as in its records, so column 3 holds "/".
struct SessionHeaderColumns {
    static constexpr LineField date{1, 10};
    static constexpr LineField slash{3, 1};    // "/": a header of another date ends the day
    static constexpr LineField bracket{25, 1}; // "(" before the connect seconds, or not
    static constexpr LineField secondsAfterBracket{26, 4};
    static constexpr LineField seconds{27, 4}; // where there is no "("
};

// An event line: ":" in column 3, within the event's time.
struct EventColumns {
    static constexpr LineField time{1, 9}; // and the column after it
    static constexpr LineField colon{3, 1};
    static constexpr LineField text{12, 12};
    static constexpr LineField seconds{26, 4};
    static constexpr LineField mark{31, 1}; // shown after the event text
};

// The record's date is the first ten columns of its date text, and a record holds it whole.
static_assert(RecordColumns::date.first == RecordColumns::dateText.first);
static_assert(RecordColumns::date.width + 1 == RecordColumns::dateText.width);
static_assert(RecordColumns::dateText.end() <= RecordColumns::mark.first);
static_assert(RecordColumns::fieldsEnd < RecordColumns::mark.first);
static_assert(RecordColumns::dateText.last() <= RecordColumns::fieldsEnd &&
              RecordColumns::startTime.last() <= RecordColumns::fieldsEnd &&
              RecordColumns::minutes.last() <= RecordColumns::fieldsEnd);
// A header's date is written exactly as a record's.
static_assert(SessionHeaderColumns::date.width == RecordColumns::date.width);
