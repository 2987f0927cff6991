#pragma once
// Printing the main list or the details list as plain text to the default printer: APhoneWindow's
// PrintAll, PrintDet and their helpers are in printing.cpp, over the spooler of platform/.
//
// A printout is the lines as the lists hold them (code page 850) with the line ends of the
// printers the program was made for: LF CR after each line, and headers framed as CR LF, text,
// CR. It is one job of one document, a single page frame. The spooler hands a raw queue these
// bytes as they stand and a filtered queue the same text in UTF-8 (spooler.h).

#include <string>
#include <string_view>

namespace printout {

// The job's title.
inline constexpr const char* documentName = "Trelvixes";

// A line as it is sent: the line, then LF CR.
std::string line(std::string_view text);
// A header as printItem gets it: CR LF, the text, CR (its own line end follows).
std::string header(std::string_view text);

} // namespace printout
