#pragma once
// The one entry of TRELXCUPS.so, the CUPS spooler as a module of its own: a new CupsSpooler,
// owned by the caller. The module is never unloaded.

class Spooler;

extern "C" {
using CupsSpoolerEntry = Spooler* (*)();
inline constexpr const char* cupsSpoolerEntryName = "trelvixCupsSpooler";
}
