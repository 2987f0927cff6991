#include "list_details.h"

#include "connection_record.h"
#include "day_line.h"
#include "log_columns.h"
#include "log_reader.h"
#include "text.h"
#include "trelxdlge.h"
#include "view.h"

namespace {

using Header = SessionHeaderColumns;
using Event = EventColumns;

// A session header of the day: its date columns hold the day's date.
bool isHeaderOf(std::string_view line, std::string_view date) {
    return columnsEqual(line, Header::date.first, date);
}

// A line with "/" where a session header's date has it, but another date, ends the day.
bool isHeaderOfAnotherDay(std::string_view line, std::string_view date) {
    return column(line, Header::slash.first) == '/' && !isHeaderOf(line, date);
}

bool isEventLine(std::string_view line) {
    return column(line, Event::colon.first) == ':';
}

// The details list's test for a connection record: the ":" of its start time.
bool isRecordLine(std::string_view line) {
    return column(line, RecordColumns::startColon.first) == ':';
}

// The connect seconds stand right after a "(", else one column further on.
std::string connectText(std::string_view line, const std::string& isSec,
                        const std::string& isConnect) {
    const LineField& seconds =
        column(line, Header::bracket.first) == '(' ? Header::secondsAfterBracket : Header::seconds;
    return text::rightJustified(seconds.in(line), seconds.width) + isSec + isConnect;
}

// Time, seconds, the "Sec." label and the event text, stripped, then the mark character.
std::string eventEntry(std::string_view line, const std::string& isSec) {
    std::string entry = text::strippedTrailing(Event::time.in(line) + Event::seconds.in(line) +
                                               isSec + Event::text.in(line));
    entry += column(line, Event::mark.first);
    return entry;
}

} // namespace

void listDetails(const std::string& dayLine, const std::string& fileName, const std::string& isSec,
                 const std::string& isConnect, DetailsView& view) {
    view.setInfoText(idsReading);
    view.post();
    const std::string date = DayLineColumns::label.in(dayLine);
    {
        LogReader log(fileName);
        std::string_view line;
        bool found = false;
        while (!found && log.getline(line)) {
            found = isHeaderOf(line, date);
        }
        // The first line seen here is the day's first session header, so a connect entry exists
        // before any connection record replaces it.
        std::string connect;
        int connectIndex = 0;
        while (found) {
            if (isHeaderOf(line, date)) {
                connect = connectText(line, isSec, isConnect);
                connectIndex = view.appendEntry(connect);
            }
            if (isEventLine(line)) {
                view.appendEntry(eventEntry(line, isSec));
            }
            if (isRecordLine(line)) {
                // The record's start time takes the place of its session's connect entry.
                view.removeEntry(connectIndex);
                view.insertEntry(connectIndex, RecordColumns::startTime.in(line) + connect);
            }
            // A session header of the same date goes on with a new session.
            found = log.getline(line) && !isHeaderOfAnotherDay(line, date);
        }
    }
    view.enableMenuItem(idCloseDetails);
    view.enableMenuItem(idPrintDetails);
    view.setInfoText(idsCloseDetailsF3);
    view.refresh();
    view.settle();
}
