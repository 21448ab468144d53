// Drawing between gameplay steps: a moving object is drawn part of the way from its last step's
// state to the current one, and an object that jumped is drawn at its new state, never smeared.
#include "engine/display/Interpolation.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/render/Renderer.h"

#include "../SoftwareTarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr float kPi = 3.14159265358979f;

// What a present between steps draws: the corners of every quad, in drawing order.
struct Dibujo {
    SDL_Vertex v[4];
};

class Entre : public ::testing::Test {
protected:
    Entre() : target_(64, 64) { raiz_ = Sprite::create(); }
    ~Entre() override { Interpolation::setBlend(1); }

    std::vector<Dibujo> dibuja(float blend) {
        std::vector<Renderer::Batch> batches;
        Interpolation::setBlend(blend);
        target_.renderer->beginRecording(&batches);
        raiz_->render(*target_.renderer, Matrix::identity(), 1);
        target_.renderer->endRecording();
        Interpolation::setBlend(1);
        std::vector<Dibujo> out;
        for (const auto& b : batches)
            for (std::size_t i = 0; i + 3 < b.vertices.size(); i += 4)
                out.push_back({{b.vertices[i], b.vertices[i + 1], b.vertices[i + 2], b.vertices[i + 3]}});
        return out;
    }
    // Where the first quad's top-left corner is drawn.
    Point esquina(float blend) {
        auto d = dibuja(blend);
        return d.empty() ? Point{-1, -1} : Point{d[0].v[0].position.x, d[0].v[0].position.y};
    }

    SoftwareTarget target_;
    SpritePtr raiz_;
};

TEST_F(Entre, AMovingObjectIsDrawnHalfWayBetweenItsSteps) {
    auto q = Quad::create(10, 10, 0xFF0000);
    q->setPosition(0, 0);
    q->setRotation(170 * kPi / 180);
    raiz_->addChild(q);
    Interpolation::beginStep(); // the step it was added in is over; the next one moves it
    Interpolation::beginStep();
    q->setPosition(100, 40);
    q->setRotation(-170 * kPi / 180); // 20 degrees on, across the half turn
    q->setScale(2);
    q->setAlpha(0.5f);
    auto d = dibuja(0.5f);
    ASSERT_EQ(d.size(), 1u);
    // Half-way: at (50, 20), scale 1.5, turned to 180 degrees (the short way round: the long way
    // would pass through 0 and draw the top edge to the right), alpha 0.75.
    EXPECT_NEAR(d[0].v[0].position.x, 50, 1e-3);
    EXPECT_NEAR(d[0].v[0].position.y, 20, 1e-3);
    EXPECT_NEAR(d[0].v[1].position.x, 50 - 15, 1e-3);
    EXPECT_NEAR(d[0].v[1].position.y, 20, 1e-3);
    EXPECT_EQ(d[0].v[0].color.a, Uint8(0.75f * 255 + 0.5f));
    // The ends are the two steps; the stepped state is what headless runs and screenshots draw.
    EXPECT_NEAR(esquina(0).x, 0, 1e-3);
    EXPECT_NEAR(esquina(1).x, 100, 1e-3);
    EXPECT_NEAR(esquina(1).y, 40, 1e-3);

    // A child moving inside a moving parent: both interpolate, composed.
    auto padre = Sprite::create();
    auto hijo = Quad::create(4, 4, 0x00FF00);
    padre->addChild(hijo);
    raiz_->removeChildren();
    raiz_->addChild(padre);
    Interpolation::beginStep();
    Interpolation::beginStep();
    padre->setX(20.5f);
    hijo->setY(10.5f);
    EXPECT_NEAR(esquina(0.25f).x, 5.125f, 1e-3);
    EXPECT_NEAR(esquina(0.25f).y, 2.625f, 1e-3);

    // A step that leaves it alone: it stays where the step before put it.
    Interpolation::beginStep();
    EXPECT_NEAR(esquina(0.5f).x, 20.5f, 1e-3);
    EXPECT_NEAR(esquina(0.5f).y, 10.5f, 1e-3);

    // Whole points at both steps (copies of a strip placed on whole pixels) stay on whole pixels.
    Interpolation::beginStep();
    padre->setX(45);
    hijo->setY(11);
    EXPECT_NEAR(esquina(0.5f).x, 32.75f, 1e-3) << "20.5 to 45 half-way, not rounded";
    EXPECT_NEAR(esquina(0.5f).y, 10.75f, 1e-3) << "10.5 to 11 half-way, not rounded";
    Interpolation::beginStep();
    padre->setX(20);
    hijo->setY(0);
    EXPECT_NEAR(esquina(0.5f).x, 33, 1e-3) << "45 to 20 half-way: 32.5, drawn at 33";
    EXPECT_NEAR(esquina(0.5f).y, 6, 1e-3) << "11 to 0 half-way: 5.5, drawn at 6";
}

TEST_F(Entre, AJumpIsDrawnAtTheNewStateWithoutASmear) {
    struct Caso {
        std::string que;
        // Moves the quad (on the root, at x = 0 after the last step) in the new step.
        std::function<void(Quad&, Sprite& raiz, Sprite& otro)> salta;
        float x; // where the top-left corner is drawn half-way to the next step
    };
    const std::vector<Caso> casos = {
        {"a plain move, for comparison", [](Quad& q, Sprite&, Sprite&) { q.setX(100); }, 50},
        {"marked as a jump", [](Quad& q, Sprite&, Sprite&) { q.setX(100); q.jumped(); }, 100},
        {"marked before it moved", [](Quad& q, Sprite&, Sprite&) { q.jumped(); q.setX(100); }, 100},
        {"farther than a jump in one step",
         [](Quad& q, Sprite&, Sprite&) { q.setX(Interpolation::kJumpDistance + 1); }, Interpolation::kJumpDistance + 1},
        {"re-parented", [](Quad& q, Sprite&, Sprite& otro) { otro.addChild(q.sharedThis()); q.setX(100); }, 100},
        {"taken off and added again",
         [](Quad& q, Sprite& raiz, Sprite&) {
             auto keep = q.sharedThis();
             q.removeFromParent();
             q.setX(100);
             raiz.addChildAt(keep, 0);
         },
         100},
        {"shown again", [](Quad& q, Sprite&, Sprite&) { q.setVisible(false); q.setX(100); q.setVisible(true); }, 100},
        {"a new pivot", [](Quad& q, Sprite&, Sprite&) { q.setX(100); q.setPivotX(5); }, 95},
        {"everything cut", [](Quad& q, Sprite&, Sprite&) { q.setX(100); Interpolation::cut(); }, 100},
        // A strip wrapped round by its pattern's length: only the rest of the move is motion.
        {"wrapped round", [](Quad& q, Sprite&, Sprite&) { q.shiftPrevious(200, 0); q.setX(180); }, 190},
    };
    for (const Caso& c : casos) {
        raiz_->removeChildren();
        auto q = Quad::create(10, 10, 0xFF0000);
        auto otro = Sprite::create();
        raiz_->addChild(otro);
        raiz_->addChild(q);
        Interpolation::beginStep();
        q->setX(0);
        Interpolation::beginStep();
        c.salta(*q, *raiz_, *otro);
        EXPECT_NEAR(esquina(0.5f).x, c.x, 1e-3) << c.que;
    }

    // A container that jumped takes what moved inside it along: drawn at the new state too.
    raiz_->removeChildren();
    auto caja = Sprite::create();
    auto q = Quad::create(10, 10, 0xFF0000);
    caja->addChild(q);
    raiz_->addChild(caja);
    Interpolation::beginStep();
    Interpolation::beginStep();
    caja->setX(50);
    caja->jumped();
    q->setY(30);
    EXPECT_NEAR(esquina(0.5f).x, 50, 1e-3);
    EXPECT_NEAR(esquina(0.5f).y, 30, 1e-3);

    // A new object is drawn where it was put, not slid from the origin.
    auto nuevo = Quad::create(10, 10, 0xFF0000);
    nuevo->setPosition(40, 40);
    raiz_->removeChildren();
    raiz_->addChild(nuevo);
    nuevo->setPosition(44, 44);
    EXPECT_NEAR(esquina(0.5f).x, 44, 1e-3);
}

// A flattened container records what it draws once and replays it: the recording is of the
// stepped state even when the first replay falls between steps.
TEST_F(Entre, AFlattenedContainerRecordsTheSteppedState) {
    auto panel = Sprite::create();
    auto q = Quad::create(10, 10, 0xFF0000);
    panel->addChild(q);
    raiz_->addChild(panel);
    Interpolation::beginStep();
    Interpolation::beginStep();
    q->setX(30);
    panel->flatten();
    dibuja(0.5f);
    EXPECT_NEAR(esquina(1).x, 30, 1e-3);
}

} // namespace
