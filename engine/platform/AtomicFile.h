#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Who may read a file that is written: Shared keeps the mode of the file it replaces (0644 for a new one);
// Private files are readable and writable by their owner only (0600), also when they replace another.
enum class FileAccess { Shared, Private };

// Replaces the file at path with bytes, whole or not at all: the bytes go to a temporary file in the same
// folder (".NAME.tmp-XXXXXX"), which is flushed to disk and then renamed over the target, and the folder is
// flushed too, so a crash leaves either the old file or the new one. Returns false with a message on failure:
// before the rename the target is untouched; a folder that cannot be flushed after it is a failure as well
// (the new file may not survive a power loss).
bool writeFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error,
                     FileAccess access = FileAccess::Shared);

// True for the names of the temporary files writeFileAtomic makes; one left behind is from a write that
// was interrupted (a crash or a kill) and holds nothing anyone will read.
bool isAtomicTemporaryName(std::string_view fileName);

// The whole content of a regular file, or nullopt with a message.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::string& error);

}  // namespace engine
