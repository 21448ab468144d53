// fontbake: bakes bitmap fonts from one TTF.
//
//   fontbake --font FILE.ttf --face NAME:SIZE [--face NAME:SIZE ...] --sheets DIR --fnt DIR
//            [--padding N] [--spacing N]
//
// For each face writes DIR(sheets)/NAME.png (white glyphs on transparent, packed later into the
// font atlas as texture NAME) and DIR(fnt)/NAME.fnt (BMFont XML, coordinates relative to that
// sheet). Exit status: 0 done, 1 the bake failed, 2 bad arguments.
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "tools/atlaspack/AtomicFile.h"
#include "tools/atlaspack/PngFile.h"
#include "tools/fontbake/FontRasterizer.h"

namespace {

int usage(const std::string& problem) {
  std::cerr << "fontbake: " << problem << "\n"
            << "usage: fontbake --font FILE.ttf --face NAME:SIZE [--face NAME:SIZE ...] --sheets DIR --fnt DIR\n"
            << "                [--padding N] [--spacing N]\n";
  return 2;
}

bool parseInt(const std::string& text, int& out) {
  if (text.empty() || text.size() > 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  out = std::stoi(text);
  return true;
}

// Face names become file names: keep them to plain letters, digits, '_' and '-'.
bool safeFaceName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path font, sheetDir, fntDir;
  std::vector<std::pair<std::string, int>> faces;
  int padding = 1, spacing = 2;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return usage("'" + arg + "' needs a value");
    const std::string value = argv[++i];
    if (arg == "--font") {
      font = value;
    } else if (arg == "--sheets") {
      sheetDir = value;
    } else if (arg == "--fnt") {
      fntDir = value;
    } else if (arg == "--face") {
      const auto colon = value.rfind(':');
      int size = 0;
      if (colon == std::string::npos || !parseInt(value.substr(colon + 1), size))
        return usage("--face wants NAME:SIZE, got '" + value + "'");
      const std::string name = value.substr(0, colon);
      if (!safeFaceName(name)) return usage("face name '" + name + "' must be letters, digits, '_' or '-'");
      faces.emplace_back(name, size);
    } else if (arg == "--padding") {
      if (!parseInt(value, padding) || padding > 8) return usage("--padding wants 0..8");
    } else if (arg == "--spacing") {
      if (!parseInt(value, spacing) || spacing > 16) return usage("--spacing wants 0..16");
    } else {
      return usage("unknown argument '" + arg + "'");
    }
  }
  if (font.empty() || faces.empty() || sheetDir.empty() || fntDir.empty())
    return usage("--font, --face, --sheets and --fnt are required");

  std::string error;
  auto rasterizer = fontbake::FontRasterizer::open(font, error);
  if (!rasterizer) {
    std::cerr << "fontbake: " << error << "\n";
    return 1;
  }
  for (const auto& [name, size] : faces) {
    auto sheet = rasterizer->bake(name, size, padding, spacing, error);
    if (!sheet) {
      std::cerr << "fontbake: " << error << "\n";
      return 1;
    }
    if (!atlaspack::PngFile::write(sheetDir / (name + ".png"), sheet->image, error) ||
        !atlaspack::AtomicFile::write(fntDir / (name + ".fnt"), sheet->toBmfontXml(name + ".png"), error)) {
      std::cerr << "fontbake: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
