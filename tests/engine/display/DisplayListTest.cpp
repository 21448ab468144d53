#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {
constexpr float kPi = 3.14159265358979f;
void expectRect(const Rectangle& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}
} // namespace

TEST(DisplayList, BoundsInAnySpace) {
    auto stage = Stage::create(800, 600);
    auto outer = Sprite::create();
    auto inner = Sprite::create();
    auto quad = Quad::create(10, 20);
    stage->addChild(outer);
    outer->addChild(inner);
    inner->addChild(quad);
    outer->setPosition(100, 50);
    outer->setScale(2);
    inner->setRotation(kPi / 2); // x axis turns into y
    quad->setPivot(5, 0);

    expectRect(quad->getBounds(quad.get()), 0, 0, 10, 20);
    // In inner space the pivot moves the quad 5 left.
    expectRect(quad->getBounds(inner.get()), -5, 0, 10, 20);
    // Rotated a quarter turn: (x, y) -> (-y, x).
    expectRect(quad->getBounds(outer.get()), -20, -5, 20, 10);
    expectRect(quad->getBounds(nullptr), 60, 40, 40, 20);
    expectRect(outer->getBounds(stage.get()), 60, 40, 40, 20);
    // From the stage back into the quad's space, through the inverse transform.
    auto r = outer->getBounds(quad.get());
    expectRect(r, 0, 0, 10, 20);
    EXPECT_NEAR(outer->width(), 40, 1e-3);

    Point g = quad->localToGlobal({10, 20});
    Point back = quad->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 20, 1e-3);
}

TEST(DisplayList, SkewAndSizeSetters) {
    auto q = Quad::create(10, 10);
    q->setSkewX(kPi / 4); // vertical edges lean: x' = x - y*sin(45°)... bounds widen
    auto b = q->getBounds(nullptr);
    EXPECT_GT(b.width, 10.5f);
    auto q2 = Quad::create(40, 10);
    q2->setWidth(20);
    EXPECT_NEAR(q2->scaleX(), 0.5f, 1e-6);
    q2->setHeight(30);
    EXPECT_NEAR(q2->scaleY(), 3.0f, 1e-6);
}

TEST(DisplayList, ChildManagementAndEvents) {
    auto stage = Stage::create(100, 100);
    auto a = Sprite::create();
    auto b = Sprite::create();
    auto child = Quad::create(1, 1);
    int added = 0, toStage = 0, fromStage = 0;
    child->addEventListener(Event::ADDED, [&](Event&) { ++added; });
    child->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++toStage; });
    child->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { ++fromStage; });

    a->addChild(child); // not on the stage yet
    EXPECT_EQ(added, 1);
    EXPECT_EQ(toStage, 0);
    stage->addChild(a);
    EXPECT_EQ(toStage, 1);
    b->addChild(child); // moves: leaves a (and the stage)
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(child->parent(), b.get());
    EXPECT_EQ(fromStage, 1);

    auto c1 = Quad::create(1, 1), c2 = Quad::create(1, 1);
    c1->setName("one");
    b->addChildAt(c1, 0);
    b->addChildAt(c2, 99);
    EXPECT_EQ(b->getChildIndex(c1.get()), 0);
    EXPECT_EQ(b->getChildAt(-1), c2.get());
    EXPECT_EQ(b->getChildByName("one"), c1.get());
    b->setChildIndex(c1.get(), 2);
    EXPECT_EQ(b->getChildAt(2), c1.get());
    b->swapChildren(c1.get(), c2.get());
    EXPECT_EQ(b->getChildAt(1), c1.get());
    b->removeChildren();
    EXPECT_EQ(b->numChildren(), 0);
    EXPECT_EQ(c1->parent(), nullptr);
}

TEST(DisplayList, HitTestRespectsOrderVisibilityAndTouchable) {
    auto stage = Stage::create(200, 100);
    auto box = Sprite::create();
    auto bottom = Quad::create(50, 50);
    auto top = Quad::create(50, 50);
    top->setX(25);
    box->addChild(bottom);
    box->addChild(top);
    stage->addChild(box);

    EXPECT_EQ(stage->hitTest({30, 10}), top.get());    // overlap: the later child wins
    EXPECT_EQ(stage->hitTest({10, 10}), bottom.get());
    EXPECT_EQ(stage->hitTest({150, 90}), stage.get());  // nothing there: the stage itself
    EXPECT_EQ(stage->hitTest({250, 10}), nullptr);      // off the stage
    top->setVisible(false);
    EXPECT_EQ(stage->hitTest({30, 10}), bottom.get());
    bottom->setTouchable(false);
    EXPECT_EQ(stage->hitTest({30, 10}), stage.get());
    bottom->setTouchable(true);
    box->setTouchable(false); // a container that is not touchable hides its children
    EXPECT_EQ(stage->hitTest({10, 10}), stage.get());
}
