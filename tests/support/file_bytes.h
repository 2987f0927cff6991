#pragma once
// A whole file's bytes, read or written at once, without GoogleTest: the one way the tests, their
// drivers and the benchmarks read a file they compare and write one they plant.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The bytes of the file at `path`; empty when it cannot be read.
inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `bytes` become the whole of the file at `path`, made or replaced.
inline void writeFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
