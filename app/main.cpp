// TRELVIX: chooses the resource module by the command line, then runs the main window.

#include "program_start.h"

#include <QApplication>

int main(int argc, char** argv) {
    return runTrelvix(argc, argv, [](APhoneWindow&) { QApplication::exec(); });
}
