/*
 * Holds process-wide state in two file-local objects: the argument list, which either setArguments
 * replaces whole, and the user resource library, which is replaced only once a new one is built.
 * userResourceLibrary needs an earlier setUserResourceLibrary that succeeded.
 */
#include "application.h"

#include <utility>

namespace {
std::vector<std::string> arguments;
std::unique_ptr<ResourceLibrary> userLibrary;
} // namespace

namespace application {

void setArguments(int argc, const char* const* argv) {
    setArguments(std::vector<std::string>(argv, argv + argc));
}

void setArguments(std::vector<std::string> list) {
    arguments = std::move(list);
}

int argumentCount() {
    return static_cast<int>(arguments.size());
}

std::string argument(int index) {
    // Index 0, the program name, and any index out of range give an empty string; with three
    // arguments, only 1 and 2 answer.
    if (index <= 0 || index >= argumentCount()) {
        return {};
    }
    return arguments[static_cast<std::size_t>(index)];
}

void setUserResourceLibrary(const std::string& name, const std::string& directory) {
    // Constructed first: a failure leaves the library in force untouched.
    auto library = std::make_unique<ResourceLibrary>(name, directory);
    userLibrary = std::move(library);
}

const ResourceLibrary& userResourceLibrary() {
    return *userLibrary;
}

} // namespace application
