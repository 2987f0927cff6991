#pragma once
// The program keeps every text as the bytes of code page 850 (the resource module's strings, the
// log lines, the day lines); only what a window shows is converted to Unicode.

#include <QString>

#include <string>
#include <string_view>

QString fromCp850(std::string_view bytes);
// What the user typed, for the program's texts; a character the code page lacks becomes "?".
std::string toCp850(const QString& text);
