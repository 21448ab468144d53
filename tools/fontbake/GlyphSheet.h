#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/atlaspack/Image.h"

namespace fontbake {

// One face of a TTF rendered at one pixel size: white glyphs (alpha = coverage) laid out on a
// sheet, with the metrics an AngelCode BMFont descriptor needs.
struct Glyph {
  std::uint32_t id = 0;  // Unicode code point
  int x = 0, y = 0, width = 0, height = 0;
  int xoffset = 0, yoffset = 0, xadvance = 0;
};

struct Kerning {
  std::uint32_t first = 0, second = 0;
  int amount = 0;
};

struct GlyphSheet {
  std::string face;
  int size = 0;
  int lineHeight = 0;
  int base = 0;
  int padding = 0;  // transparent border inside each glyph rectangle
  int spacing = 0;  // gap between glyph rectangles
  atlaspack::Image image;
  std::vector<Glyph> glyphs;  // by code point
  std::vector<Kerning> kernings;  // by (first, second)

  // The descriptor, `pageFile` naming the sheet picture.
  std::string toBmfontXml(const std::string& pageFile) const;
};

}  // namespace fontbake
