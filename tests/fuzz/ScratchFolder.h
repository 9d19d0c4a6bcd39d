#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// A folder of this fuzzing process's own under the system's temporary folder, made on first use
// and removed at exit, for the targets whose readers take files.
const std::filesystem::path& scratchFolder();

// Writes the fuzzer's bytes to scratchFolder()/name, replacing what was there; returns the path.
std::filesystem::path writeScratch(const std::string& name, const uint8_t* data, size_t size);

}  // namespace fuzz
