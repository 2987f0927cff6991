// The one function that TRELX2E.so exports: it hands the program its tables.

#include "module_parts.h"

extern "C" __attribute__((visibility("default"))) const ResourceTables* trelxResourceTables(void) {
    // The counts live in the files of their tables, so this one record is filled on first use.
    static const ResourceTables tables = {
        .layout = TRELX_RESOURCE_LAYOUT,
        .strings = trelxStrings,
        .stringCount = trelxStringCount,
        .menus = trelxMenus,
        .menuCount = trelxMenuCount,
        .accelerators = trelxAccelerators,
        .acceleratorCount = trelxAcceleratorCount,
        .icons = trelxIcons,
        .iconCount = trelxIconCount,
        .bitmaps = trelxBitmaps,
        .bitmapCount = trelxBitmapCount,
        .helpTables = trelxHelpTables,
        .helpTableCount = trelxHelpTableCount,
        .helpSubtables = trelxHelpSubtables,
        .helpSubtableCount = trelxHelpSubtableCount,
        .dialogs = trelxDialogs,
        .dialogCount = trelxDialogCount,
    };
    return &tables;
}
