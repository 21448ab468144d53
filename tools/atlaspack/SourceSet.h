#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace atlaspack {

// The textures of one atlas: every .svg and .png below the input folders, named by file name
// without extension. Checks the names the game's look-ups rely on:
//   - a name is valid UTF-8 in composed form, without control characters;
//   - no name occurs twice;
//   - a name ending in four digits is a frame of the series named by the rest; each series
//     runs 0001, 0002, ... without gaps;
//   - no other texture starts with a series prefix (a prefix look-up would pick it up as a frame),
//     which includes an exact name equal to the prefix.
class SourceSet {
 public:
  struct Source {
    std::string name;
    std::filesystem::path path;
    bool svg = true;
    bool trim = true;
  };
  struct Folder {
    std::filesystem::path path;
    bool trim = true;  // false: its textures keep their whole canvas (e.g. glyph sheets)
  };

  // Returns the sources sorted by name, or nothing with every problem listed in `error`.
  static std::optional<std::vector<Source>> scan(const std::vector<Folder>& folders, std::string& error);

  // The name checks on sources sorted by name: one line per problem, empty when all is well.
  static std::string checkNames(const std::vector<Source>& sorted);
};

}  // namespace atlaspack
