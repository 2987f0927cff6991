#pragma once
// How a log that the user names is found and tested before a read is started on it.

#include <string>

// The name under which the log `path` is read: `path` itself when it names an entry, else the
// one entry of its directory whose name differs from the last part of `path` only in case, as
// the file systems the logs come from ignore case; `path` when there is none or more than one.
std::string logFileName(const std::string& path);

// True when `path` opens as the reader opens a log: a regular file. A directory, pipe, device or
// socket is a file that cannot be opened. It does not wait, not even on a pipe without a writer.
bool canOpenLog(const std::string& path);
