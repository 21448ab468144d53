#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/atlaspack/Image.h"

namespace atlaspack {

// PNG input and output through libpng's simplified API. Output carries no time stamp or
// other varying chunk, so the same picture always gives the same bytes.
class PngFile {
 public:
  static std::optional<Image> read(const std::filesystem::path& path, std::string& error);
  // Writes atomically (temporary file next to the target, then rename).
  static bool write(const std::filesystem::path& path, const Image& image, std::string& error);
};

}  // namespace atlaspack
