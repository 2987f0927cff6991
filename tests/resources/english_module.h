#pragma once
// The English resource module of the build tree, loaded once for all tests of a run.

#include "resources.h"

inline const ResourceLibrary& englishModule() {
    static const ResourceLibrary library("TRELX2E", TRELVIX_BIN_DIR);
    return library;
}
