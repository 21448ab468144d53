/*
 * Makes sure the target folder exists, then passes the bytes on to the engine's atomic writer.
 */
#include "tools/atlaspack/AtomicFile.h"

#include "engine/platform/AtomicFile.h"

#include <system_error>

namespace atlaspack {

bool AtomicFile::write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  std::error_code ec;
  // A bare file name has no parent, and create_directories would be given an empty path.
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
      error = "cannot create folder " + path.parent_path().string() + ": " + ec.message();
      return false;
    }
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return engine::writeFileAtomic(path, std::span<const std::uint8_t>(data, bytes.size()), error);
}

}  // namespace atlaspack
