#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace atlaspack {

// Writes a whole file through a temporary sibling that is flushed and renamed over the target,
// so a reader never sees a half-written file. Creates missing parent folders.
class AtomicFile {
 public:
  static bool write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
};

}  // namespace atlaspack
