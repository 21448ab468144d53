/*
 * Runs the fontbake tool on an installed system font and checks that each .fnt descriptor agrees
 * with its PNG glyph sheet: sizes, glyph rectangles, counts and kerning pairs. Further tests cover
 * repeatable output and refused input. The last test reads the real media build instead of scratch
 * output and checks that packing left the glyph sheets untrimmed. Tests that need a font or baked
 * media skip when these are absent.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <set>
#include <string>

#include "tests/engine/mediatools/MediaToolHarness.h"

using namespace mediatools;

namespace {

// The fonts the media build can bake from (media-src/fonts/fonts.cmake), first installed one.
fs::path installedFont() {
  for (const char* p : {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})
    if (fs::exists(p)) return p;
  // An empty path tells the tests that no font was found, and they skip on it.
  return {};
}

class FontBakeTest : public ::testing::Test {
 protected:
  ScratchDir scratch;

  // Bakes the given --face options, each written as name:size. Sheets go to out/sheets and
  // descriptors to out itself, so the tests look for the two in different folders.
  RunResult bake(const fs::path& out, const std::string& faces) {
    return runTool("fontbake",
                   "--font " + quote(font) + " " + faces + " --sheets " + quote(out / "sheets") + " --fnt " +
                       quote(out),
                   scratch);
  }
  // gtest builds a new fixture for every test, so the lookup runs once per test.
  fs::path font = installedFont();
};

TEST_F(FontBakeTest, DescriptorMatchesItsGlyphSheet) {
  if (font.empty()) GTEST_SKIP() << "no font package installed";
  const RunResult r = bake(scratch / "out", "--face BestFontEvar:30 --face BestFontEvar20:20");
  ASSERT_EQ(r.status, 0) << r.errors;

  // Both faces come from one run, which also shows that several --face options work together.
  for (const auto& [face, size] : {std::pair<std::string, int>{"BestFontEvar", 30}, {"BestFontEvar20", 20}}) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((scratch / "out" / (face + ".fnt")).c_str())) << face;
    // Hides the fixture's font path for the rest of the loop; from here font is the XML node.
    const pugi::xml_node font = doc.child("font");
    EXPECT_EQ(std::string(font.child("info").attribute("face").as_string()), face);
    EXPECT_EQ(font.child("info").attribute("size").as_int(), size);
    const pugi::xml_node common = font.child("common");
    EXPECT_GT(common.attribute("lineHeight").as_int(), 0);
    EXPECT_GT(common.attribute("base").as_int(), 0);
    // The baseline is measured from the top of the line, so it cannot lie below the line height.
    EXPECT_LE(common.attribute("base").as_int(), common.attribute("lineHeight").as_int());
    EXPECT_EQ(std::string(font.child("pages").child("page").attribute("file").as_string()), face + ".png");

    const auto sheet = pngSize(scratch / "out/sheets" / (face + ".png"));
    EXPECT_EQ(common.attribute("scaleW").as_int(), sheet.first) << face;
    EXPECT_EQ(common.attribute("scaleH").as_int(), sheet.second) << face;

    // The set answers which characters exist, for the coverage and kerning checks; count tallies
    // the elements themselves, so a repeated id still counts toward the declared total.
    std::set<unsigned> ids;
    int count = 0;
    for (pugi::xml_node c : font.child("chars").children("char")) {
      ++count;
      ids.insert(c.attribute("id").as_uint());
      const int x = c.attribute("x").as_int(), y = c.attribute("y").as_int();
      EXPECT_TRUE(x >= 0 && y >= 0 && x + c.attribute("width").as_int() <= sheet.first &&
                  y + c.attribute("height").as_int() <= sheet.second)
          << face << " char " << c.attribute("id").as_uint() << " lies outside the sheet";
      // Holds for the space too: a zero advance would draw the next glyph on top of this one.
      EXPECT_GT(c.attribute("xadvance").as_int(), 0) << c.attribute("id").as_uint();
    }
    EXPECT_EQ(font.child("chars").attribute("count").as_int(), count);
    // ASCII, the Spanish letters and marks, the rest of Latin-1, and typographic quotes and dashes.
    for (unsigned id : {32u, 65u, 126u, 0xE1u, 0xF1u, 0xD1u, 0xFCu, 0xA1u, 0xBFu, 0xABu, 0xBBu, 0xFFu, 0x2014u, 0x2026u})
      EXPECT_TRUE(ids.count(id)) << face << " lacks U+" << std::hex << id;

    int kernings = 0;
    for (pugi::xml_node k : font.child("kernings").children("kerning")) {
      ++kernings;
      // A pair naming a character that was not baked could never apply.
      EXPECT_TRUE(ids.count(k.attribute("first").as_uint()) && ids.count(k.attribute("second").as_uint()));
      // A zero amount moves nothing, so such pairs should not be written.
      EXPECT_NE(k.attribute("amount").as_int(), 0);
    }
    EXPECT_EQ(font.child("kernings").attribute("count").as_int(), kernings);
  }
}

TEST_F(FontBakeTest, SameFontGivesSameBytes) {
  if (font.empty()) GTEST_SKIP() << "no font package installed";
  ASSERT_EQ(bake(scratch / "a", "--face BestFontEvar20:20").status, 0);
  ASSERT_EQ(bake(scratch / "b", "--face BestFontEvar20:20").status, 0);
  EXPECT_EQ(readFile(scratch / "a/BestFontEvar20.fnt"), readFile(scratch / "b/BestFontEvar20.fnt"));
  EXPECT_EQ(readFile(scratch / "a/sheets/BestFontEvar20.png"), readFile(scratch / "b/sheets/BestFontEvar20.png"));
}

TEST_F(FontBakeTest, BadInputFails) {
  // Plain text under a .ttf name: the command line is valid but the font cannot be loaded, hence
  // status 1 rather than the 2 expected below.
  writeFile(scratch / "not-a-font.ttf", "hello");
  EXPECT_EQ(runTool("fontbake",
                    "--font " + quote(scratch / "not-a-font.ttf") + " --face F:20 --sheets " + quote(scratch / "s") +
                        " --fnt " + quote(scratch / "f"),
                    scratch)
                .status,
            1);
  // A face name becomes a file name, so path characters are refused.
  EXPECT_EQ(bake(scratch / "x", "--face ../escape:20").status, 2);
  // The size after the colon has to be a number.
  EXPECT_EQ(bake(scratch / "x", "--face Sin:tamano").status, 2);
}

// The font atlas must keep each glyph sheet whole: descriptor coordinates are relative to it.
TEST(FontAtlasTest, BakedFontAtlasHoldsUntrimmedGlyphSheets) {
  const fs::path media = VOLT_MEDIA_BUILD_DIR;
  // A checkout without baked media skips instead of failing.
  if (!fs::exists(media / "fuente.xml")) GTEST_SKIP() << "media not baked in " << media;
  pugi::xml_document atlas;
  ASSERT_TRUE(atlas.load_file((media / "fuente.xml").c_str()));
  for (const std::string face : {"BestFontEvar", "BestFontEvar70", "BestFontEvar20"}) {
    pugi::xml_document fnt;
    ASSERT_TRUE(fnt.load_file((media / (face + ".fnt")).c_str())) << face;
    const pugi::xml_node sub = atlas.child("TextureAtlas").find_child_by_attribute("SubTexture", "name", face.c_str());
    ASSERT_TRUE(sub) << face << " missing from fuente.xml";
    // Had the packer cut 3 px off the left, a glyph listed at x 10 would sit at 7, and text would
    // show the wrong pixels.
    EXPECT_TRUE(sub.attribute("frameX").empty()) << face << " was trimmed";
    // Equal sizes confirm that the region spans the whole sheet the descriptor was written for.
    EXPECT_EQ(sub.attribute("width").as_int(), fnt.child("font").child("common").attribute("scaleW").as_int()) << face;
    EXPECT_EQ(sub.attribute("height").as_int(), fnt.child("font").child("common").attribute("scaleH").as_int()) << face;
  }
}

}  // namespace
