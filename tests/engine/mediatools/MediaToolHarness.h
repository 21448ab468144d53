#pragma once

// Runs the media tools (built next to the game executable) on fixtures in a scratch folder.

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace mediatools {

namespace fs = std::filesystem;

inline fs::path toolPath(const std::string& name) { return fs::path(VOLT_BINARY).parent_path() / name; }

inline fs::path fixtures() { return fs::path(VOLT_TEST_FIXTURES) / "mediatools"; }

inline std::string quote(const fs::path& p) {
  std::string out = "'";
  for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

inline std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// A plain SVG of the given size with one filled rectangle.
inline std::string svgBox(int w, int h) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\"><rect x=\"1\" y=\"1\" width=\"" + std::to_string(w - 2) + "\" height=\"" +
         std::to_string(h - 2) + "\" fill=\"#3a7\"/></svg>\n";
}

// Width and height from a PNG's IHDR chunk; {0, 0} when the file is not a PNG.
inline std::pair<int, int> pngSize(const fs::path& p) {
  const std::string b = readFile(p);
  if (b.size() < 24 || b.compare(1, 3, "PNG") != 0 || b.compare(12, 4, "IHDR") != 0) return {0, 0};
  auto be = [&](std::size_t at) {
    return static_cast<int>((static_cast<std::uint8_t>(b[at]) << 24) | (static_cast<std::uint8_t>(b[at + 1]) << 16) |
                            (static_cast<std::uint8_t>(b[at + 2]) << 8) | static_cast<std::uint8_t>(b[at + 3]));
  };
  return {be(16), be(20)};
}

// A fresh scratch folder, removed again at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            ("volt-mediatools-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

struct RunResult {
  int status = -1;  // exit status, -1 when the process did not exit normally
  std::string errors;
};

// Runs `tool args` with stderr captured into the scratch folder.
inline RunResult runTool(const std::string& tool, const std::string& args, const ScratchDir& scratch) {
  const fs::path errFile = scratch / "stderr.txt";
  const std::string cmd = quote(toolPath(tool)) + " " + args + " 2>" + quote(errFile);
  const int raw = std::system(cmd.c_str());
  RunResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.errors = readFile(errFile);
  return r;
}

}  // namespace mediatools
