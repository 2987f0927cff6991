#pragma once
// The resource module (TRELX2E.so) loaded by name, as the program's source of every text, the
// menu, the accelerator, the icon, the dialog templates and the help tables.

#include "resource_tables.h"
#include "string_source.h"

#include <stdexcept>
#include <string>

class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ResourceLibrary : public StringSource {
public:
    // Loads NAME.so from `directory` when one is given, else from the program's own directory,
    // then through the system's library search. Throws ResourceError with a text on failure.
    explicit ResourceLibrary(const std::string& name, const std::string& directory = {});
    ~ResourceLibrary() override;
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;

    std::string text(int id) const override;
    const ResourceTables& tables() const { return *tables_; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    void* handle_ = nullptr;
    const ResourceTables* tables_ = nullptr;
};

// The directory of the running program, with no trailing "/".
std::string programDirectory();
