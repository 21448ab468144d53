/*
 * Drives Tween by hand with advanceTime and checks the values it writes, the callbacks it fires
 * and the state it reports. Properties reach a tween as a getter and setter pair, or as a setter
 * with both end values, so a plain struct can stand for a display object and the target may be
 * null. Time given to a tween first uses up the delay, then runs the cycles and the waits between
 * them, and what is left over carries on into the next stretch. The step sizes are chosen so that
 * the expected values can be worked out by hand.
 */
#include "engine/animation/Tween.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using engine::Transitions;
using engine::Tween;

namespace {

struct Box {
    float x = 0.0f;
    float y = 0.0f;
};

// Animates box.x (and optionally box.y) through accessors, as game code does with setters.
void animateX(Tween& t, Box& box, float to)
{
    // Both lambdas hold the box by reference, so it must outlive the tween's last advance.
    t.animate([&box] { return box.x; }, [&box](float v) { box.x = v; }, to);
}

void animateY(Tween& t, Box& box, float to)
{
    t.animate([&box] { return box.y; }, [&box](float v) { box.y = v; }, to);
}

} // namespace

TEST(Tween, ReadsStartValuesWhenTheDelayIsOverAndMovesSeveralProperties)
{
    Box box;
    Tween t(&box, 1.0);
    animateX(t, box, 100.0f);
    animateY(t, box, -10.0f);
    t.setDelay(0.5);

    t.advanceTime(0.25);
    EXPECT_EQ(box.x, 0.0f);
    EXPECT_EQ(t.currentTime(), 0.0);
    box.x = 50.0f; // moved during the delay: the tween starts from here
    // This uses up the delay exactly and leaves no time for the movement, so x still has its start
    // value.
    t.advanceTime(0.25);
    EXPECT_EQ(box.x, 50.0f);
    t.advanceTime(0.5);
    // Halfway on the linear curve: x is 50 + 0.5 * (100 - 50) = 75, and y is 0 + 0.5 * -10 = -5.
    EXPECT_FLOAT_EQ(box.x, 75.0f);
    EXPECT_FLOAT_EQ(box.y, -5.0f);
    EXPECT_DOUBLE_EQ(t.progress(), 0.5);
    EXPECT_DOUBLE_EQ(t.currentTime(), 0.5);
    EXPECT_FALSE(t.isComplete());
}

TEST(Tween, OvershootSetsTheExactEndThenUpdatesThenCompletesOnce)
{
    // 0.1 + 0.7 in floats lands next to 0.7, not on it, unless the end is set exactly.
    Box box{0.1f, 0.0f};
    Tween t(&box, 1.0, "easeInBack");
    animateX(t, box, 0.7f);
    std::vector<std::string> log;
    t.setOnStart([&] { log.push_back("start"); });
    t.setOnUpdate([&] { log.push_back("update " + std::to_string(box.x)); });
    t.setOnComplete([&] { log.push_back("complete"); });

    // One step far past the end still fires start, update and complete in that order, and the
    // update already sees the final value.
    t.advanceTime(5.0);
    EXPECT_EQ(box.x, 0.7f);
    EXPECT_TRUE(t.isComplete());
    EXPECT_DOUBLE_EQ(t.progress(), 1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update " + std::to_string(0.7f), "complete"}));

    t.advanceTime(1.0);
    EXPECT_EQ(log.size(), 3u);
}

TEST(Tween, FrameTimesThatDoNotAddUpExactlyStillEndOnTheLastFrame)
{
    Box box;
    Tween t(nullptr, 1.0);
    animateX(t, box, 10.0f);
    t.setDelay(0.3);
    // 0.1 added thirteen times is a little short of 1.3.
    for (int i = 0; i < 13; ++i)
        t.advanceTime(0.1);
    // The tiny remainder must count as finished, or the tween would need a fourteenth frame to
    // complete.
    EXPECT_TRUE(t.isComplete());
    EXPECT_EQ(box.x, 10.0f);

    Tween frames(nullptr, 1.0);
    // The getter finds the 10 left by the first tween, so this one runs from 10 to 20.
    animateX(frames, box, 20.0f);
    for (int i = 0; i < 24; ++i)
        frames.advanceTime(1.0 / 24.0);
    EXPECT_TRUE(frames.isComplete());
    EXPECT_EQ(box.x, 20.0f);
}

TEST(Tween, RepeatWithReverseAndRepeatDelayCarriesTimeAcrossCycles)
{
    Box box;
    Tween t(nullptr, 1.0);
    t.animateFromTo([&box](float v) { box.x = v; }, 0.0f, 100.0f);
    t.setRepeatCount(3).setReverse(true).setRepeatDelay(0.5);
    int repeats = 0;
    int completes = 0;
    t.setOnRepeat([&] { ++repeats; });
    t.setOnComplete([&] { ++completes; });

    // Timeline: cycle 1 forward [0,1], wait [1,1.5], cycle 2 backward [1.5,2.5], wait [2.5,3],
    // cycle 3 forward [3,4].
    t.advanceTime(1.25); // through the end of cycle 1 into the wait
    EXPECT_EQ(box.x, 100.0f);
    EXPECT_EQ(repeats, 1);
    // The time goes from 1.25 to 1.75: the first 0.25 ends the wait and the rest moves x back from
    // 100 to 75.
    t.advanceTime(0.5); // 0.25 into the backward cycle
    EXPECT_FLOAT_EQ(box.x, 75.0f);
    t.advanceTime(1.5); // through cycle 2 and its wait, 0.25 into cycle 3
    EXPECT_EQ(repeats, 2);
    EXPECT_NEAR(box.x, 25.0f, 1e-3f);
    // The count goes down as cycles finish: 3 were set, two are done, and the one now running is
    // left.
    EXPECT_EQ(t.repeatCount(), 1);
    t.advanceTime(10.0);
    // The third cycle runs forward, so x ends at 100; an even number of cycles would end at 0 with
    // reverse on.
    EXPECT_EQ(box.x, 100.0f);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(completes, 1);
}

TEST(Tween, RepeatsForeverAndSeveralCyclesFitInOneAdvance)
{
    Box box;
    Tween t(nullptr, 0.5);
    t.animateFromTo([&box](float v) { box.x = v; }, 0.0f, 10.0f);
    // A count of 0 means repeat without end.
    t.setRepeatCount(0);
    int repeats = 0;
    t.setOnRepeat([&] { ++repeats; });
    t.advanceTime(2.6); // five cycles done, 0.1 into the sixth
    EXPECT_EQ(repeats, 5);
    // Without reverse each cycle starts again from 0, so 0.1 of a 0.5 cycle gives 0.2 * 10 = 2.
    EXPECT_NEAR(box.x, 2.0f, 1e-4f);
    EXPECT_FALSE(t.isComplete());

    // A forever tween of no length may not spin within one advance.
    Tween zero(nullptr, 0.0);
    zero.setRepeatCount(0);
    int zeroRepeats = 0;
    zero.setOnRepeat([&] { ++zeroRepeats; });
    zero.advanceTime(1.0);
    zero.advanceTime(1.0);
    // One repeat for each advance, however much time it brings.
    EXPECT_EQ(zeroRepeats, 2);
}

TEST(Tween, RoundsToIntegersAndIgnoresBadTimes)
{
    Box box;
    Tween t(nullptr, 1.0);
    t.animateFromTo([&box](float v) { box.x = v; }, 0.0f, 10.0f).setRoundToInt(true);
    t.advanceTime(0.26);
    // 0.26 of the way to 10 is 2.6, which rounds to 3; cutting off the fraction would give 2.
    EXPECT_EQ(box.x, 3.0f);
    t.advanceTime(-5.0);
    t.advanceTime(std::numeric_limits<double>::quiet_NaN());
    // Infinity is ignored like the other two; taken as real time it would finish the tween.
    t.advanceTime(std::numeric_limits<double>::infinity());
    EXPECT_EQ(box.x, 3.0f);
    EXPECT_FALSE(t.isComplete());

    // Negative and NaN durations and delays count as zero.
    Tween bad(nullptr, -1.0);
    bad.setDelay(std::numeric_limits<double>::quiet_NaN());
    bad.animateFromTo([&box](float v) { box.y = v; }, 0.0f, 4.0f);
    bad.advanceTime(0.01);
    EXPECT_TRUE(bad.isComplete());
    EXPECT_EQ(box.y, 4.0f);
}

TEST(Tween, UnknownTransitionNameFallsBackToLinear)
{
    Box box;
    Tween t(nullptr, 1.0, "noSuchCurve");
    EXPECT_FALSE(t.transitionFound());
    animateX(t, box, 10.0f);
    // The failed call leaves the linear fallback working, so half the time gives half the
    // distance.
    EXPECT_FALSE(t.setTransition("stillNoSuchCurve"));
    t.advanceTime(0.5);
    EXPECT_FLOAT_EQ(box.x, 5.0f);

    // An empty curve object also falls back to linear: a quarter of 10 is 2.5.
    Tween empty(nullptr, 1.0, engine::Transition{});
    animateY(empty, box, 10.0f);
    empty.advanceTime(0.25);
    EXPECT_FLOAT_EQ(box.y, 2.5f);
}

TEST(Tween, GuardExpiringStopsTheTweenSilently)
{
    auto owner = std::make_shared<Box>();
    std::weak_ptr<Box> weak = owner;
    int setterCalls = 0;
    int callbacks = 0;
    auto next = std::make_shared<Tween>(nullptr, 1.0);
    Tween t(owner.get(), 1.0);
    t.animate([weak] { return weak.lock() ? weak.lock()->x : 0.0f; },
              [weak, &setterCalls](float v) {
                  // Counted before the pointer is checked, so a call made after the owner is gone
                  // would still show up.
                  ++setterCalls;
                  if (auto b = weak.lock())
                      b->x = v;
              },
              10.0f);
    t.setGuard(weak).setNextTween(next);
    t.setOnUpdate([&] { ++callbacks; }).setOnComplete([&] { ++callbacks; });

    t.advanceTime(0.5);
    EXPECT_EQ(setterCalls, 1);
    // This was the only shared pointer to the box, so the guard expires here, in the middle of the
    // run.
    owner.reset();
    t.advanceTime(1.0);
    EXPECT_EQ(setterCalls, 1);
    // The one callback is the update from the first advance; an expired guard marks the tween
    // complete without calling onComplete.
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(t.isComplete());
    EXPECT_EQ(t.follower(), nullptr); // the chain does not go on either
}

TEST(Tween, ResetFromInsideOnCompleteReusesTheTween)
{
    Box box;
    Tween t(&box, 1.0);
    animateX(t, box, 10.0f);
    int firstCompletes = 0;
    t.setOnComplete([&] {
        ++firstCompletes;
        // The reset also drops the onComplete handler that is running at this moment, which is why
        // the count is still 1 after the second run ends.
        t.reset(&box, 2.0, "easeIn");
        animateX(t, box, 0.0f);
    });
    t.advanceTime(1.5); // the 0.5 left over belongs to the old run and is dropped
    EXPECT_EQ(firstCompletes, 1);
    EXPECT_EQ(box.x, 10.0f);
    EXPECT_FALSE(t.isComplete());
    EXPECT_EQ(t.totalTime(), 2.0);
    t.advanceTime(1.0);
    // Halfway through the 2 seconds easeIn gives 0.125, so x has moved 1.25 of the 10 back towards
    // 0.
    EXPECT_FLOAT_EQ(box.x, 10.0f - 10.0f * 0.125f);
    t.advanceTime(1.0);
    EXPECT_EQ(box.x, 0.0f);
    EXPECT_TRUE(t.isComplete());
    EXPECT_EQ(firstCompletes, 1);
}

TEST(Tween, CallbacksMayReplaceOrClearThemselvesWhileRunning)
{
    Box box;
    Tween t(nullptr, 1.0);
    animateX(t, box, 10.0f);
    std::vector<std::string> log;
    t.setOnUpdate([&] {
        log.push_back("first");
        // The replacement takes over from the next update; the call in progress is not run again.
        t.setOnUpdate([&] { log.push_back("second"); });
    });
    t.setOnRepeat([&] {
        log.push_back("repeat");
        t.setOnRepeat(nullptr);
    });
    t.setOnStart([&] { log.push_back("start"); }); // set up front, runs once and stays set
    t.setRepeatCount(3);
    t.advanceTime(0.5);
    t.advanceTime(0.5);
    t.advanceTime(1.0);
    // The last advance ends cycle 2 of 3: it updates, but the repeat handler has cleared itself,
    // and neither start nor complete is due.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "first", "second", "repeat", "second"}));
}
