// The program's start as the start-up benchmark times it: main's steps (module, profile, main
// window, start-up log), ending once the window is shown with the log evaluated and painted.

#include "event_loop.h"
#include "menu_bar.h"
#include "phone_window.h"
#include "phone_window_insides.h"
#include "program_start.h"

#include <cstdio>
#include <cstdlib>

using Insides = PhoneWindowInsides; // the window's parts that show the start has ended

int main(int argc, char** argv) {
    return runTrelvix(argc, argv, [](APhoneWindow& window) {
        runUntil([&] {
            return exposed(window) && Insides::bLoaded(window) == 1 &&
                   Insides::pMenuBar(window)->isItemEnabled(idNew);
        });
        paintNow(&window);
        // The time ends when the window is up: nothing is torn down.
        std::fflush(nullptr);
        std::_Exit(0);
    });
}
