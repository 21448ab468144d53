/*
 * Draws glyphs with FreeType and measures kerning with HarfBuzz, both reading the same font file.
 * open() has to succeed first, because bake() works on the handles it stores in Impl. A bake sets
 * the pixel size on the shared face, renders each character, places the bitmaps on shelves, copies
 * their coverage into alpha and then shapes glyph pairs for kerning. The face keeps the current
 * size and a single glyph slot, so two bakes on one object must not overlap. A failure returns an
 * empty result and puts the reason in the error string.
 */
#include "tools/fontbake/FontRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

namespace fontbake {

// Handles start null so that destruction works after open() gives up halfway.
struct FontRasterizer::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_blob_t* blob = nullptr;
  hb_face_t* hbFace = nullptr;
  hb_font_t* hbFont = nullptr;

  // Users go before what they use. FT_Done_FreeType also frees the faces of its library, so the
  // face has to be released before it.
  ~Impl() {
    if (hbFont) hb_font_destroy(hbFont);
    if (hbFace) hb_face_destroy(hbFace);
    if (blob) hb_blob_destroy(blob);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  // Pair adjustment of `first` followed by `second`, in font units (0 when none).
  int pairAdjustment(std::uint32_t first, std::uint32_t second) const {
    // Shapes the two characters as a tiny text and compares the first advance with the glyph's
    // unkerned one: 550 after shaping against 600 alone gives -50.
    hb_buffer_t* buffer = hb_buffer_create();
    const std::uint32_t text[2] = {first, second};
    hb_buffer_add_utf32(buffer, text, 2, 0, 2);
    // HarfBuzz needs direction and script before shaping; fixing them here makes all pairs use the
    // same font rules.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_buffer_set_language(buffer, hb_language_from_string("es", -1));
    // Shaping would hide the soft hyphen (zero advance), which is not kerning.
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_PRESERVE_DEFAULT_IGNORABLES);
    // Only kerning: no ligatures or contextual swaps that would change the glyphs.
    static const char* kOff[] = {"-liga", "-clig", "-dlig", "-calt", "-rlig"};
    hb_feature_t features[5];
    for (int i = 0; i < 5; ++i) hb_feature_from_string(kOff[i], -1, &features[i]);
    hb_shape(hbFont, buffer, features, 5);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, nullptr);
    int delta = 0;
    // With any other count the glyphs no longer match the two characters, so the result stays 0.
    // After shaping, codepoint holds a glyph index, not a Unicode value.
    if (count == 2) delta = pos[0].x_advance - hb_font_get_glyph_h_advance(hbFont, info[0].codepoint);
    hb_buffer_destroy(buffer);
    return delta;
  }
};

// Defined here because unique_ptr needs the complete Impl to delete it.
FontRasterizer::~FontRasterizer() = default;

std::unique_ptr<FontRasterizer> FontRasterizer::open(const std::filesystem::path& font, std::string& error) {
  // make_unique cannot reach the private constructor.
  std::unique_ptr<FontRasterizer> r(new FontRasterizer());
  r->impl_ = std::make_unique<Impl>();
  Impl& m = *r->impl_;
  if (FT_Init_FreeType(&m.library) != 0) {
    error = "cannot start FreeType";
    return nullptr;
  }
  if (FT_New_Face(m.library, font.c_str(), 0, &m.face) != 0) {
    error = font.string() + ": not a font FreeType can read";
    return nullptr;
  }
  if (!FT_IS_SCALABLE(m.face)) {
    error = font.string() + ": not a scalable font";
    return nullptr;
  }
  m.blob = hb_blob_create_from_file(font.c_str());
  m.hbFace = hb_face_create(m.blob, 0);
  m.hbFont = hb_font_create(m.hbFace);
  // With the scale equal to the units per em, HarfBuzz positions are font units at any pixel size;
  // bake() relies on this when it converts kerning.
  const int upem = static_cast<int>(hb_face_get_upem(m.hbFace));
  hb_font_set_scale(m.hbFont, upem, upem);
  return r;
}

std::vector<FontRasterizer::Character> FontRasterizer::characterSet() {
  std::vector<Character> set;
  // The gap from 127 to 159 holds control characters, which have no shape.
  for (std::uint32_t c = 32; c <= 126; ++c) set.push_back({c, true});
  for (std::uint32_t c = 160; c <= 255; ++c) set.push_back({c, true});
  // – — ‘ ’ ‚ “ ” „ • … €
  for (std::uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Au, 0x201Cu, 0x201Du, 0x201Eu, 0x2022u,
                          0x2026u, 0x20ACu})
    set.push_back({c, false});
  return set;
}

std::optional<GlyphSheet> FontRasterizer::bake(const std::string& faceName, int pixelSize, int padding, int spacing,
                                               std::string& error) {
  Impl& m = *impl_;
  if (pixelSize < 4 || pixelSize > 512) {
    error = "face " + faceName + ": size " + std::to_string(pixelSize) + " out of range";
    return std::nullopt;
  }
  if (FT_Set_Pixel_Sizes(m.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    error = "face " + faceName + ": cannot set size " + std::to_string(pixelSize);
    return std::nullopt;
  }

  GlyphSheet sheet;
  sheet.face = faceName;
  sheet.size = pixelSize;
  sheet.padding = padding;
  sheet.spacing = spacing;
  // FreeType metrics are in 1/64 pixel; adding 32 before the shift rounds to nearest, so 1190
  // becomes 19.
  sheet.lineHeight = static_cast<int>((m.face->size->metrics.height + 32) >> 6);
  sheet.base = static_cast<int>((m.face->size->metrics.ascender + 32) >> 6);

  // Keeps its own copy of the pixels, since the next FT_Load_Glyph overwrites the slot.
  struct Bitmap {
    Glyph glyph;
    int w = 0, h = 0;  // ink size
    std::vector<std::uint8_t> coverage;
  };
  std::vector<Bitmap> bitmaps;
  // Collected over the whole loop so that one error lists all the missing characters.
  std::string missing;
  for (const Character& ch : characterSet()) {
    FT_UInt index = FT_Get_Char_Index(m.face, ch.code);
    // Fonts often leave out the no-break space and the soft hyphen; their look is a plain space and hyphen.
    if (index == 0 && ch.code == 0xA0) index = FT_Get_Char_Index(m.face, ' ');
    if (index == 0 && ch.code == 0xAD) index = FT_Get_Char_Index(m.face, '-');
    if (index == 0) {
      if (ch.required) {
        missing += " U+" + std::to_string(ch.code);
      } else {
        std::cerr << "fontbake: " << faceName << ": the font has no glyph for U+" << std::hex << ch.code << std::dec
                  << "; left out\n";
      }
      continue;
    }
    if (FT_Load_Glyph(m.face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
      error = "face " + faceName + ": cannot render character " + std::to_string(ch.code);
      return std::nullopt;
    }
    const FT_GlyphSlot slot = m.face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // The copy below reads one byte per pixel. Blank glyphs such as the space have no rows and
    // pass.
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.rows > 0) {
      error = "face " + faceName + ": unexpected bitmap format";
      return std::nullopt;
    }
    Bitmap b;
    b.glyph.id = ch.code;
    b.glyph.xadvance = static_cast<int>(std::lround(slot->advance.x / 64.0));
    b.w = static_cast<int>(bm.width);
    b.h = static_cast<int>(bm.rows);
    b.coverage.resize(static_cast<std::size_t>(b.w) * b.h);
    // Source rows lie pitch bytes apart, which may be more than the width; the copy is packed.
    for (int y = 0; y < b.h; ++y)
      for (int x = 0; x < b.w; ++x) b.coverage[static_cast<std::size_t>(y) * b.w + x] = bm.buffer[y * bm.pitch + x];
    // Offsets lead to the padded rectangle, not the ink. bitmap_top counts up from the baseline
    // and yoffset down from the line top: base 19, top 14 and padding 1 give 4. Blank glyphs keep
    // zero sizes and only an advance.
    if (b.w > 0 && b.h > 0) {
      b.glyph.width = b.w + 2 * padding;
      b.glyph.height = b.h + 2 * padding;
      b.glyph.xoffset = slot->bitmap_left - padding;
      b.glyph.yoffset = sheet.base - slot->bitmap_top - padding;
    }
    bitmaps.push_back(std::move(b));
  }
  if (!missing.empty()) {
    error = "face " + faceName + ": the font lacks required characters:" + missing;
    return std::nullopt;
  }

  // Shelf layout, tallest first, ties by code point; the sheet is about square.
  std::vector<std::size_t> order;
  long long area = 0;
  int widest = 1;
  for (std::size_t i = 0; i < bitmaps.size(); ++i) {
    const Glyph& g = bitmaps[i].glyph;
    if (g.width == 0) continue;
    order.push_back(i);
    area += static_cast<long long>(g.width + spacing) * (g.height + spacing);
    widest = std::max(widest, g.width);
  }
  // Code points are unique, so the order is total and the layout repeats from run to run.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (bitmaps[a].glyph.height != bitmaps[b].glyph.height) return bitmaps[a].glyph.height > bitmaps[b].glyph.height;
    return bitmaps[a].glyph.id < bitmaps[b].glyph.id;
  });
  // The extra 5 percent allows for space lost on shelves. The widest glyph is the lower limit, so
  // each one fits on an empty shelf.
  int sheetWidth = std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)) * 1.05)));
  // Rounds up to a multiple of 4: 201 becomes 204.
  sheetWidth = (sheetWidth + 3) / 4 * 4;
  int x = 0, y = 0, shelf = 0;
  for (std::size_t i : order) {
    Glyph& g = bitmaps[i].glyph;
    // The trailing gap is not counted: at x 190 on a 204 wide sheet, width 14 fits and 15 wraps.
    if (x > 0 && x + g.width > sheetWidth) {
      x = 0;
      y += shelf + spacing;
      shelf = 0;
    }
    g.x = x;
    g.y = y;
    x += g.width + spacing;
    shelf = std::max(shelf, g.height);
  }
  // Stays at least 1 when no glyph has ink.
  const int sheetHeight = std::max(1, y + shelf);

  sheet.image = atlaspack::Image(sheetWidth, sheetHeight);
  // Transparent pixels are white too, so filtering does not darken glyph edges.
  for (std::size_t i = 0; i < sheet.image.rgba.size(); i += 4)
    sheet.image.rgba[i] = sheet.image.rgba[i + 1] = sheet.image.rgba[i + 2] = 255;
  for (const Bitmap& b : bitmaps) {
    for (int yy = 0; yy < b.h; ++yy)
      for (int xx = 0; xx < b.w; ++xx)
        sheet.image.pixel(b.glyph.x + padding + xx, b.glyph.y + padding + yy)[3] =
            b.coverage[static_cast<std::size_t>(yy) * b.w + xx];
  }
  // Invalidates the indices in order, so it must follow placement. The kerning loops inherit this
  // sorting.
  std::sort(bitmaps.begin(), bitmaps.end(), [](const Bitmap& a, const Bitmap& b) { return a.glyph.id < b.glyph.id; });
  for (const Bitmap& b : bitmaps) sheet.glyphs.push_back(b.glyph);

  // Kerning pairs over the whole character set, scaled from font units to this size.
  const double unitsToPixels = static_cast<double>(pixelSize) / hb_face_get_upem(m.hbFace);
  for (const Glyph& a : sheet.glyphs) {
    for (const Glyph& b : sheet.glyphs) {
      const int units = m.pairAdjustment(a.id, b.id);
      if (units == 0) continue;
      const int amount = static_cast<int>(std::lround(units * unitsToPixels));
      if (amount != 0) sheet.kernings.push_back({a.id, b.id, amount});
    }
  }
  return sheet;
}

}  // namespace fontbake
