#include "program_start.h"

#include "accessibility.h"
#include "application.h"
#include "bell_beeper.h"
#include "command_line.h"
#include "model.h"
#include "phone_window.h"
#include "resource_error_window.h"
#include "worker_threads.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int runTrelvix(int argc, char** argv, const std::function<void(APhoneWindow&)>& run) {
    initMainStatics();
    // Kept before Qt takes its own options out of argv: the log name is found by position.
    application::setArguments(argc, argv);
    QApplication app(argc, argv);
    installAccessibility();
    BellBeeper bell;
    setBeeper(&bell);

    const std::string moduleName = scanStartArguments(argv[0]);
    try {
        application::setUserResourceLibrary(moduleName);
    } catch (const ResourceError&) {
        const int code = runResourceErrorWindow(moduleName);
        setBeeper(nullptr);
        return code;
    }

    {
        APhoneWindow window(idMainWindow);
        run(window);
    }
    if (workersRunning() > 0) {
        // Read threads are never waited for: they end with the process, here, before the
        // globals they read are torn down under them.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    setBeeper(nullptr);
    termMainStatics();
    return 0;
}
