/*
 * Declares each table and its count as extern const, so module.cpp can build its record without
 * seeing the definitions; each array is defined with constinit in its own file, which also derives
 * the count from the array's size.
 */
#pragma once
// The tables that the module's source files define and module.cpp hands out.

#include "resource_tables.h"

extern const ResString trelxStrings[];
extern const size_t trelxStringCount;
extern const ResMenu trelxMenus[];
extern const size_t trelxMenuCount;
extern const ResAcceleratorTable trelxAccelerators[];
extern const size_t trelxAcceleratorCount;
extern const ResIcon trelxIcons[];
extern const size_t trelxIconCount;
extern const ResBitmap trelxBitmaps[];
extern const size_t trelxBitmapCount;
extern const ResHelpTable trelxHelpTables[];
extern const size_t trelxHelpTableCount;
extern const ResHelpSubtable trelxHelpSubtables[];
extern const size_t trelxHelpSubtableCount;
extern const ResDialog trelxDialogs[];
extern const size_t trelxDialogCount;
