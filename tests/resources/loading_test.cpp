#include "english_module.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RefusedModule {
    const char* name;
    const char* directory;
};

// Each must fail with a text that names the module, never load half-way.
const RefusedModule refusedModules[] = {
    {"TRELX2G", TRELVIX_BIN_DIR},               // the German module is not delivered
    {"NOSUCHMODULE", "/nonexistent"},           // nowhere, not even on the system's search path
    {"foreign_OLD_LAYOUT", FOREIGN_MODULE_DIR}, // tables of another layout
    {"foreign_NULL_TEXT", FOREIGN_MODULE_DIR},  // a table with a missing text
};

TEST(ModuleLoading, RefusedModulesFailWithTheirName) {
    for (const RefusedModule& module : refusedModules) {
        try {
            ResourceLibrary library(module.name, module.directory);
            ADD_FAILURE() << module.name << " must not load";
        } catch (const ResourceError& error) {
            EXPECT_NE(std::string(error.what()).find(module.name), std::string::npos)
                << error.what();
        }
    }
}

TEST(ModuleLoading, TheEnglishModuleLoadsFromItsDirectory) {
    EXPECT_EQ(englishModule().name(), "TRELX2E");
    EXPECT_EQ(englishModule().tables().layout, unsigned(TRELX_RESOURCE_LAYOUT));
}

} // namespace
