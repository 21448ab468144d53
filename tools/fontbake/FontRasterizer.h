#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/fontbake/GlyphSheet.h"

namespace fontbake {

// Renders glyph sheets from one TTF with FreeType; kerning comes from HarfBuzz, which reads both
// the old 'kern' table and GPOS pair adjustments.
class FontRasterizer {
 public:
  ~FontRasterizer();
  FontRasterizer(const FontRasterizer&) = delete;
  FontRasterizer& operator=(const FontRasterizer&) = delete;

  static std::unique_ptr<FontRasterizer> open(const std::filesystem::path& font, std::string& error);

  // The characters every sheet carries: ASCII 32-126, Latin-1 160-255 and a few typographic marks.
  // Missing required characters fail the bake; missing optional ones are skipped.
  struct Character {
    std::uint32_t code;
    bool required;
  };
  static std::vector<Character> characterSet();

  std::optional<GlyphSheet> bake(const std::string& face, int pixelSize, int padding, int spacing,
                                 std::string& error);

 private:
  FontRasterizer() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fontbake
