#pragma once
// Each test works in a directory of its own, as the program works in its current directory.

#include "temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

class InTempDirectory : public testing::Test {
protected:
    void SetUp() override {
        temporary_ = std::make_unique<TemporaryDirectory>();
        directory_ = temporary_->path();
        working_ = std::make_unique<WorkingDirectory>(directory_);
    }
    void TearDown() override {
        working_.reset();
        temporary_.reset();
    }

    // The names in the directory, to see that a save leaves nothing behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::filesystem::path directory_;

private:
    std::unique_ptr<TemporaryDirectory> temporary_;
    std::unique_ptr<WorkingDirectory> working_;
};

inline std::string fileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFileBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}
