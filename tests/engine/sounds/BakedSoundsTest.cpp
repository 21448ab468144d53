// Checks the baked sound files against media-src/sounds/list.txt: every listed sound exists in
// the baked media folder, decodes through SDL_mixer, is clearly audible and has the length its
// kind calls for, and every looping sound starts and ends at the same quiet level so that its
// repeats join without a click.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SoundEntry {
  std::string name;
  std::string kind;  // music, jingle, loop or effect
};

// Keeps test listings readable (the name instead of the bytes of the struct).
void PrintTo(const SoundEntry& e, std::ostream* os) { *os << e.name << " (" << e.kind << ")"; }

std::filesystem::path listPath() {
  return std::filesystem::path(VOLT_TEST_FIXTURES) / ".." / ".." / "media-src" / "sounds" / "list.txt";
}

std::vector<SoundEntry> readList() {
  std::vector<SoundEntry> entries;
  std::ifstream in(listPath());
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    SoundEntry e;
    fields >> e.name >> e.kind;
    if (!e.name.empty()) entries.push_back(e);
  }
  return entries;
}

std::vector<SoundEntry> entriesOfKinds(std::initializer_list<const char*> kinds) {
  std::vector<SoundEntry> out;
  for (const auto& e : readList())
    for (const char* k : kinds)
      if (e.kind == k) out.push_back(e);
  return out;
}

// Opens SDL's audio (the dummy driver when none is chosen) once for the whole run.
class MixerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }
};
[[maybe_unused]] auto* const mixerEnvironment = ::testing::AddGlobalTestEnvironment(new MixerEnvironment);

struct Decoded {
  std::vector<float> mono;  // -1..1
  int rate = 0;
  std::string error;
  double seconds() const { return rate > 0 ? double(mono.size()) / rate : 0.0; }
};

// Decodes a file the way the game does (Mix_LoadWAV) and folds it to mono floats.
Decoded decode(const std::filesystem::path& file) {
  Decoded d;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) == 0) {
    d.error = "audio device not open";
    return d;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (chunk == nullptr) {
    d.error = Mix_GetError();
    return d;
  }
  d.rate = freq;
  const size_t bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  const size_t frames = chunk->alen / (bytesPerSample * channels);
  d.mono.resize(frames);
  for (size_t f = 0; f < frames; ++f) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) {
      const Uint8* p = chunk->abuf + (f * channels + c) * bytesPerSample;
      if (format == AUDIO_S16SYS) {
        int16_t s;
        std::memcpy(&s, p, sizeof s);
        sum += s / 32768.0f;
      } else if (format == AUDIO_F32SYS) {
        float s;
        std::memcpy(&s, p, sizeof s);
        sum += s;
      } else {
        d.error = "unexpected device format";
      }
    }
    d.mono[f] = sum / channels;
  }
  Mix_FreeChunk(chunk);
  return d;
}

float peakOf(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

float rmsOf(const float* s, size_t n) {
  if (n == 0) return 0;
  double acc = 0;
  for (size_t i = 0; i < n; ++i) acc += double(s[i]) * s[i];
  return float(std::sqrt(acc / n));
}

std::string paramName(const ::testing::TestParamInfo<SoundEntry>& info) { return info.param.name; }

std::filesystem::path bakedFile(const SoundEntry& e) {
  return std::filesystem::path(VOLT_MEDIA_BUILD_DIR) / "sounds" / (e.name + ".mp3");
}

TEST(SoundList, NamesEachShippedSoundOnceWithAKnownKind) {
  const auto entries = readList();
  ASSERT_EQ(entries.size(), 87u) << "read from " << listPath();
  std::set<std::string> names;
  const std::set<std::string> kinds{"music", "jingle", "loop", "effect"};
  for (const auto& e : entries) {
    EXPECT_TRUE(names.insert(e.name).second) << "listed twice: " << e.name;
    EXPECT_TRUE(kinds.count(e.kind)) << e.name << " has kind '" << e.kind << "'";
  }
}

class BakedSound : public ::testing::TestWithParam<SoundEntry> {};

TEST_P(BakedSound, DecodesIsAudibleAndHasTheLengthOfItsKind) {
  const SoundEntry& e = GetParam();
  const auto file = bakedFile(e);
  ASSERT_TRUE(std::filesystem::exists(file)) << file << " missing: build the media_sounds target";
  const Decoded d = decode(file);
  ASSERT_TRUE(d.error.empty()) << file << ": " << d.error;
  ASSERT_FALSE(d.mono.empty()) << file;

  // Normalised to about -1 dBFS: far from silent, not clipping.
  const float peak = peakOf(d.mono);
  EXPECT_GT(peak, 0.5f) << e.name;
  EXPECT_LT(peak, 0.999f) << e.name;
  EXPECT_GT(rmsOf(d.mono.data(), d.mono.size()), 0.02f) << e.name << " is almost silent";

  const double s = d.seconds();
  if (e.kind == "music") {
    EXPECT_GE(s, 15.0) << e.name;
    EXPECT_LE(s, 30.5) << e.name;
  } else if (e.kind == "jingle") {
    EXPECT_GE(s, 2.0) << e.name;
    EXPECT_LE(s, 4.0) << e.name;
  } else {
    EXPECT_GT(s, 0.03) << e.name;
    EXPECT_LE(s, 3.0) << e.name;
  }
}

INSTANTIATE_TEST_SUITE_P(All, BakedSound, ::testing::ValuesIn(readList()), paramName);

// A repeated sound jumps in level where its end meets its start unless both ends are at the same
// level. Measured on the decoded file as played, silence the decoder adds at either end included.
class LoopingSound : public ::testing::TestWithParam<SoundEntry> {};

TEST_P(LoopingSound, EndsAtTheLevelItStartsAt) {
  const SoundEntry& e = GetParam();
  const auto file = bakedFile(e);
  ASSERT_TRUE(std::filesystem::exists(file)) << file << " missing: build the media_sounds target";
  const Decoded d = decode(file);
  ASSERT_TRUE(d.error.empty()) << file << ": " << d.error;

  const size_t window = size_t(d.rate) * 3 / 1000;  // 3 ms
  ASSERT_GT(d.mono.size(), 2 * window) << e.name;

  const float head = rmsOf(d.mono.data(), window);
  const float tail = rmsOf(d.mono.data() + d.mono.size() - window, window);
  const float body = rmsOf(d.mono.data(), d.mono.size());
  EXPECT_LT(std::fabs(head - tail), 0.25f * body) << e.name << ": first 3 ms at " << head << ", last 3 ms at "
                                                  << tail << " (whole sound " << body << ")";
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopingSound, ::testing::ValuesIn(entriesOfKinds({"music", "loop"})), paramName);

}  // namespace
