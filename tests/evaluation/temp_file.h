#pragma once
// A file in a fresh temporary directory, removed with it.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

class TempFile {
public:
    explicit TempFile(std::string_view contents, const std::string& name = "LOG03-96.CIS") {
        std::string pattern = (std::filesystem::temp_directory_path() / "evalXXXXXX").string();
        directory_ = mkdtemp(pattern.data());
        path_ = (directory_ / name).string();
        std::ofstream(path_, std::ios::binary)
            .write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }
    ~TempFile() { std::filesystem::remove_all(directory_); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return path_; }
    std::string directory() const { return directory_.string(); }

private:
    std::filesystem::path directory_;
    std::string path_;
};
