/*
 * Checks ResourceLibrary against the modules in the build's binary directory: one that is not
 * there must throw a ResourceError naming it, and the English one must give texts by id.
 */
#include "resources.h"
#include "trelxdlge.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourceLibrary, MissingModuleFailsWithText) {
    try {
        ResourceLibrary library("TRELX2G", TRELVIX_BIN_DIR);
        FAIL() << "TRELX2G is not delivered and must not load";
    } catch (const ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("TRELX2G"), std::string::npos);
    }
}

TEST(ResourceLibrary, LoadsTheEnglishModuleFromADirectory) {
    ResourceLibrary library("TRELX2E", TRELVIX_BIN_DIR);
    EXPECT_EQ(library.text(idsDefCurrency), "DM");
    EXPECT_EQ(library.text(1), "") << "an id the table does not hold gives an empty text";
}

} // namespace
