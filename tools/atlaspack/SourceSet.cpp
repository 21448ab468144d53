/*
 * Collects the texture files of all input folders into one list sorted by name and refuses the
 * whole set if any name breaks the rules. scan() lists each folder, turns matching files into
 * sources, sorts them and hands them to checkNames(), which gathers problems instead of stopping
 * at the first. The frame checks build on splitFrame(), which decides whether a name belongs to a
 * numbered series. A listing failure ends the scan at once, while name problems are reported
 * together.
 */
#include "tools/atlaspack/SourceSet.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <set>
#include <system_error>

namespace atlaspack {

namespace {

// Decodes UTF-8; false for malformed or overlong sequences.
bool decodeUtf8(const std::string& text, std::vector<std::uint32_t>& out) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07;
    } else {
      return false;
    }
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= text.size()) return false;
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // The smallest code point allowed for each count of extra bytes; a lower one is an overlong
    // form. The bytes C0 80 decode to 0, below 0x80, and are refused. UTF-16 surrogates are
    // refused as well.
    static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

// Returns the first problem found in the name, or an empty string when there is none.
std::string nameProblem(const std::string& name) {
  if (name.empty()) return "empty texture name";
  std::vector<std::uint32_t> cps;
  if (!decodeUtf8(name, cps)) return "'" + name + "' is not valid UTF-8";
  for (std::uint32_t cp : cps) {
    if (cp < 0x20 || cp == 0x7F) return "'" + name + "' contains a control character";
    // Decomposed accents (e + U+0301 instead of é) would not match the composed names the code uses.
    if (cp >= 0x0300 && cp <= 0x036F)
      return "'" + name + "' contains a combining accent; use the composed letter (NFC)";
  }
  return {};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "nave_jala0003" -> prefix "nave_jala", number 3.
bool splitFrame(const std::string& name, std::string& prefix, int& number) {
  // At least one character must precede the digits, so a prefix is never empty and "0001" alone is
  // an ordinary name. Exactly the last four digits count: "a12345" gives prefix "a1" and number
  // 2345.
  if (name.size() <= 4) return false;
  for (std::size_t i = name.size() - 4; i < name.size(); ++i)
    if (!isDigit(name[i])) return false;
  prefix = name.substr(0, name.size() - 4);
  number = std::stoi(name.substr(name.size() - 4));
  return true;
}

}  // namespace

std::string SourceSet::checkNames(const std::vector<Source>& sorted) {
  std::string problems;
  auto report = [&](const std::string& text) { problems += "  " + text + "\n"; };
  std::vector<std::string> sortedNames;
  sortedNames.reserve(sorted.size());
  for (const Source& s : sorted) sortedNames.push_back(s.name);

  for (const std::string& name : sortedNames) {
    const std::string p = nameProblem(name);
    if (!p.empty()) report(p);
  }
  // Comparing neighbours finds every duplicate only because the input is sorted by name.
  for (std::size_t i = 1; i < sorted.size(); ++i)
    if (sorted[i].name == sorted[i - 1].name)
      report("duplicate texture name '" + sorted[i].name + "': " + sorted[i - 1].path.string() + " and " +
             sorted[i].path.string());

  // The set puts the numbers in order and drops repeats, so a duplicate name isn't reported a
  // second time as a gap.
  std::map<std::string, std::set<int>> series;
  for (const std::string& name : sortedNames) {
    std::string prefix;
    int number = 0;
    if (splitFrame(name, prefix, number)) series[prefix].insert(number);
  }
  for (const auto& [prefix, numbers] : series) {
    int expected = 1;
    // For 1, 2, 4 the third step expects 3, meets 4 and reports 0003 missing before 0004. A series
    // holding 0000 fails at once, since counting starts at 1.
    for (int n : numbers) {
      if (n != expected) {
        char want[16], got[16];
        std::snprintf(want, sizeof want, "%04d", expected);
        std::snprintf(got, sizeof got, "%04d", n);
        report("frame series '" + prefix + "' " +
               (expected == 1 ? std::string("must start at ") + want + " but starts at " + got
                              : std::string("has a gap: ") + want + " is missing before " + got));
        // One report per series: after the first gap, the later numbers would all mismatch too.
        break;
      }
      ++expected;
    }
  }
  for (const auto& [prefix, numbers] : series) {
    for (const std::string& name : sortedNames) {
      if (name.compare(0, prefix.size(), prefix) != 0) continue;
      std::string own;
      int n = 0;
      // Real frames of this series pass. With a series "nave", the name "nave_jala0001" is
      // reported, because its own prefix is "nave_jala".
      if (splitFrame(name, own, n) && own == prefix) continue;
      if (name == prefix)
        report("texture '" + name + "' has the same name as the frame series '" + prefix + "0001...'");
      else
        report("texture '" + name + "' starts with the frame series prefix '" + prefix +
               "' and would be taken for one of its frames");
    }
  }
  return problems;
}

std::optional<std::vector<SourceSet::Source>> SourceSet::scan(const std::vector<Folder>& folders,
                                                              std::string& error) {
  std::vector<Source> sources;
  for (const auto& [folder, trim] : folders) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
      error = "input folder " + folder.string() + " does not exist";
      return std::nullopt;
    }
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    // A failed step ends the loop through !ec, so a partly listed folder is an error, not a
    // shorter list.
    if (ec) {
      error = "cannot list " + folder.string() + ": " + ec.message();
      return std::nullopt;
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      const std::string base = file.filename().string();
      const std::string ext = file.extension().string();
      // Hidden files are skipped without a message. The extension tests below are case-sensitive,
      // so "A.PNG" is ignored with a warning.
      if (base.empty() || base[0] == '.') continue;
      if (ext == ".svg" || ext == ".png") {
        sources.push_back({file.stem().string(), file, ext == ".svg", trim});
      } else if (ext != ".txt" && ext != ".md") {
        std::cerr << "atlaspack: ignoring " << file.string() << " (not .svg or .png)\n";
      }
    }
  }
  // Stable, so sources of equal name stay in folder order, then path order, and the duplicate
  // report names them that way round. checkNames() needs this sort.
  std::stable_sort(sources.begin(), sources.end(),
                   [](const Source& a, const Source& b) { return a.name < b.name; });
  const std::string problems = checkNames(sources);
  if (!problems.empty()) {
    error = "bad texture names:\n" + problems;
    if (!error.empty() && error.back() == '\n') error.pop_back();
    return std::nullopt;
  }
  return sources;
}

}  // namespace atlaspack
