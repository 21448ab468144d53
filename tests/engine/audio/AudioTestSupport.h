#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "engine/platform/MainThreadQueue.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace audiotest {

inline std::string fixture(const std::string& name) {
    return std::string(VOLT_TEST_FIXTURES) + "/audio/" + name;
}

inline std::size_t drain() { return engine::MainThreadQueue::instance().drain(); }

// The dummy driver mixes in real time, so waiting for the mixer means sleeping a little while the
// main loop's queue is drained. Bounded at about 20 s, far beyond what a loaded machine with the
// sanitizer needs (it returns as soon as `done` holds); the caller asserts on the result, not on time.
template <class Done>
bool pumpUntil(Done done, bool drainQueue = true) {
    for (int i = 0; i < 4000; ++i) {
        if (drainQueue) drain();
        if (done()) return true;
        SDL_Delay(5);
    }
    if (drainQueue) drain();
    return done();
}

// Counts SOUND_COMPLETE on a channel and notes whether it came on the thread that runs the test.
struct CompletionLog {
    int count = 0;
    bool offMainThread = false;
    double playedAtCompletion = -1;
    double positionAtCompletion = -1;

    void watch(const std::shared_ptr<engine::SoundChannel>& channel) {
        SDL_threadID mainThread = SDL_ThreadID();
        std::weak_ptr<engine::SoundChannel> weak = channel;
        channel->addEventListener(engine::Event::SOUND_COMPLETE, [this, mainThread, weak](engine::Event&) {
            ++count;
            if (SDL_ThreadID() != mainThread) offMainThread = true;
            if (auto c = weak.lock()) {
                playedAtCompletion = c->playedMs();
                positionAtCompletion = c->positionMs();
            }
        });
    }
};

// Every test starts with an open device on the dummy driver and leaves nothing playing behind.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(engine::AudioDevice::instance().open()) << engine::AudioDevice::instance().error();
        drain();
    }
    void TearDown() override {
        engine::Sound::stopAll();
        drain();
    }

    static std::shared_ptr<engine::Sound> load(const std::string& name) {
        auto s = engine::Sound::load(fixture(name));
        EXPECT_TRUE(s->ok()) << s->error();
        return s;
    }

    // Plays a short probe and waits for its end: any other sound started no later and no longer than
    // the probe has been fully mixed by then.
    static void waitForProbe(const std::shared_ptr<engine::Sound>& probe) {
        auto ch = probe->play();
        CompletionLog log;
        log.watch(ch);
        ASSERT_TRUE(pumpUntil([&] { return log.count > 0; })) << "probe never completed";
    }
};

} // namespace audiotest
