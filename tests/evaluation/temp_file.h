/*
 * Writes the given bytes, unchanged, to a named file in a temporary directory that the object
 * owns.
 */
#pragma once
// A file in a fresh temporary directory, removed with it.

#include "temporary_directory.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class TempFile {
public:
    explicit TempFile(std::string_view contents, const std::string& name = "LOG03-96.CIS")
        : path_((directory_.path() / name).string()) {
        std::ofstream(path_, std::ios::binary)
            .write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }

    const std::string& path() const { return path_; }
    std::string directory() const { return directory_.path().string(); }

private:
    // Must stay declared before path_: members are built in that order, and path_'s initializer
    // reads this directory's path.
    TemporaryDirectory directory_{"eval"};
    std::string path_;
};
