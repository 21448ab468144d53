// atlaspack: bakes a folder of SVG/PNG textures into a texture atlas, or one SVG into a picture.
//
//   atlaspack --in DIR [--in DIR | --whole DIR ...] --out BASE [--no-ld]
//       writes BASE.png + BASE.xml and (unless --no-ld) the half-size twin BASE-ld.png + BASE-ld.xml;
//       textures from --in folders are trimmed, those from --whole folders keep their canvas
//   atlaspack --picture FILE.svg --out FILE.png
//
// Exit status: 0 done, 1 the bake failed (message on stderr), 2 bad arguments.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/atlaspack/AtlasBuilder.h"

namespace {

int usage(const std::string& problem) {
  std::cerr << "atlaspack: " << problem << "\n"
            << "usage: atlaspack --in DIR [--in DIR | --whole DIR ...] --out BASE [--no-ld]\n"
            << "       atlaspack --picture FILE.svg --out FILE.png\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  atlaspack::AtlasBuilder::Options options;
  std::filesystem::path picture;
  bool haveOut = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::filesystem::path& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (arg == "--in" || arg == "--whole") {
      std::filesystem::path p;
      if (!value(p)) return usage(arg + " needs a folder");
      options.inputs.push_back({p, arg == "--in"});
    } else if (arg == "--out") {
      if (!value(options.outBase)) return usage("--out needs a path");
      haveOut = true;
    } else if (arg == "--picture") {
      if (!value(picture)) return usage("--picture needs a file");
    } else if (arg == "--no-ld") {
      options.lowDefinition = false;
    } else {
      return usage("unknown argument '" + arg + "'");
    }
  }
  if (!haveOut || options.outBase.filename().empty()) return usage("--out is required");

  std::string error;
  if (!picture.empty()) {
    if (!options.inputs.empty()) return usage("--picture and --in do not mix");
    error = atlaspack::AtlasBuilder::bakePicture(picture, options.outBase);
  } else {
    if (options.inputs.empty()) return usage("no --in folder");
    error = atlaspack::AtlasBuilder::bake(options);
  }
  if (!error.empty()) {
    std::cerr << "atlaspack: " << error << "\n";
    return 1;
  }
  return 0;
}
