#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/atlaspack/Image.h"
#include "tools/atlaspack/ImageOps.h"
#include "tools/atlaspack/SourceSet.h"

namespace atlaspack {

// Bakes one atlas: renders every source at full size (and at half size for the "-ld" twin),
// trims transparent borders, packs each definition into one sheet and writes
// <out>.png/.xml (+ <out>-ld.png/.xml).
class AtlasBuilder {
 public:
  struct Options {
    std::vector<SourceSet::Folder> inputs;
    std::filesystem::path outBase;  // e.g. build/media/clasico/clasico
    bool lowDefinition = true;      // also write the -ld twin
    int padding = 2;
    int preferredSide = 2048;
    int maxSide = 4096;
  };

  // Returns an empty string on success, else the error message.
  static std::string bake(const Options& options);

  // One picture, one PNG at full size (no trim, no packing).
  static std::string bakePicture(const std::filesystem::path& input, const std::filesystem::path& output);

 private:
  struct Definition {
    Image canvas;
    Rect trim;  // the kept part of the canvas
  };
  struct Texture {
    std::string name;
    Definition full;
    Definition ld;
  };
  static std::string writeDefinition(const std::vector<Texture>& textures, bool ld, const Options& options,
                                     const std::string& atlasName);
};

}  // namespace atlaspack
