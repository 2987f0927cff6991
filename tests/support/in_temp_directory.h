#pragma once
// Each test works in a directory of its own, as the program works in its current directory: the
// GoogleTest fixture on temporary_directory.h. The files' bytes are read and written with
// file_bytes.h.

#include "file_bytes.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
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
