/*
 * Exercises closing the shared audio device and reopening it on another SDL driver, and what that
 * does to sounds and channels that already exist. The driver is chosen through environment
 * variables, so they must be set before open(). Completions travel through the main-thread queue
 * and reach a listener when a test drains it. One test records the mixer's output to a file and
 * looks for the tone in the samples.
 */
#include "AudioTestSupport.h"

#include <cstdio>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <vector>

using audiotest::CompletionLog;
using audiotest::drain;
using audiotest::fixture;
using audiotest::pumpUntil;
using engine::AudioDevice;
using engine::Sound;

namespace {

// Reopens the device on another SDL audio driver for one test, and back on the dummy driver after.
class OtherDriver : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment; the other calls pass 1 to
        // replace it.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(AudioDevice::instance().open()) << AudioDevice::instance().error();
    }
    void reopenWith(const char* driver) {
        AudioDevice::instance().close();
        setenv("SDL_AUDIODRIVER", driver, 1);
        // The result is not asserted here because one test expects this open to fail; callers
        // check isOpen() themselves.
        AudioDevice::instance().open();
    }
    // Leaves the device closed with the dummy driver selected; the next SetUp opens it. Draining
    // last keeps queued completions from running in a later test.
    void TearDown() override {
        AudioDevice::instance().close();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
        drain();
    }
};

} // namespace

TEST_F(OtherDriver, ADeviceThatCannotOpenGivesSilentSoundsAndAMessage) {
    reopenWith("no-such-audio-driver");
    AudioDevice& device = AudioDevice::instance();
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(device.error().empty());
    EXPECT_FALSE(device.ensureOpen()); // does not try again by itself

    auto sound = Sound::load(fixture("tone100.wav"));
    EXPECT_FALSE(sound->ok());
    EXPECT_NE(sound->error().find(device.error()), std::string::npos) << sound->error();
    auto channel = sound->play(0, 50);
    EXPECT_FALSE(channel->isPlaying());
    CompletionLog log;
    // The listener can be added after play() because the completion waits in the queue until
    // drain().
    log.watch(channel);
    channel->setVolume(0.3f);
    EXPECT_FLOAT_EQ(channel->volume(), 0.3f);
    drain();
    EXPECT_EQ(log.count, 1);

    // stopAll() holds for silent channels too.
    auto stopped = sound->play();
    CompletionLog stoppedLog;
    stoppedLog.watch(stopped);
    Sound::stopAll();
    drain();
    // The completion was pending when stopAll() ran, so a count of 0 means it was cancelled.
    EXPECT_EQ(stoppedLog.count, 0);

    // An explicit open() tries again.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(device.open()) << device.error();
    EXPECT_TRUE(device.error().empty());
}

TEST_F(OtherDriver, SoundsLoadedBeforeAReopenStillPlay) {
    auto sound = Sound::load(fixture("tone100.wav"));
    ASSERT_TRUE(sound->ok()) << sound->error();
    reopenWith("dummy");
    ASSERT_TRUE(AudioDevice::instance().isOpen());
    auto channel = sound->play();
    EXPECT_TRUE(channel->isPlaying());
    CompletionLog log;
    log.watch(channel);
    // Reaching completion shows that the reopened mixer really consumed audio decoded before the
    // reopen.
    ASSERT_TRUE(pumpUntil([&] { return log.count > 0; }));
}

TEST_F(OtherDriver, ClosingStopsPlaysWithoutCompletion) {
    auto sound = Sound::load(fixture("tone300.wav"));
    // Five repeats make six passes, long enough for the sound to be playing still when the device
    // closes.
    auto channel = sound->play(0, 5);
    CompletionLog log;
    log.watch(channel);
    AudioDevice::instance().close();
    drain();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(log.count, 0);
    channel->stop(); // and the old channel is harmless afterwards
    channel->setVolume(0.5f);
}

TEST_F(OtherDriver, TheDiskDriverRecordsTheMixedSound) {
    std::string out = ::testing::TempDir() + "audio-disk-output-" + std::to_string(getpid()) + ".raw";
    // Bytes left from an earlier run would otherwise satisfy the checks below.
    std::remove(out.c_str());
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    reopenWith("disk");
    ASSERT_TRUE(AudioDevice::instance().isOpen()) << AudioDevice::instance().error();

    auto sound = Sound::load(fixture("tone100.wav"));
    ASSERT_TRUE(sound->ok()) << sound->error();
    auto channel = sound->play();
    CompletionLog log;
    log.watch(channel);
    ASSERT_TRUE(pumpUntil([&] { return log.count > 0; }));
    AudioDevice::instance().close(); // flushes and closes the file

    std::ifstream in(out, std::ios::binary);
    // The extra parentheses around the first argument stop this from being parsed as a function
    // declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    std::size_t loud = 0;
    // Samples are read as little-endian 16-bit pairs; the i + 1 bound skips an odd last byte.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Going through unsigned char prevents sign extension of the low byte, which would
        // overwrite the high one. For example, bytes B8 0B give 0x0BB8 = 3000, which just misses
        // the strict limit below.
        auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                (static_cast<unsigned char>(bytes[i + 1]) << 8));
        if (sample > 3000 || sample < -3000) ++loud;
    }
    EXPECT_GT(loud, 1000u) << "the tone should be in the recorded output";
    std::remove(out.c_str());
}
