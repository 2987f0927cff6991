/*
 * Turns a log path the user gives into an existing entry, matching the name without regard to case
 * in its directory when the exact name is missing, and test-opens the log with the reader's own
 * open.
 */
#include "log_access.h"

#include "log_reader.h"

#include <QFile>
#include <QString>

#include <unistd.h>

#include <filesystem>
#include <system_error>

std::string logFileName(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path given(path);
    if (fs::symlink_status(given, error).type() != fs::file_type::not_found) {
        return path; // an entry of that name, or a place that cannot be looked into
    }
    const fs::path directory = given.has_parent_path() ? given.parent_path() : fs::path(".");
    const QString wanted = QFile::decodeName(given.filename().c_str());
    std::string found;
    int matches = 0;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const QString name = QFile::decodeName(entry->path().filename().c_str());
        // Only matching names raise the count; a second match sets it to 2, so the original path
        // is returned.
        if (name.compare(wanted, Qt::CaseInsensitive) == 0 && ++matches == 1) {
            // Joined to the given parent, not to ".", so a bare name stays bare.
            found = (given.parent_path() / entry->path().filename()).string();
        }
    }
    return matches == 1 ? found : path;
}

bool canOpenLog(const std::string& path) {
    const int test = LogReader::openLog(path);
    if (test < 0) {
        return false;
    }
    ::close(test);
    return true;
}
