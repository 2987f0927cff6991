// The program's start as the start-up benchmark times it: main's steps (module, profile, main
// window, start-up log), ending once the window is shown with the log evaluated and painted.

#include "application.h"
#include "bell_beeper.h"
#include "command_line.h"
#include "event_loop.h"
#include "menu_bar.h"
#include "model.h"
#include "phone_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    initMainStatics();
    application::setArguments(argc, argv);
    QApplication app(argc, argv);
    BellBeeper bell;
    setBeeper(&bell);
    std::vector<std::string> arguments;
    for (int i = 0; i < application::argumentCount(); ++i) {
        arguments.push_back(i == 0 ? std::string(argv[0]) : application::argument(i));
    }
    const CommandLine commandLine = scanCommandLine(arguments);
    cArg = commandLine.cArg;
    application::setUserResourceLibrary(resourceLibraryName(commandLine.letter));
    APhoneWindow window(idMainWindow);
    runUntil([&] {
        return exposed(window) && window.bLoaded == 1 && window.pMenuBar->isItemEnabled(idNew);
    });
    paintNow(&window);
    // The time ends when the window is up: nothing is torn down.
    std::fflush(nullptr);
    std::_Exit(0);
}
