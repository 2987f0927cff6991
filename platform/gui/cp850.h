#pragma once
// The program keeps every text as the bytes of code page 850 (the resource module's strings, the
// log lines, the day lines); only what a window shows is converted to Unicode, and a printout
// only by the spooler, for a queue with filters (spooler.h).

#include <QString>

#include <string>
#include <string_view>

QString fromCp850(std::string_view bytes);
// The bytes a shown text stands for: fromCp850 reversed, for all 256 of them, so that a label's
// text prints as the bytes it was made of. A character the code page lacks, as a user may type,
// becomes "?".
std::string toCp850(const QString& text);
