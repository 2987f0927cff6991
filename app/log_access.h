#pragma once
// The test opening of a log before a read is started on it.

#include <string>

// True when `path` opens for reading. It does not wait: a pipe without a writer would hold the
// window up for good. A directory is not a log and does not count as opened.
bool canOpenLog(const std::string& path);
