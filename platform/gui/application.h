#pragma once
// The one application object of the process: the command-line arguments as main received them,
// and the user resource library from which every later text, menu, icon and table comes.

#include "resources.h"

#include <memory>
#include <string>
#include <vector>

namespace application {

void setArguments(int argc, const char* const* argv);
void setArguments(std::vector<std::string> arguments);

// The argument count, the program name included.
int argumentCount();

// Argument i for 0 < i < count, as typed; an empty text at or beyond the count.
std::string argument(int index);

// Loads the module NAME.so (from `directory` when one is given, else the program's directory,
// then the system search) and makes it the user resource library. Throws ResourceError when it
// cannot be loaded; the library in force before then stays in force.
void setUserResourceLibrary(const std::string& name, const std::string& directory = {});

// The user resource library; only valid once one was set.
const ResourceLibrary& userResourceLibrary();

} // namespace application
