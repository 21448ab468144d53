// The stage sends enter-frame to the objects that listen for it, from its registry, in display order,
// and keeps doing the right thing while listeners change the display list under it.
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Escena {
    StagePtr stage = Stage::create(100, 100);
    std::vector<std::string> heard;

    SpritePtr sprite(const std::string& name, bool listens = true) {
        auto s = Sprite::create();
        s->setName(name);
        if (listens) listen(*s);
        return s;
    }
    void listen(DisplayObject& o) {
        o.addEventListener(Event::ENTER_FRAME, [this, &o](Event&) { heard.push_back(o.name()); });
    }
    std::string frame() {
        heard.clear();
        stage->advanceTime(0.04);
        std::string s;
        for (auto& h : heard) s += h + " ";
        return s;
    }
};

} // namespace

TEST(EnterFrame, ReachesListenersOnTheStageInDisplayOrder) {
    Escena e;
    auto a = e.sprite("a"), b = e.sprite("b"), a1 = e.sprite("a1"), a2 = e.sprite("a2");
    auto quiet = e.sprite("quiet", false);
    auto off = e.sprite("off");
    e.stage->addChild(a);
    e.stage->addChild(b);
    a->addChild(quiet);
    quiet->addChild(a2);
    a->addChildAt(a1, 0);
    e.listen(*e.stage);
    e.stage->setName("stage");
    EXPECT_EQ(e.frame(), "stage a a1 a2 b ");

    // Reordering, moving and removing are followed.
    e.stage->swapChildren(a.get(), b.get());
    EXPECT_EQ(e.frame(), "stage b a a1 a2 ");
    b->addChild(a1);
    off->addChild(a2);
    EXPECT_EQ(e.frame(), "stage b a1 a ");
    a->removeEventListeners(Event::ENTER_FRAME);
    e.stage->addChild(off);
    EXPECT_EQ(e.frame(), "stage b a1 off a2 ");
}

TEST(EnterFrame, ListenersChangingTheListMidDelivery) {
    Escena e;
    auto first = e.sprite("first"), second = e.sprite("second"), third = e.sprite("third");
    auto late = e.sprite("late");
    e.stage->addChild(first);
    e.stage->addChild(second);
    e.stage->addChild(third);
    // The first listener removes the second from the stage, drops the third's listener and adds a
    // newcomer: the second and third are not reached, the newcomer hears the next frame.
    bool once = true;
    first->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        if (!once) return;
        once = false;
        second->removeFromParent();
        third->removeEventListeners(Event::ENTER_FRAME);
        e.stage->addChild(late);
    });
    EXPECT_EQ(e.frame(), "first ");
    EXPECT_EQ(e.frame(), "first late ");

    // A listener that releases an object, even the last owner of itself, is safe.
    std::weak_ptr<Sprite> gone = late;
    late->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        late->removeFromParent();
        late.reset();
    });
    EXPECT_EQ(e.frame(), "first late ");
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(e.frame(), "first ");
}

TEST(EnterFrame, ObjectsOfAnotherStageOrOffStageHearNothing) {
    Escena e, otra;
    auto mine = e.sprite("mine"), theirs = otra.sprite("theirs"), loose = e.sprite("loose");
    e.stage->addChild(mine);
    otra.stage->addChild(theirs);
    EXPECT_EQ(e.frame(), "mine ");
    EXPECT_EQ(otra.frame(), "theirs ");
    // A listener of another type does not bring an object in.
    auto q = Quad::create(1, 1);
    q->addEventListener(Event::TOUCH, [&](Event&) { e.heard.push_back("touch"); });
    e.stage->addChild(q);
    EXPECT_EQ(e.frame(), "mine ");
}
