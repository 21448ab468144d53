#include "../HeadlessRun.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

// A headless launch with SDL's disk audio driver: the file it writes must hold real sound (the
// menu music, the kick, the music of the stage), not silence.
TEST(DiskAudio, ALaunchProducesSound) {
    HeadlessRun r("disk-audio");
    std::filesystem::path out = r.dir() / "audio.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1); // the runner keeps a driver that is set
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    auto c = r.run("wait launch_start\nframes 5\ndown\nframes 10\nup\nframes 3\ndown\nframes 16\nup\n"
                       "wait launch_end\nframes 24\n",
                       "--start clasico --empty-field --seed 3");
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    ASSERT_EQ(c.status, 0) << c.salida;
    ASSERT_EQ(c.de("kick").size(), 1u);

    std::ifstream in(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 4096u) << "the disk driver wrote almost nothing";
    // The mixer's output is 16-bit signed samples; find how loud it got.
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        auto sample = std::int16_t(std::uint8_t(bytes[i]) | (std::uint8_t(bytes[i + 1]) << 8));
        peak = std::max(peak, std::abs(int(sample)));
    }
    EXPECT_GT(peak, 1000) << "silence in " << bytes.size() << " bytes; the run said: " << c.salida;
}
