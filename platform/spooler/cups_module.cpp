/*
 * Exports the module's one C entry, handing the caller a new spooler.
 */
#include "cups_module.h"

#include "spooler.h"

extern "C" __attribute__((visibility("default"))) Spooler* trelvixCupsSpooler() {
    return cupsSpooler().release();
}
