/*
 * Reads and writes files whole as raw bytes, without newline translation, so contents survive a
 * round trip unchanged.
 */
#pragma once
// Temporary folders and whole-file helpers for tests.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/testing/temp_dir.h"

namespace et::testing {

inline std::string readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeWholeFile(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the semicolon, so the bytes can be read back at once.
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace et::testing
