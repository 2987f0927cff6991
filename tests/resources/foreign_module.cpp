// Resource modules that are not ours to trust: built for the loader's tests only. OLD_LAYOUT
// hands out tables of an earlier layout, NULL_TEXT tables of this layout with a string missing.

#include "resource_tables.h"

namespace {

#if defined(NULL_TEXT)
const ResString strings[] = {{4096, nullptr}};
#else
const ResString strings[] = {{4096, "Trelvix"}};
#endif

ResourceTables foreignTables() {
    ResourceTables tables{};
#if defined(OLD_LAYOUT)
    tables.layout = TRELX_RESOURCE_LAYOUT - 1;
#else
    tables.layout = TRELX_RESOURCE_LAYOUT;
#endif
    tables.strings = strings;
    tables.stringCount = 1;
    return tables;
}

} // namespace

extern "C" __attribute__((visibility("default"))) const ResourceTables* trelxResourceTables(void) {
    static const ResourceTables tables = foreignTables();
    return &tables;
}
