#pragma once
// The start and the end of TRELVIX, one routine for the program and the start-up benchmark.

#include <functional>

class APhoneWindow;

// Sets up what the main window needs (the model's texts, the arguments as given, the application,
// the desktop's tone), loads the resource module that the command line chooses and lets `run`
// have the main window; a module that cannot be loaded ends in the error window instead. The
// program's exit code.
int runTrelvix(int argc, char** argv, const std::function<void(APhoneWindow&)>& run);
