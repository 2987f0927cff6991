#pragma once
// The command line of TRELVIX: the option "/ENGLISH" (any case, down to "/E") chooses the English
// resource module, and an optional log is evaluated at start.

#include <string>
#include <vector>

// The adjusted argument count: argument cArg - 1 is the start-up log when cArg > 1. Set by main,
// read by the main window's constructor.
extern int cArg;

struct CommandLine {
    char letter = 'G'; // the resource module's language letter
    int cArg = 1;
};

// Scans `arguments` (the program name first) as main does: an argument that abbreviates
// "/ENGLISH" by at least two characters selects "E" and sets the count to 3 when it stands first,
// else to 2, which cuts the scan short.
CommandLine scanCommandLine(const std::vector<std::string>& arguments);

// "TRELX2" followed by the letter.
std::string resourceLibraryName(char letter);

// Scans the arguments kept with the application object, as main does: sets cArg and gives the
// name of the resource module to load. `programName` stands for argument 0.
std::string scanStartArguments(const std::string& programName);
