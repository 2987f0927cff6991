// The one function that TRELX2E.so exports: it hands the program its tables.

#include "resource_tables.h"

extern const ResString trelxStrings[];
extern const size_t trelxStringCount;

namespace {
const ResourceTables tables = {
    TRELX_RESOURCE_LAYOUT,
    trelxStrings,
    trelxStringCount,
};
}

extern "C" __attribute__((visibility("default"))) const ResourceTables* trelxResourceTables(void) {
    return &tables;
}
