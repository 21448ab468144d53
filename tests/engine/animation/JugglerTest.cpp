/*
 * Checks how Juggler advances tweens, delayed calls and other jugglers, above all when a callback
 * changes the juggler in the middle of an advance. The tests step the clock by hand with
 * advanceTime and compare a Box's x with the value a linear tween must have, such as 5 halfway
 * from 0 to 10. Each test builds its own jugglers and boxes, so their order does not matter.
 */
#include "engine/animation/Juggler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Animatable;
using engine::DelayedCall;
using engine::Juggler;
using engine::Tween;

namespace {

struct Box {
    float x = 0.0f;
};

// The box's address becomes the tween's target, which is what removeTweens matches. The lambdas
// refer to the box, so it has to outlive the advances.
std::shared_ptr<Tween> moveX(Juggler& j, Box& box, double duration, float to)
{
    auto t = j.tween(&box, duration);
    t->animate([&box] { return box.x; }, [&box](float v) { box.x = v; }, to);
    return t;
}

} // namespace

TEST(Juggler, FinishedObjectsLeaveAndAdvancesAddUp)
{
    Juggler j;
    Box a, b;
    auto ta = moveX(j, a, 1.0, 10.0f);
    auto tb = moveX(j, b, 2.0, 10.0f);
    EXPECT_EQ(j.size(), 2u);
    EXPECT_TRUE(j.contains(ta));
    EXPECT_FALSE(j.add(ta)); // already there
    EXPECT_FALSE(j.add(nullptr));

    j.advanceTime(1.0);
    EXPECT_EQ(a.x, 10.0f);
    EXPECT_FALSE(j.contains(ta));
    EXPECT_TRUE(j.contains(tb));
    // Runs past the end of tb: x stops at 10, yet the elapsed time counts the full 1.0 + 1.5.
    j.advanceTime(1.5);
    EXPECT_EQ(b.x, 10.0f);
    EXPECT_TRUE(j.empty());
    EXPECT_DOUBLE_EQ(j.elapsedTime(), 2.5);
}

TEST(Juggler, TweenRemovedFromItsOwnCallbacksStopsThere)
{
    Juggler j;
    Box box;
    // From onUpdate in the middle: no further updates, no completion.
    auto t = moveX(j, box, 1.0, 10.0f);
    int updates = 0, completes = 0;
    t->setOnUpdate([&] {
        ++updates;
        j.remove(t);
    });
    t->setOnComplete([&] { ++completes; });
    j.advanceTime(0.5);
    // The tween is already gone, so this step leaves x at the 5 reached halfway.
    j.advanceTime(1.0);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_FLOAT_EQ(box.x, 5.0f);
    EXPECT_TRUE(j.empty());

    // From onUpdate on the final step: removed before completing, so the chain does not start.
    auto last = moveX(j, box, 1.0, 0.0f);
    // Not in the juggler yet; removing by target during the last step must also keep it from being
    // added.
    auto next = std::make_shared<Tween>(&box, 1.0);
    last->setNextTween(next).setOnUpdate([&] { j.removeTweens(&box); }).setOnComplete([&] { ++completes; });
    j.advanceTime(2.0);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(j.contains(next));

    // From onComplete: completes normally and the juggler stays consistent.
    auto done = moveX(j, box, 1.0, 3.0f);
    done->setOnComplete([&] {
        ++completes;
        // The tween is still listed while its onComplete runs, so the first remove finds it and
        // the second does not.
        EXPECT_TRUE(j.remove(done));
        EXPECT_FALSE(j.remove(done));
    });
    j.advanceTime(1.0);
    // The count was still 0 after the two earlier parts, so this is the first completion.
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(box.x, 3.0f);
    EXPECT_TRUE(j.empty());
}

TEST(Juggler, TweenRemovedByItsOwnSetterCanBeAddedAgain)
{
    Juggler j;
    Box box;
    auto t = j.tween(&box, 1.0);
    bool removeNow = true;
    t->animate([&box] { return box.x; },
               [&](float v) {
                   // x gets its 2.5 before the removal, inside the very step that is being carried
                   // out.
                   box.x = v;
                   if (removeNow)
                       j.remove(t);
               },
               10.0f);
    j.advanceTime(0.25);
    EXPECT_FALSE(j.contains(t));
    removeNow = false;
    EXPECT_TRUE(j.add(t));
    // The tween kept the 0.25 it had run, so 0.75 more completes it.
    j.advanceTime(0.75);
    EXPECT_EQ(box.x, 10.0f);
    EXPECT_TRUE(t->isComplete());
}

TEST(Juggler, CallbacksMayRemoveOthersPurgeOrAddDuringAnAdvance)
{
    Juggler j;
    Box a, b, c;
    auto ta = moveX(j, a, 1.0, 10.0f);
    auto tb = moveX(j, b, 1.0, 10.0f);
    // ta was added first and so runs first, taking tb out before tb is reached.
    ta->setOnUpdate([&] { j.remove(tb); });
    j.advanceTime(0.5);
    EXPECT_FLOAT_EQ(a.x, 5.0f);
    EXPECT_EQ(b.x, 0.0f); // removed before its turn
    EXPECT_FALSE(j.contains(tb));

    // An object added during an advance starts with the next advance.
    std::shared_ptr<Tween> tc;
    ta->setOnUpdate([&] {
        // onUpdate runs again in the next advance; without this check a second tween on c would
        // start.
        if (!tc)
            tc = moveX(j, c, 1.0, 10.0f);
    });
    j.advanceTime(0.25);
    ASSERT_TRUE(tc);
    EXPECT_EQ(c.x, 0.0f);
    // ta ends here, while tc has run only these 0.25: 2.5, not the 5 it would have had if it had
    // moved in the advance that added it.
    j.advanceTime(0.25);
    EXPECT_FLOAT_EQ(c.x, 2.5f);

    // Purge from inside a callback: the rest of the advance touches nothing.
    Juggler k;
    Box d, e;
    auto trigger = moveX(k, d, 1.0, 10.0f);
    moveX(k, e, 1.0, 10.0f);
    int calls = 0;
    trigger->setOnUpdate([&] {
        ++calls;
        k.purge();
        // Even with no delay the call waits for the next advance, so calls is 1 after the first
        // step and 2 after the second.
        k.delayCall([&] { ++calls; }, 0.0);
    });
    k.advanceTime(0.1);
    EXPECT_EQ(calls, 1);
    // The setter runs before onUpdate, so d has moved one step when the purge comes.
    EXPECT_FLOAT_EQ(d.x, 1.0f);
    EXPECT_EQ(e.x, 0.0f);
    EXPECT_EQ(k.size(), 1u); // the delayed call added after the purge
    k.advanceTime(0.1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(d.x, 1.0f);
    EXPECT_TRUE(k.empty());
}

TEST(Juggler, NextTweenIsAddedWhenTheFirstCompletes)
{
    Juggler j;
    Box box;
    auto first = moveX(j, box, 1.0, 10.0f);
    // Made without the juggler, so that completing the first tween is the only thing that can add
    // it.
    auto second = std::make_shared<Tween>(&box, 1.0);
    second->animate([&box] { return box.x; }, [&box](float v) { box.x = v; }, 0.0f);
    first->setNextTween(second);

    // The 0.5 left over is not handed on; otherwise x would already be back at 5.
    j.advanceTime(1.5); // the chained tween starts with the next advance, from where the first ended
    EXPECT_EQ(box.x, 10.0f);
    EXPECT_TRUE(j.contains(second));
    j.advanceTime(0.5);
    EXPECT_FLOAT_EQ(box.x, 5.0f);
}

TEST(Juggler, RemoveTweensByTargetLeavesOtherTargetsAndDelayedCalls)
{
    Juggler j;
    Box a, b;
    moveX(j, a, 1.0, 10.0f);
    // Animates nothing but has the same target, so it must go together with the first tween.
    auto ta2 = j.tween(&a, 1.0);
    moveX(j, b, 1.0, 10.0f);
    int calls = 0;
    // Tied to the same target as the tweens, to show that removeTweens leaves delayed calls alone.
    j.delayCall([&] { ++calls; }, 0.5, &a);
    auto anonymous = j.tween(nullptr, 1.0);

    EXPECT_TRUE(j.containsTweens(&a));
    // False although a tween without a target is present: null is never taken as a match.
    EXPECT_FALSE(j.containsTweens(nullptr));
    j.removeTweens(&a);
    j.removeTweens(nullptr); // matches nothing
    EXPECT_FALSE(j.containsTweens(&a));
    EXPECT_FALSE(j.contains(ta2));
    EXPECT_TRUE(j.containsTweens(&b));
    EXPECT_TRUE(j.contains(anonymous));
    EXPECT_TRUE(j.containsDelayedCalls(&a));

    j.advanceTime(0.5);
    EXPECT_EQ(a.x, 0.0f);
    EXPECT_FLOAT_EQ(b.x, 5.0f);
    EXPECT_EQ(calls, 1);

    j.delayCall([&] { ++calls; }, 0.5, &a);
    // The counterpart for delayed calls; calls stays at 1 because this second one never fires.
    j.removeDelayedCalls(&a);
    EXPECT_FALSE(j.containsDelayedCalls(&a));
    j.advanceTime(1.0);
    EXPECT_EQ(calls, 1);
}

TEST(Juggler, IndependentAndNestedJugglers)
{
    Box a, b, c;
    Juggler round, menus;
    moveX(round, a, 1.0, 10.0f);
    moveX(menus, b, 1.0, 10.0f);
    menus.advanceTime(0.5); // the round is paused: only the menu clock runs
    EXPECT_EQ(a.x, 0.0f);
    EXPECT_FLOAT_EQ(b.x, 5.0f);

    auto inner = std::make_shared<Juggler>();
    moveX(*inner, c, 1.0, 10.0f);
    EXPECT_TRUE(round.add(inner));
    // One advance of the outer juggler moves its own tween and passes the same 0.25 on to inner.
    round.advanceTime(0.25);
    EXPECT_FLOAT_EQ(a.x, 2.5f);
    EXPECT_FLOAT_EQ(c.x, 2.5f);
    EXPECT_DOUBLE_EQ(inner->elapsedTime(), 0.25);
    round.advanceTime(1.0);
    EXPECT_TRUE(round.contains(inner)); // jugglers never finish
    EXPECT_EQ(c.x, 10.0f);

    // Loops would advance forever.
    auto outer = std::make_shared<Juggler>();
    // inner is still held by round, so a juggler may have two parents as long as no loop arises.
    EXPECT_TRUE(outer->add(inner));
    EXPECT_FALSE(inner->add(outer));
    auto deepest = std::make_shared<Juggler>();
    EXPECT_TRUE(inner->add(deepest));
    // The loop here runs through inner (outer, inner, deepest), so checking direct children would
    // not find it.
    EXPECT_FALSE(deepest->add(outer));
    EXPECT_FALSE(inner->add(inner));
}

TEST(Juggler, DroppingTheLastOwnerFromACallbackIsSafe)
{
    auto owner = std::make_shared<Juggler>();
    std::weak_ptr<Juggler> weak = owner;
    Box first, second;
    auto t = moveX(*owner, first, 1.0, 10.0f);
    // Drops the last lasting reference while the juggler is still going through its objects.
    t->setOnUpdate([&] { owner.reset(); });
    moveX(*owner, second, 2.0, 10.0f); // advanced after the owner is gone
    // The temporary from lock() keeps the juggler alive to the end of this statement, so second
    // still gets its step: 0.5 of 2.0 is 2.5. Afterwards the weak pointer has expired.
    weak.lock()->advanceTime(0.5);
    EXPECT_TRUE(weak.expired());
    EXPECT_FLOAT_EQ(second.x, 2.5f);
}

TEST(Juggler, DelayedCallsRepeatAndCarryTime)
{
    Juggler j;
    int calls = 0, completes = 0;
    auto dc = j.delayCall([&] { ++calls; }, 0.5);
    dc->setRepeatCount(3).setOnComplete([&] { ++completes; });
    j.advanceTime(0.4);
    EXPECT_EQ(calls, 0);
    // The calls fall at 0.5 and 1.0, and the remaining 0.1 counts towards the third.
    j.advanceTime(0.7); // 1.1: two calls
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(dc->currentTime(), 0.1, 1e-12);
    // Time enough for many more calls, but the repeat count allows just one.
    j.advanceTime(5.0);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(j.contains(dc));

    // Forever, until it removes itself from its own call.
    std::shared_ptr<DelayedCall> forever;
    int ticks = 0;
    forever = j.delayCall(
        [&] {
            if (++ticks == 4)
                j.remove(forever);
        },
        0.25);
    // Zero means no limit. The advance of 10.0 has room for 40 calls, so the removal at the fourth
    // must take effect within that same advance.
    forever->setRepeatCount(0);
    j.advanceTime(10.0);
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(j.empty());

    // Reused from inside its own call.
    std::shared_ptr<DelayedCall> reused;
    std::vector<int> order;
    reused = j.delayCall(
        [&] {
            order.push_back(1);
            reused->reset([&] { order.push_back(2); }, 1.0);
        },
        0.5);
    j.advanceTime(0.75); // the rest of this advance belonged to the first run
    // The new run has had 0.75 of its 1.0. Had the 0.25 left from the first advance been carried
    // over, it would fire here.
    j.advanceTime(0.75);
    EXPECT_EQ(order, (std::vector<int>{1}));
    j.advanceTime(0.25);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(j.empty());

    // A guarded call whose owner is gone does nothing.
    auto owner = std::make_shared<int>(0);
    j.delayCall([&] { ++calls; }, 0.1)->setGuard(owner);
    owner.reset();
    j.advanceTime(1.0);
    // Still the 3 from the repeated call above; the guarded call leaves the juggler without
    // running.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(j.empty());
}
