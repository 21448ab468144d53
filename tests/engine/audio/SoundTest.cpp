/*
 * Plays short fixture sounds through SDL_mixer on the test driver and checks what a SoundChannel
 * reports while they run, when they end and after they are stopped. The mixer finishes a sound on
 * its own, but SOUND_COMPLETE waits in the main thread queue until a test drains it, so a log
 * attached right after play() misses nothing. Several tests use that gap by waiting without
 * draining, to catch a sound that has ended but has not been announced. Where no completion may
 * come, a probe sound is played to its end first, so that a late one would have had time to
 * arrive.
 */
#include "AudioTestSupport.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using audiotest::AudioTest;
using audiotest::CompletionLog;
using audiotest::drain;
using audiotest::fixture;
using audiotest::pumpUntil;
using engine::Sound;
using engine::SoundChannel;

namespace {

// One fixture and what loading it must give. The file name is also the text looked for in the
// error message of a broken one.
struct LoadCase {
    const char* file;
    bool ok;
    double minMs, maxMs; // length range when ok
};

// Builds on AudioTest so that the device is open before each case and everything is stopped after
// it.
class SoundLoad : public AudioTest, public ::testing::WithParamInterface<LoadCase> {};

} // namespace

TEST_P(SoundLoad, GivesASoundForEveryFileAndBrokenOnesPlaySilently) {
    const LoadCase& c = GetParam();
    auto sound = Sound::load(fixture(c.file));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->ok(), c.ok) << sound->error();
    if (c.ok) {
        EXPECT_TRUE(sound->error().empty());
        EXPECT_GE(sound->lengthMs(), c.minMs);
        EXPECT_LE(sound->lengthMs(), c.maxMs);
        return;
    }
    EXPECT_NE(sound->error().find(c.file), std::string::npos) << sound->error();
    EXPECT_EQ(sound->lengthMs(), 0.0);

    // A broken sound still hands out a channel, so callers need no null check. It never gets a
    // mixer channel, hence the number -1, and the three repeats do not multiply its completion.
    auto channel = sound->play(20, 3, 0.5f);
    ASSERT_NE(channel, nullptr);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(channel->channelNumber(), -1);
    CompletionLog log;
    log.watch(channel);
    EXPECT_EQ(log.count, 0); // never from inside play()
    drain();
    EXPECT_EQ(log.count, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, SoundLoad,
                         ::testing::Values(LoadCase{"tone100.wav", true, 99, 101},
                                           LoadCase{"tone100.mp3", true, 90, 160},
                                           LoadCase{"no-such-file.wav", false, 0, 0},
                                           LoadCase{"garbage.wav", false, 0, 0},
                                           LoadCase{"garbage.mp3", false, 0, 0},
                                           LoadCase{"empty.wav", false, 0, 0}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names: "garbage.mp3" becomes "garbage_mp3". The extension stays in,
                             // which keeps it distinct from "garbage_wav".
                             std::string n = info.param.file;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(AudioTest, CompletionComesOnceOnTheMainThreadAfterTheWholeSound) {
    for (const char* file : {"tone100.wav", "tone100.mp3"}) {
        SCOPED_TRACE(file);
        auto sound = load(file);
        auto channel = sound->play();
        EXPECT_TRUE(channel->isPlaying());
        EXPECT_GE(channel->channelNumber(), 0);
        CompletionLog log;
        log.watch(channel);

        ASSERT_TRUE(pumpUntil([&] { return log.count > 0; }));
        EXPECT_FALSE(log.offMainThread);
        EXPECT_NEAR(log.playedAtCompletion, sound->lengthMs(), 0.05);
        EXPECT_NEAR(log.positionAtCompletion, sound->lengthMs(), 0.05);
        EXPECT_FALSE(channel->isPlaying());
        // The same play never reports twice.
        waitForProbe(sound);
        // The probe played the same Sound through another channel, so this also shows that its
        // completion does not reach the first channel's listener.
        EXPECT_EQ(log.count, 1);
    }
}

TEST_F(AudioTest, RepeatsPlayTheRestOfTheSoundFromTheOffsetEachTime) {
    struct Case {
        double offsetMs;
        int repeats;
    };
    auto sound = load("tone100.wav");
    const double len = sound->lengthMs();
    for (Case c : {Case{0, 0}, Case{0, 2}, Case{50, 1}, Case{25, 3}}) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offsetMs << " repeats " << c.repeats);
        auto channel = sound->play(c.offsetMs, c.repeats);
        CompletionLog log;
        log.watch(channel);
        // Read before the first drain, so the minimum includes the very start of the first pass.
        double lowest = channel->positionMs();
        ASSERT_TRUE(pumpUntil([&] {
            lowest = std::min(lowest, channel->positionMs());
            return log.count > 0;
        }));
        // Repeats come on top of the first pass, and each pass covers only what lies after the
        // offset. For a sound of 100 ms, offset 25 with 3 repeats gives 4 x 75 = 300 ms, and
        // offset 50 with 1 repeat gives 2 x 50 = 100 ms.
        const double expected = (1 + c.repeats) * (len - c.offsetMs);
        EXPECT_NEAR(log.playedAtCompletion, expected, 0.05);
        EXPECT_NEAR(lowest, c.offsetMs, 0.05); // every pass starts at the offset, never before it
        // After the last pass the position stays at the end instead of going back to the offset.
        EXPECT_NEAR(channel->positionMs(), len, 0.05);
    }
}

TEST_F(AudioTest, PositionGrowsFromTheOffsetAsTheMixerTakesAudio) {
    auto sound = load("tone300.wav");
    auto channel = sound->play(100);
    EXPECT_NEAR(channel->positionMs(), 100, 0.05);
    CompletionLog log;
    log.watch(channel);
    std::vector<double> seen;
    ASSERT_TRUE(pumpUntil([&] {
        // Readings after the completion are left out, since the position then rests at the end and
        // would make the check for movement pass by itself.
        if (log.count == 0) seen.push_back(channel->positionMs());
        return log.count > 0;
    }));
    ASSERT_FALSE(seen.empty());
    // Equal neighbours are allowed: the position advances as the mixer takes audio, and the
    // polling can look several times in between.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]);
    EXPECT_GE(seen.front(), 100);
    EXPECT_GT(seen.back(), 100); // it moved before the end
    EXPECT_NEAR(channel->positionMs(), sound->lengthMs(), 0.05);
}

TEST_F(AudioTest, AnOffsetAtOrPastTheEndCompletesAtOnce) {
    auto sound = load("tone100.wav");
    // The exact length is the boundary case and 5000 ms lies far beyond it. Four repeats of
    // nothing still make a single completion.
    for (double offset : {sound->lengthMs(), 5000.0}) {
        auto channel = sound->play(offset, 4);
        EXPECT_FALSE(channel->isPlaying());
        EXPECT_NEAR(channel->positionMs(), sound->lengthMs(), 0.05);
        CompletionLog log;
        log.watch(channel);
        drain();
        EXPECT_EQ(log.count, 1);
    }
}

TEST_F(AudioTest, StopEndsThePlayWithoutCompletion) {
    auto sound = load("tone300.wav");
    auto probe = load("tone100.wav");

    // Stopped while the mixer plays it.
    auto playing = sound->play(0, 5);
    CompletionLog playingLog;
    playingLog.watch(playing);
    // Waits until the mixer has really taken some audio, so the stop interrupts a running play
    // rather than one that has not begun.
    ASSERT_TRUE(pumpUntil([&] { return playing->positionMs() > 0; }));
    playing->stop();
    EXPECT_FALSE(playing->isPlaying());
    // The channel keeps its number after stop(), which is why the mixer can still be asked about
    // it.
    EXPECT_EQ(Mix_Playing(playing->channelNumber()), 0);
    const double stoppedAt = playing->positionMs();

    // Stopped after the mixer finished it but before the main loop heard of it.
    auto ended = probe->play();
    CompletionLog endedLog;
    endedLog.watch(ended);
    // With the queue left alone, the end is known to the channel while its completion is still
    // waiting. The stop() that follows has to cancel that waiting completion.
    ASSERT_TRUE(pumpUntil([&] { return !ended->isPlaying(); }, /*drainQueue=*/false));
    ended->stop();

    waitForProbe(probe);
    EXPECT_EQ(playingLog.count, 0);
    EXPECT_EQ(endedLog.count, 0);
    EXPECT_EQ(playing->positionMs(), stoppedAt);
}

TEST_F(AudioTest, SetVolumeChangesTheMixerChannel) {
    auto sound = load("tone300.wav");
    auto channel = sound->play(0, 10, 0.5f);
    const int n = channel->channelNumber();
    ASSERT_GE(n, 0);
    // Mixer volumes run from 0 to 128, so 0.5 becomes 64. Passing -1 only asks for the volume and
    // changes nothing.
    EXPECT_EQ(Mix_Volume(n, -1), 64);
    EXPECT_FLOAT_EQ(channel->volume(), 0.5f);

    struct Case {
        float set, stored;
        int mixer;
    };
    // Values outside 0 to 1 are clamped before they are stored: 3 is kept as 1 and reaches the
    // mixer as 128, -1 is kept as 0. NaN counts as silence.
    for (Case c : {Case{0.25f, 0.25f, 32}, Case{1.0f, 1.0f, 128}, Case{0.0f, 0.0f, 0}, Case{3.0f, 1.0f, 128},
                   Case{-1.0f, 0.0f, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f, 0}}) {
        SCOPED_TRACE(c.set);
        channel->setVolume(c.set);
        EXPECT_FLOAT_EQ(channel->volume(), c.stored);
        EXPECT_EQ(Mix_Volume(n, -1), c.mixer);
    }
}

TEST_F(AudioTest, AnOldChannelCannotTouchANewerPlayOnTheSameMixerChannel) {
    auto sound = load("tone300.wav");
    auto old = sound->play(0, 10);
    CompletionLog oldLog;
    oldLog.watch(old);
    const int n = old->channelNumber();
    old->stop();

    auto newer = sound->play(0, 0, 1.0f);
    // The rest of the test depends on this: on different mixer channels the old handle could not
    // disturb the newer play anyway.
    ASSERT_EQ(newer->channelNumber(), n) << "the freed channel should be reused first";
    CompletionLog newerLog;
    newerLog.watch(newer);

    // Both calls must have no effect, because the mixer channel now belongs to the newer play
    // although the old handle still carries the same number.
    old->stop();
    old->setVolume(0.1f);
    EXPECT_EQ(Mix_Playing(n), 1);
    EXPECT_EQ(Mix_Volume(n, -1), 128);
    EXPECT_TRUE(newer->isPlaying());
    EXPECT_FALSE(old->isPlaying());

    ASSERT_TRUE(pumpUntil([&] { return newerLog.count > 0; }));
    EXPECT_EQ(oldLog.count, 0);
}

TEST_F(AudioTest, StopAllSilencesEveryChannelWithoutCompletion) {
    auto sound = load("tone300.wav");
    auto shortSound = load("tone100.wav");
    std::vector<std::shared_ptr<SoundChannel>> channels;
    // Sized up front, one log for each channel kept below. watch() stores the address of its log
    // in the listener, so a vector that grew later would leave the listeners pointing at moved
    // entries.
    std::vector<CompletionLog> logs(5);
    // One the mixer has finished but whose completion waits in the queue, and a silent one.
    channels.push_back(shortSound->play());
    ASSERT_TRUE(pumpUntil([&] { return !channels.back()->isPlaying(); }, /*drainQueue=*/false));
    // An offset past the end: it never occupies a mixer channel, but its completion is queued like
    // the others.
    channels.push_back(shortSound->play(1000));
    for (int i = 0; i < 3; ++i) channels.push_back(sound->play(0, 2));
    for (std::size_t i = 0; i < channels.size(); ++i) logs[i].watch(channels[i]);
    sound->play(0, 50); // nobody holds this one
    // Three long plays and the one nobody holds; the finished and the silent channel do not count.
    EXPECT_EQ(Mix_Playing(-1), 4);

    Sound::stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    for (auto& c : channels) EXPECT_FALSE(c->isPlaying());

    waitForProbe(shortSound);
    for (auto& l : logs) EXPECT_EQ(l.count, 0);
}

TEST_F(AudioTest, ReleasedChannelsPlayOnAndEndHarmlessly) {
    auto sound = load("tone300.wav");
    int completions = 0;
    {
        // The only handle goes away at the closing brace while the mixer is still playing, and the
        // listener goes with it: the sound plays out, but its completion is never counted.
        auto channel = sound->play(10, 1);
        channel->addEventListener(engine::Event::SOUND_COMPLETE, [&](engine::Event&) { ++completions; });
    }
    // The sound object itself may go too: the playing view keeps the decoded buffer alive.
    sound->play(30, 2);
    sound.reset();
    EXPECT_EQ(Mix_Playing(-1), 2);
    ASSERT_TRUE(pumpUntil([] { return Mix_Playing(-1) == 0; }));
    drain();
    EXPECT_EQ(completions, 0);
}

TEST_F(AudioTest, MoreSoundsThanChannelsAllocatesChannels) {
    auto sound = load("tone300.wav");
    // The device is shared by all tests in the process and earlier ones may have made it grow, so
    // the starting number is read rather than assumed.
    const int before = engine::AudioDevice::instance().allocatedChannels();
    std::vector<std::shared_ptr<SoundChannel>> channels;
    // The repeats keep the first plays running until the last one has started; otherwise a freed
    // channel could be reused and nothing more would need allocating.
    for (int i = 0; i < before + 5; ++i) channels.push_back(sound->play(0, 2));
    EXPECT_GT(engine::AudioDevice::instance().allocatedChannels(), before);
    for (auto& c : channels) EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), before + 5);
}

TEST_F(AudioTest, ChannelsComeBackOnlyWhenNobodyHoldsThemAndTheMixerIsDone) {
    auto sound = load("tone300.wav");
    // Plays nobody holds but the mixer, more of them than the pool makes at once.
    std::vector<const SoundChannel*> playing;
    std::vector<int> numbers;
    for (int i = 0; i < 40; ++i) {
        auto c = sound->play(i % 2 ? 50.0 : 0.0, 1);
        playing.push_back(c.get());
        numbers.push_back(c->channelNumber());
    }
    // While they play, every new play gets a channel object and a mixer channel of its own.
    for (int i = 0; i < 10; ++i) {
        auto c = sound->play();
        EXPECT_EQ(std::count(playing.begin(), playing.end(), c.get()), 0) << "a playing channel was handed out again";
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), c->channelNumber()), 0);
        // Stopped at once so that these extra plays do not add to the ones the test waits for.
        c->stop();
    }
    // Once the mixer is done with them and their ends were delivered, they are handed out again,
    // fresh: nothing of the last play (listeners, position, completion) carries over.
    ASSERT_TRUE(pumpUntil([] { return Mix_Playing(-1) == 0; }));
    // The mixer being done is not enough: the ends still wait in the queue, and a channel is free
    // only after its end has been delivered.
    drain();
    auto again = sound->play(100);
    EXPECT_EQ(std::count(playing.begin(), playing.end(), again.get()), 1) << "the pool did not hand one back";
    EXPECT_TRUE(again->isPlaying());
    // The wide tolerance allows for audio the mixer may already have taken since play(). A
    // position left over from the last play would lie at the end of the sound.
    EXPECT_NEAR(again->positionMs(), 100.0, 30.0);
    CompletionLog log;
    log.watch(again);
    ASSERT_TRUE(pumpUntil([&] { return log.count > 0; }));
    EXPECT_EQ(log.count, 1);
}
