/*
 * Runs the atlaspack tool on fixture and generated drawings, then checks its exit status, its
 * error text and the sheets it writes. Each bake goes through runTool into a scratch folder;
 * readAtlas turns the resulting XML into plain structs, and expectSheetLayout checks their
 * geometry against the PNG's real size. A bake gives a full-size sheet and a half-size twin with
 * the suffix "-ld", so most checks compare the two. Failing bakes are judged by status 1, by a
 * message that names the problem and, in most cases, by an output that must not exist.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/mediatools/MediaToolHarness.h"

using namespace mediatools;

namespace {

// One region of the sheet: x, y, w, h locate the trimmed pixels, while fw, fh give the untrimmed
// canvas. fx, fy are zero or negative: a drawing with 5 empty columns on its left has fx = -5.
struct Sub {
  std::string name;
  int x, y, w, h;
  bool framed;
  int fx, fy, fw, fh;
};

// byName holds copies of the entries in subs. If a name came twice, subs would keep both and
// byName only the last.
struct Atlas {
  std::string imagePath;
  std::vector<Sub> subs;  // file order
  std::map<std::string, Sub> byName;
};

// A file that does not load is reported without stopping: the atlas comes back empty, so callers
// first assert that the bake succeeded.
Atlas readAtlas(const fs::path& xml) {
  Atlas atlas;
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file(xml.c_str())) << xml;
  pugi::xml_node root = doc.child("TextureAtlas");
  atlas.imagePath = root.attribute("imagePath").as_string();
  for (pugi::xml_node n : root.children("SubTexture")) {
    // Filled by position, so these reads must stay in the order of Sub's fields. A missing number
    // reads as 0.
    Sub s{n.attribute("name").as_string(),
          n.attribute("x").as_int(),
          n.attribute("y").as_int(),
          n.attribute("width").as_int(),
          n.attribute("height").as_int(),
          !n.attribute("frameX").empty(),
          n.attribute("frameX").as_int(),
          n.attribute("frameY").as_int(),
          n.attribute("frameWidth").as_int(),
          n.attribute("frameHeight").as_int()};
    // A region without a frame is its own canvas: fx and fy are already 0, and the size is copied
    // so that later checks need no special case.
    if (!s.framed) s.fw = s.w, s.fh = s.h;
    atlas.subs.push_back(s);
    atlas.byName[s.name] = s;
  }
  return atlas;
}

// Every region inside the sheet, no two regions closer than the 2 px padding, and the sheet no larger
// than its regions and that padding: no rows or columns of texture memory that nothing draws.
void expectSheetLayout(const Atlas& atlas, std::pair<int, int> sheet) {
  int usedW = 0, usedH = 0;
  for (const Sub& s : atlas.subs) {
    usedW = std::max(usedW, s.x + s.w);
    usedH = std::max(usedH, s.y + s.h);
  }
  // Up to 2 px of slack is accepted on each axis: with regions ending at x = 100, a sheet 100 to
  // 102 wide passes and 103 fails.
  EXPECT_GE(sheet.first, usedW);
  EXPECT_LE(sheet.first, usedW + 2);
  EXPECT_GE(sheet.second, usedH);
  EXPECT_LE(sheet.second, usedH + 2);
  for (std::size_t i = 0; i < atlas.subs.size(); ++i) {
    const Sub& a = atlas.subs[i];
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= sheet.first && a.y + a.h <= sheet.second) << a.name;
    for (std::size_t j = i + 1; j < atlas.subs.size(); ++j) {
      const Sub& b = atlas.subs[j];
      // A gap along one axis is enough. With a at x = 0 and 10 wide, b may start at x = 12 but not
      // at 11, unless they are apart vertically.
      const bool apart = a.x + a.w + 2 <= b.x || b.x + b.w + 2 <= a.x || a.y + a.h + 2 <= b.y || b.y + b.h + 2 <= a.y;
      EXPECT_TRUE(apart) << a.name << " and " << b.name << " touch or overlap";
    }
  }
}

class AtlasPackTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so each has its own ScratchDir.
  ScratchDir scratch;

  RunResult pack(const fs::path& in, const fs::path& outBase) {
    return runTool("atlaspack", "--in " + quote(in) + " --out " + quote(outBase), scratch);
  }
};

TEST_F(AtlasPackTest, FixtureTwinsAgreeOnNamesTrimsAndHalfSizes) {
  ASSERT_EQ(pack(fixtures() / "sample", scratch / "out/sample").status, 0);
  const Atlas full = readAtlas(scratch / "out/sample.xml");
  const Atlas ld = readAtlas(scratch / "out/sample-ld.xml");
  EXPECT_EQ(full.imagePath, "sample.png");
  EXPECT_EQ(ld.imagePath, "sample-ld.png");

  std::vector<std::string> names;
  for (const Sub& s : full.subs) names.push_back(s.name);
  EXPECT_EQ(names, (std::vector<std::string>{"bola0001", "bola0002", "montañas"}));  // sorted, UTF-8 intact
  // Must stop the test on a mismatch, since the loop below indexes both lists with the same i.
  ASSERT_EQ(ld.subs.size(), full.subs.size());
  for (std::size_t i = 0; i < full.subs.size(); ++i) EXPECT_EQ(ld.subs[i].name, full.subs[i].name);

  expectSheetLayout(full, pngSize(scratch / "out/sample.png"));
  expectSheetLayout(ld, pngSize(scratch / "out/sample-ld.png"));

  // The fixture's drawings have empty margins: each is trimmed and keeps its untrimmed canvas.
  EXPECT_EQ(full.byName.at("montañas").fw, 61);
  EXPECT_EQ(full.byName.at("montañas").fh, 45);
  for (const std::string frame : {"bola0001", "bola0002"}) {
    EXPECT_EQ(full.byName.at(frame).fw, 40) << frame;
    EXPECT_EQ(full.byName.at(frame).fh, 40) << frame;
  }
  // The two frames' balls sit in different places of the same canvas: registration differs.
  EXPECT_NE(full.byName.at("bola0001").fx, full.byName.at("bola0002").fx);

  for (const auto* atlas : {&full, &ld}) {
    for (const Sub& s : atlas->subs) {
      EXPECT_TRUE(s.framed) << s.name;
      EXPECT_LE(s.fx, 0) << s.name;
      EXPECT_LE(s.fy, 0) << s.name;
      EXPECT_LE(-s.fx + s.w, s.fw) << s.name << ": trimmed region leaves the canvas";
      EXPECT_LE(-s.fy + s.h, s.fh) << s.name;
    }
  }
  for (const Sub& f : full.subs) {
    const Sub& h = ld.byName.at(f.name);
    // Odd canvases round up: 61 x 45 becomes 31 x 23.
    EXPECT_EQ(h.fw, (f.fw + 1) / 2) << f.name;
    EXPECT_EQ(h.fh, (f.fh + 1) / 2) << f.name;
    // Trimmed sizes need not halve exactly, so 2 px are allowed: for a full width of 31, halves of
    // 15 and 16 pass (30 and 32), 17 does not (34).
    EXPECT_NEAR(2 * h.w, f.w, 2) << f.name;
    EXPECT_NEAR(2 * h.h, f.h, 2) << f.name;
    // Same registration in points: the half-size offset is the full one halved.
    EXPECT_NEAR(2 * h.fx, f.fx, 1) << f.name;
    EXPECT_NEAR(2 * h.fy, f.fy, 1) << f.name;
  }
}

TEST_F(AtlasPackTest, SameSourcesGiveSameBytes) {
  ASSERT_EQ(pack(fixtures() / "sample", scratch / "a/sample").status, 0);
  ASSERT_EQ(pack(fixtures() / "sample", scratch / "b/sample").status, 0);
  for (const std::string file : {"sample.png", "sample.xml", "sample-ld.png", "sample-ld.xml"}) {
    const std::string a = readFile(scratch / "a" / file);
    // Two empty files would compare equal, so emptiness is ruled out first.
    EXPECT_FALSE(a.empty()) << file;
    EXPECT_EQ(a, readFile(scratch / "b" / file)) << file;
  }
  // Nothing but the outputs is left behind (temporary files are renamed away).
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch / "a"), fs::directory_iterator()), 4);
}

TEST_F(AtlasPackTest, TooLargeAtlasFailsNamingIt) {
  writeFile(scratch / "huge/banda.svg", svgBox(5000, 20));
  const RunResult r = pack(scratch / "huge", scratch / "out/gigante");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find("gigante"), std::string::npos) << r.errors;
  EXPECT_FALSE(fs::exists(scratch / "out/gigante.png"));

  // Many pieces that only fit together beyond 4096 x 4096 fail the same way.
  for (int i = 0; i < 5; ++i) writeFile(scratch / "many" / ("pieza" + std::string(1, char('a' + i)) + ".svg"), svgBox(2100, 2100));
  // Each 2100 px square fits alone, but two side by side or stacked need 4200 px, over the limit,
  // so five cannot share a sheet.
  const RunResult many = pack(scratch / "many", scratch / "out/muchas");
  EXPECT_EQ(many.status, 1);
  EXPECT_NE(many.errors.find("muchas"), std::string::npos) << many.errors;
}

TEST_F(AtlasPackTest, BadTextureNamesFailTheBake) {
  struct Case {
    std::vector<std::string> files;  // "dir/name.svg" below the case folder
    std::string message;             // expected in stderr; empty: the bake succeeds
  };
  // Neither the folder nor the extension tells two textures apart, as the first two rows show.
  const std::vector<Case> cases = {
      {{"a/boton.svg", "b/boton.svg"}, "duplicate texture name 'boton'"},
      {{"a/boton.svg", "a/boton.png"}, "duplicate texture name 'boton'"},
      {{"a/llanta0002.svg", "a/llanta0003.svg"}, "'llanta' must start at 0001"},
      {{"a/llanta0001.svg", "a/llanta0003.svg"}, "0002 is missing"},
      {{"a/lobo.svg", "a/lobo0001.svg"}, "same name as the frame series 'lobo"},
      {{"a/vod0001.svg", "a/vod_pelea.svg"}, "starts with the frame series prefix 'vod'"},
      {{"a/mala\xcc\x81.svg"}, "combining accent"},
      // Exact names with short numbers and series whose prefixes end in digits are fine.
      {{"a/nivel1.svg", "a/nivel10.svg", "a/nave_v00001.svg", "a/nave_v10001.svg", "a/viento.svg", "a/viento2.svg"}, ""},
  };
  int index = 0;
  for (const Case& c : cases) {
    // A folder for each case keeps one row's files from clashing with another's.
    const fs::path root = scratch / ("case" + std::to_string(index++));
    for (const std::string& f : c.files) {
      if (f.ends_with(".png")) {
        // copy_file does not create missing folders, so the parent has to exist first.
        fs::create_directories((root / f).parent_path());
        fs::copy_file(fixtures() / "tiny.png", root / f);
      } else {
        writeFile(root / f, svgBox(8, 8));
      }
    }
    // Only "a" and "b" are searched, and only if the case made them; a row using another folder
    // would not have it packed.
    std::string args;
    for (const char* dir : {"a", "b"})
      if (fs::exists(root / dir)) args += " --in " + quote(root / dir);
    const RunResult r = runTool("atlaspack", args + " --out " + quote(root / "out/prueba"), scratch);
    if (c.message.empty()) {
      EXPECT_EQ(r.status, 0) << c.files.front() << ": " << r.errors;
    } else {
      EXPECT_EQ(r.status, 1) << c.message;
      EXPECT_NE(r.errors.find(c.message), std::string::npos) << "wanted '" << c.message << "' in: " << r.errors;
      EXPECT_FALSE(fs::exists(root / "out/prueba.xml")) << c.message;
    }
  }
}

TEST_F(AtlasPackTest, PictureModeRendersWholeCanvas) {
  const fs::path out = scratch / "pics/clasico/espacio.png";
  const RunResult r =
      runTool("atlaspack", "--picture " + quote(fixtures() / "sample/montañas.svg") + " --out " + quote(out), scratch);
  ASSERT_EQ(r.status, 0) << r.errors;
  // The whole canvas, untrimmed: the same 61 x 45 that the atlas records as this drawing's frame.
  EXPECT_EQ(pngSize(out), (std::pair<int, int>{61, 45}));

  // An input that cannot be read gives status 1, an unknown option 2. The picture from the first
  // run is still at out, so only the status is checked here.
  EXPECT_EQ(runTool("atlaspack", "--picture " + quote(scratch / "missing.svg") + " --out " + quote(out), scratch).status,
            1);
  EXPECT_EQ(runTool("atlaspack", "--bogus", scratch).status, 2);
}

}  // namespace
