#pragma once
// The details of one day, the body of the details thread.

#include <string>

class DetailsView;

// Reads the log again from its first line and lists the sessions and events of the day whose
// date stands in columns 1-10 of `dayLine`, up to the first session header of another date; then
// enables "Close Details" and "Print Details", shows the closing hint and refreshes. `isSec` and
// `isConnect` are the labels " Sec. " and "--Connect" of the string table.
void listDetails(const std::string& dayLine, const std::string& fileName, const std::string& isSec,
                 const std::string& isConnect, DetailsView& view);
