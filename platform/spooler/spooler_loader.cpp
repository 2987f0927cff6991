// The program's side of the spooler: CUPS comes from TRELXCUPS.so, loaded on the first printout,
// first from the program's own directory, then by the system's library search. Without the
// module no printer is found, which is the silent return of a printout without a scheduler.

#include "cups_module.h"
#include "spooler.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdio>

namespace {

constexpr const char* moduleName = "TRELXCUPS.so";

class NoSpooler : public Spooler {
public:
    std::string defaultPrinter() override { return {}; }
    std::unique_ptr<PrinterContext> openQueued(const std::string&) override { return nullptr; }
};

std::string besideTheProgram(const char* file) {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string directory = length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "";
    const std::size_t slash = directory.rfind('/');
    directory = slash == std::string::npos ? "." : directory.substr(0, slash);
    return directory + "/" + file;
}

void* openModule() {
    if (void* handle = dlopen(besideTheProgram(moduleName).c_str(), RTLD_NOW | RTLD_LOCAL)) {
        return handle;
    }
    return dlopen(moduleName, RTLD_NOW | RTLD_LOCAL);
}

std::atomic<Spooler*> installedSpooler{nullptr};

} // namespace

std::unique_ptr<Spooler> cupsSpooler() {
    if (void* module = openModule()) {
        if (auto entry = reinterpret_cast<CupsSpoolerEntry>(dlsym(module, cupsSpoolerEntryName))) {
            return std::unique_ptr<Spooler>(entry());
        }
    }
    std::fprintf(stderr, "TRELVIX: no printing without %s: %s\n", moduleName, dlerror());
    return std::make_unique<NoSpooler>();
}

Spooler& spooler() {
    if (Spooler* installed = installedSpooler.load()) {
        return *installed;
    }
    static const std::unique_ptr<Spooler> cups = cupsSpooler();
    return *cups;
}

void setSpooler(Spooler* replacement) {
    installedSpooler.store(replacement);
}
