#include "command_line.h"

#include "application.h"
#include "text.h"

int cArg = 0;

CommandLine scanCommandLine(const std::vector<std::string>& arguments) {
    const int count = static_cast<int>(arguments.size());
    // An argument at or beyond the count reads as an empty text: the option standing alone
    // raises the count to 3 and the scan then looks at an argument that does not exist.
    const auto argument = [&](int i) { return i < count ? arguments[i] : std::string(); };
    CommandLine result;
    result.cArg = count;
    for (int i = 1; i < result.cArg; ++i) {
        const std::string work = text::upperCased(argument(i));
        if (text::isAbbreviationOf(work, "/ENGLISH", 2)) {
            result.letter = 'E';
            result.cArg = i == 1 ? 3 : 2;
        }
    }
    return result;
}

std::string resourceLibraryName(char letter) {
    return std::string("TRELX2") + letter;
}

std::string scanStartArguments(const std::string& programName) {
    std::vector<std::string> arguments;
    for (int i = 0; i < application::argumentCount(); ++i) {
        arguments.push_back(i == 0 ? programName : application::argument(i));
    }
    const CommandLine commandLine = scanCommandLine(arguments);
    cArg = commandLine.cArg;
    return resourceLibraryName(commandLine.letter);
}
