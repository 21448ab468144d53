#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/atlaspack/Image.h"

namespace atlaspack {

// Renders SVG files with librsvg onto a transparent canvas.
class SvgRenderer {
 public:
  // Canvas size at scale 1: the document's intrinsic size in pixels, rounded up
  // (a hair of tolerance keeps 99.9999 at 100). Scale s gives ceil(canvas * s).
  static int canvasSide(double intrinsic, double scale);

  // Renders the whole document scaled by `scale`; the canvas is canvasSide() of each side.
  static std::optional<Image> render(const std::filesystem::path& path, double scale, std::string& error);
};

}  // namespace atlaspack
