// Streamed music: the same channel contract as a decoded sound (completion once on the main thread,
// stop and stopAll without completion, volume, position), one music at a time.
#include "AudioTestSupport.h"
#include "engine/audio/Music.h"

#include <SDL_mixer.h>

using audiotest::AudioTest;
using audiotest::CompletionLog;
using audiotest::drain;
using audiotest::fixture;
using audiotest::pumpUntil;
using engine::Music;

namespace {

std::shared_ptr<Music> loadMusic(const std::string& name) {
    auto m = Music::load(fixture(name));
    EXPECT_TRUE(m->ok()) << m->error();
    return m;
}

} // namespace

TEST_F(AudioTest, MusicLoadsItsLengthAndABrokenOnePlaysSilently) {
    auto music = loadMusic("tone100.mp3");
    EXPECT_GE(music->lengthMs(), 90);
    EXPECT_LE(music->lengthMs(), 160);
    for (const char* bad : {"no-such-file.mp3", "garbage.mp3", "empty.wav"}) {
        SCOPED_TRACE(bad);
        auto m = Music::load(fixture(bad));
        EXPECT_FALSE(m->ok());
        EXPECT_NE(m->error().find(bad), std::string::npos) << m->error();
        auto channel = m->play(20, 3, 0.5f);
        ASSERT_NE(channel, nullptr);
        EXPECT_FALSE(channel->isPlaying());
        CompletionLog log;
        log.watch(channel);
        EXPECT_EQ(log.count, 0); // never from inside play()
        drain();
        EXPECT_EQ(log.count, 1);
    }
    // An offset at or past the end plays nothing and completes at once.
    auto past = music->play(music->lengthMs() + 5);
    EXPECT_FALSE(past->isPlaying());
    CompletionLog log;
    log.watch(past);
    drain();
    EXPECT_EQ(log.count, 1);
    EXPECT_EQ(past->positionMs(), music->lengthMs());
}

TEST_F(AudioTest, MusicCompletesOnceOnTheMainThreadAfterItsPasses) {
    auto music = loadMusic("tone100.mp3");
    for (int repeats : {0, 2}) {
        SCOPED_TRACE(repeats);
        auto channel = music->play(0, repeats);
        EXPECT_TRUE(channel->isPlaying());
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        CompletionLog log;
        log.watch(channel);
        double highest = 0;
        ASSERT_TRUE(pumpUntil([&] {
            highest = std::max(highest, channel->positionMs());
            return log.count > 0;
        }));
        EXPECT_FALSE(log.offMainThread);
        EXPECT_FALSE(channel->isPlaying());
        EXPECT_GT(highest, 0);
        EXPECT_LE(highest, music->lengthMs());
        EXPECT_EQ(log.positionAtCompletion, music->lengthMs()) << "after the last pass it stays at the end";
        drain();
        EXPECT_EQ(log.count, 1);
    }
}

TEST_F(AudioTest, MusicStopsWithoutCompletionAndAnotherMusicReplacesIt) {
    auto music = loadMusic("tone100.mp3");
    // From an offset, the position starts there.
    auto first = music->play(40, 50, 0.25f);
    EXPECT_GE(first->positionMs(), 40);
    EXPECT_EQ(Mix_VolumeMusic(-1), engine::AudioDevice::mixVolume(0.25f));
    first->setVolume(1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    CompletionLog firstLog;
    firstLog.watch(first);

    // A second music ends the first as stop() would: no completion for it.
    auto second = music->play(0, 50);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    const double firstAt = first->positionMs();
    EXPECT_GE(firstAt, 40);
    first->setVolume(0.5f); // an old channel leaves the music playing now alone
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    first->stop();
    EXPECT_TRUE(second->isPlaying());

    CompletionLog secondLog;
    secondLog.watch(second);
    ASSERT_TRUE(pumpUntil([&] { return second->positionMs() > 0; }));
    second->stop();
    EXPECT_FALSE(second->isPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    const double stoppedAt = second->positionMs();
    SDL_Delay(30);
    drain();
    EXPECT_EQ(second->positionMs(), stoppedAt) << "stays where it was stopped";
    EXPECT_EQ(first->positionMs(), firstAt);
    EXPECT_EQ(firstLog.count, 0);
    EXPECT_EQ(secondLog.count, 0);

    // stopAll() stops the music too.
    auto third = music->play();
    CompletionLog thirdLog;
    thirdLog.watch(third);
    engine::Sound::stopAll();
    EXPECT_FALSE(third->isPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    SDL_Delay(200);
    drain();
    EXPECT_EQ(thirdLog.count, 0);
}
