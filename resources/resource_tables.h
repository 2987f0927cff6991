#pragma once
// The layout of the tables in the resource module TRELX2E.so. The module holds nothing but these
// tables and one exported function that hands out a pointer to them; the program reads them
// through platform/resources.h. Plain C types only, so that the layout does not depend on the
// compiler's library.

#include <stddef.h>

#define TRELX_RESOURCE_ENTRY "trelxResourceTables"
#define TRELX_RESOURCE_LAYOUT 1

struct ResString {
    unsigned id;
    const char* text; // code page 850, zero-terminated
};

struct ResourceTables {
    unsigned layout; // TRELX_RESOURCE_LAYOUT
    const struct ResString* strings;
    size_t stringCount;
};

typedef const struct ResourceTables* (*ResourceEntry)(void);
