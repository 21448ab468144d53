#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Replaces the file at path with bytes, whole or not at all: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the target, so a crash leaves either the old file
// or the new one. Returns false with a message on failure (the target is then untouched).
bool writeFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);

// The whole content of a regular file, or nullopt with a message.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::string& error);

}  // namespace engine
