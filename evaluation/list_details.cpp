#include "list_details.h"

#include "connection_record.h"
#include "day_line.h"
#include "log_reader.h"
#include "text.h"
#include "trelxdlge.h"
#include "view.h"

namespace {

// A session header of the day: columns 1-10 hold its date.
bool isHeaderOf(std::string_view line, std::string_view date) {
    return columnsEqual(line, 1, date);
}

// The connect seconds stand in columns 26-29 after a "(" in column 25, else in columns 27-30.
std::string connectText(std::string_view line, const std::string& isSec,
                        const std::string& isConnect) {
    const std::size_t from = column(line, 25) == '(' ? 26 : 27;
    return text::rightJustified(text::subString(line, from, 4), 4) + isSec + isConnect;
}

// Time, seconds, the "Sec." label and the event text, stripped, then the mark character.
std::string eventEntry(std::string_view line, const std::string& isSec) {
    std::string entry =
        text::strippedTrailing(text::subString(line, 1, 9) + text::subString(line, 26, 4) + isSec +
                               text::subString(line, 12, 12));
    entry += column(line, 31);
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
            if (column(line, 3) == ':') {
                view.appendEntry(eventEntry(line, isSec));
            }
            if (column(line, 17) == ':') {
                // The record's start time takes the place of its session's connect entry.
                view.removeEntry(connectIndex);
                view.insertEntry(connectIndex, text::subString(line, 15, 9) + connect);
            }
            // A session header of another date ends the day; one of the same date goes on.
            found = log.getline(line) && !(column(line, 3) == '/' && !isHeaderOf(line, date));
        }
    }
    view.enableMenuItem(idCloseDetails);
    view.enableMenuItem(idPrintDetails);
    view.setInfoText(idsCloseDetailsF3);
    view.refresh();
    view.settle();
}
