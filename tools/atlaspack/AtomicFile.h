#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace atlaspack {

// The engine's atomic write (temporary sibling, flush, rename) for the tools' text and PNG bytes,
// creating missing parent folders first.
class AtomicFile {
 public:
  static bool write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
};

}  // namespace atlaspack
