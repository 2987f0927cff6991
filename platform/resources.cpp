#include "resources.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

std::string programDirectory() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return ".";
    }
    std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? "." : program.substr(0, slash);
}

namespace {

void* openModule(const std::string& file, const std::string& directory, std::string& error) {
    const std::string first = (directory.empty() ? programDirectory() : directory) + "/" + file;
    if (void* handle = dlopen(first.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        return handle;
    }
    error = dlerror();
    if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        return handle;
    }
    error += "; ";
    error += dlerror();
    return nullptr;
}

} // namespace

ResourceLibrary::ResourceLibrary(const std::string& name, const std::string& directory)
    : name_(name) {
    std::string error;
    handle_ = openModule(name + ".so", directory, error);
    if (handle_ == nullptr) {
        throw ResourceError("Resource module " + name + " cannot be loaded: " + error);
    }
    auto entry = reinterpret_cast<ResourceEntry>(dlsym(handle_, TRELX_RESOURCE_ENTRY));
    tables_ = entry != nullptr ? entry() : nullptr;
    if (tables_ == nullptr || tables_->layout != TRELX_RESOURCE_LAYOUT) {
        dlclose(handle_);
        throw ResourceError("Resource module " + name +
                            " holds no resource tables of this program");
    }
}

ResourceLibrary::~ResourceLibrary() {
    dlclose(handle_);
}

std::string ResourceLibrary::text(int id) const {
    for (std::size_t i = 0; i < tables_->stringCount; ++i) {
        if (static_cast<int>(tables_->strings[i].id) == id) {
            return tables_->strings[i].text;
        }
    }
    return {};
}
