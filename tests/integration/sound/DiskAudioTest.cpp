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

// A window (on SDL's display-less driver) leaves at once after its first menu frame, without
// closing its devices one by one; what it keeps is on disk all the same: the event log, the save,
// the window's size, and the recording of the streamed menu music, whose driver is closed first.
TEST(DiskAudio, AWindowLeavesAtOnceWithEverythingOnDisk) {
    HeadlessRun r("quick-exit");
    const auto d = r.dir();
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=0 SDL_DISKAUDIOFILE='" +
                            (d / "audio.raw").string() + "' '" + VOLT_BINARY + "' --media '" + VOLT_MEDIA_BUILD_DIR +
                            "' --data-dir '" + (d / "data").string() + "' --events '" + (d / "events.jsonl").string() +
                            "' --size 800x600 --exit-at-menu > '" + (d / "out.txt").string() + "' 2>&1";
    const int raw = std::system(cmd.c_str());
    std::ifstream outFile(d / "out.txt");
    const std::string out((std::istreambuf_iterator<char>(outFile)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << out;
    EXPECT_NE(out.find("first menu frame"), std::string::npos) << out;

    std::ifstream events(d / "events.jsonl");
    const std::string log((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("\"name\":\"menu\",\"state\":\"shown\""), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(d / "data" / "volt.dat"));
    std::ifstream cfg(d / "data" / "window.cfg");
    const std::string size((std::istreambuf_iterator<char>(cfg)), std::istreambuf_iterator<char>());
    EXPECT_NE(size.find("width = 800"), std::string::npos) << size;

    std::ifstream in(d / "audio.raw", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        peak = std::max(peak, std::abs(int(std::int16_t(std::uint8_t(bytes[i]) | (std::uint8_t(bytes[i + 1]) << 8)))));
    EXPECT_GT(peak, 1000) << "silence in " << bytes.size() << " bytes";
}
