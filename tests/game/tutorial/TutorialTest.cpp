#include "../ArteHeadless.h"

#include "data/DataLoader.h"
#include "engine/events/TouchEvent.h"
#include "engine/platform/App.h"
#include "engine/platform/Locale.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Storage.h"
#include "util/EventLog.h"
#include "util/Lenguaje.h"
#include "voltClasico/arte/Tutorial.h"
#include "voltEscenario/arte/Flecha.h"
#include "voltEscenario/arte/LetreroEspecial.h"
#include "voltTilin/VoltEscenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

namespace volt::test {
namespace {

namespace fs = std::filesystem;
using engine::TouchPhase;
constexpr float kGrado = 3.14159265358979f / 180;

// A 1280 x 720 headless application with the baked classic art and the Spanish texts, the round's
// special sign, and a tutorial whose controller hooks are recorders.
class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        VoltMain::configura(1280, 720);
        app = abreAppHeadless();
        ASSERT_TRUE(app);
        const std::string media = VOLT_MEDIA_BUILD_DIR;
        cargaArte({"fuente", "comun", "clasico/clasico"});
        VoltEscenario::setEscenarioArte("clasico");
        ASSERT_TRUE(VoltEscenario::textura("dedo")) << "baked media missing in " << media;

        engine::Locale::setOverride(std::vector<std::string>{"es"});
        DataLoader::reiniciaIdioma();
        const fs::path m = fs::absolute(media);
        DataLoader::Contexto ctx;
        ctx.storage = std::make_shared<const engine::Storage>(m.parent_path(), fs::temp_directory_path());
        ctx.carpeta = m.filename().string();
        ASSERT_TRUE(Lenguaje::initLenguaje(ctx));
        EventLog::setSink(&log);

        letrero = LetreroEspecial::create();
        tutorial = nuevo();
    }
    void TearDown() override {
        if (tutorial) tutorial->dispose();
        tutorial.reset();
        letrero.reset();
        VoltEscenario::banpausa = false;
        EventLog::setSink(nullptr);
        engine::Locale::setOverride(std::nullopt);
        DataLoader::reiniciaIdioma();
        VoltEscenario::juggler().purge();
        engine::MainThreadQueue::instance().clear();
        app->stage().removeChildren();
        Arte::dispose();
        app.reset();
    }

    std::shared_ptr<Tutorial> nuevo() {
        Tutorial::Enlace e;
        e.onPausa = [this] { pausas.push_back(VoltEscenario::banpausa); };
        e.quitaTutorial = [this] {
            ++quitas;
            tutorial->removeFromParent();
            tutorial->dispose();
        };
        e.enVuelo = [this] { return vuelo; };
        e.letrero = letrero;
        auto t = Tutorial::create(std::move(e));
        app->stage().addChild(t);
        return t;
    }

    // Frames of the display (the round's clock is the controller's business and is advanced apart).
    void frames(int n) {
        for (int i = 0; i < n; ++i) app->stage().advanceTime(1.0 / 24);
    }
    void toca(TouchPhase fase, float x = 640, float y = 360) { app->injectTouch(fase, x, y); }
    void tap(float x = 640, float y = 360) {
        toca(TouchPhase::Began, x, y);
        toca(TouchPhase::Ended, x, y);
    }
    std::vector<int> lecciones() const {
        std::vector<int> r;
        std::istringstream in(log.str());
        const std::string marca = "\"event\":\"tutorial\",\"lesson\":";
        for (std::string l; std::getline(in, l);)
            if (auto p = l.find(marca); p != std::string::npos) r.push_back(std::stoi(l.substr(p + marca.size())));
        return r;
    }
    static float grados(const engine::DisplayObject& o) { return o.rotation() / kGrado; }

    std::unique_ptr<engine::App> app;
    std::ostringstream log;
    std::shared_ptr<LetreroEspecial> letrero;
    std::shared_ptr<Tutorial> tutorial;
    std::vector<bool> pausas;
    int quitas = 0;
    bool vuelo = true;
};

TEST_F(TutorialTest, FourLessonsInOrderWithTheTwoInFlightOnesFrozenUntilATouch) {
    tutorial->reset();
    EXPECT_EQ(tutorial->paso(), 1);
    EXPECT_TRUE(tutorial->visible());
    EXPECT_EQ(tutorial->mensaje()->text(), Lenguaje::L("tutorial1"));
    EXPECT_TRUE(tutorial->flecha()->visible());
    EXPECT_TRUE(tutorial->dedo()->visible());
    EXPECT_FALSE(tutorial->nave()->visible());
    EXPECT_FALSE(tutorial->lesp()->visible());
    // The aim and force lessons let the touches through to the controller and freeze nothing.
    tap();
    EXPECT_EQ(tutorial->paso(), 1);
    tutorial->cambiaTutorial(2);
    EXPECT_EQ(tutorial->mensaje()->text(), Lenguaje::L("tutorial2"));
    EXPECT_NEAR(grados(*tutorial->flecha()->flecha()), -25, 1e-3);
    tutorial->cambiaTutorial(3);
    EXPECT_FALSE(tutorial->visible());
    EXPECT_TRUE(pausas.empty());

    // 1.5 s on the round's clock after the force: the turbine lesson freezes the round.
    VoltEscenario::juggler().advanceTime(1.4);
    app->juggler().advanceTime(5); // the global clock does not count
    EXPECT_EQ(tutorial->paso(), 3);
    VoltEscenario::juggler().advanceTime(0.11);
    EXPECT_EQ(tutorial->paso(), 10);
    EXPECT_TRUE(tutorial->visible());
    EXPECT_EQ(tutorial->mensaje()->text(), Lenguaje::L("tutorial3"));
    EXPECT_TRUE(tutorial->nave()->visible());
    EXPECT_FALSE(tutorial->flecha()->visible());
    EXPECT_NEAR(grados(*tutorial->nave()), -10, 1e-3);
    EXPECT_TRUE(VoltEscenario::banpausa);
    EXPECT_EQ(pausas, (std::vector<bool>{true}));
    frames(30); // frozen for as long as nobody touches
    EXPECT_EQ(tutorial->paso(), 10);
    toca(TouchPhase::Began, 100, 650); // anywhere
    EXPECT_EQ(tutorial->paso(), 4);
    EXPECT_FALSE(tutorial->visible());
    EXPECT_FALSE(VoltEscenario::banpausa);
    EXPECT_EQ(pausas, (std::vector<bool>{true, false}));
    toca(TouchPhase::Ended, 100, 650);

    // The first frame with the round's sign on screen brings the special lesson.
    frames(3);
    EXPECT_EQ(tutorial->paso(), 4);
    letrero->setVisible(true);
    letrero->flecha()->setRotation(0.3f);
    frames(1);
    EXPECT_EQ(tutorial->paso(), 20);
    EXPECT_EQ(tutorial->mensaje()->text(), Lenguaje::L("tutorial4"));
    EXPECT_TRUE(tutorial->lesp()->visible());
    EXPECT_FALSE(tutorial->dedo()->visible());
    EXPECT_FALSE(tutorial->nave()->visible());
    EXPECT_FLOAT_EQ(tutorial->lesp()->flecha()->rotation(), 0.3f);
    EXPECT_EQ(tutorial->lesp()->letrero()->frameTexture(0), letrero->letrero()->frameTexture(0));
    EXPECT_TRUE(VoltEscenario::banpausa);
    // A touch in the first second is ignored; the wait runs on the global clock.
    app->juggler().advanceTime(0.9);
    tap();
    EXPECT_EQ(tutorial->paso(), 20);
    EXPECT_EQ(quitas, 0);
    app->juggler().advanceTime(0.11);
    toca(TouchPhase::Began);
    EXPECT_EQ(quitas, 1);
    EXPECT_FALSE(VoltEscenario::banpausa);
    EXPECT_EQ(pausas, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(lecciones(), (std::vector<int>{1, 2, 3, 4}));
    // Gone for good: a later reset shows nothing.
    tutorial->reset();
    EXPECT_NE(tutorial->paso(), 1);
}

TEST_F(TutorialTest, ALaunchEndingBeforeTheSpecialLessonStartsAgainFromAiming) {
    // Over-force during the force lesson: no step 3, the next launch aims again.
    tutorial->reset();
    tutorial->cambiaTutorial(2);
    tutorial->reset();
    EXPECT_EQ(tutorial->paso(), 1);
    // A launch that ends (and the next one starts) before the 1.5 s: the wait is cancelled.
    tutorial->cambiaTutorial(2);
    tutorial->cambiaTutorial(3);
    VoltEscenario::juggler().advanceTime(1);
    tutorial->reset();
    VoltEscenario::juggler().advanceTime(2);
    EXPECT_EQ(tutorial->paso(), 1);
    EXPECT_FALSE(VoltEscenario::banpausa);
    // A force of 0 whose launch has already ended when the 1.5 s pass: no turbine lesson.
    tutorial->cambiaTutorial(2);
    tutorial->cambiaTutorial(3);
    vuelo = false;
    VoltEscenario::juggler().advanceTime(1.6);
    EXPECT_EQ(tutorial->paso(), 3);
    EXPECT_FALSE(tutorial->visible());
    EXPECT_TRUE(pausas.empty());
    // A flight with no special sign: hidden in step 4 until the next launch.
    vuelo = true;
    tutorial->reset();
    tutorial->cambiaTutorial(2);
    tutorial->cambiaTutorial(3);
    VoltEscenario::juggler().advanceTime(1.6);
    tap();
    EXPECT_EQ(tutorial->paso(), 4);
    frames(100);
    tutorial->reset();
    EXPECT_EQ(tutorial->paso(), 1);
    EXPECT_EQ(tutorial->mensaje()->text(), Lenguaje::L("tutorial1"));
    EXPECT_FALSE(tutorial->nave()->visible());
    EXPECT_EQ(lecciones(), (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2, 3, 1}));
}

TEST_F(TutorialTest, AimAndForceDemonstrationsLoopEverySixtyFrames) {
    struct Caso {
        int frames;
        float flecha;       // the arrow's head, degrees
        float dedoEscala;   // the finger
        float dedoGiro;
        bool marca;         // the touch mark
    };
    // After n frames the counters 0 .. n - 1 have run.
    const Caso apuntar[] = {
        {10, 90, 1.25f, 0, false},    {15, 90, 1.0f, -20, true},     {16, 85.5f, 1.0f, -20, true},
        {40, -22.5f, 1.0f, -20, true}, {41, -22.5f, 1.05f, -16, false}, {45, -22.5f, 1.25f, 0, false},
        {60, -22.5f, 1.25f, 0, false}, {61, 90, 1.25f, 0, false},      {76, 85.5f, 1.0f, -20, true},
    };
    for (const Caso& c : apuntar) {
        tutorial->reset();
        frames(c.frames);
        SCOPED_TRACE(c.frames);
        EXPECT_NEAR(grados(*tutorial->flecha()->flecha()), c.flecha, 1e-3);
        EXPECT_NEAR(tutorial->dedo()->scaleX(), c.dedoEscala, 1e-5);
        EXPECT_NEAR(grados(*tutorial->dedo()), c.dedoGiro, 1e-3);
        EXPECT_EQ(tutorial->dedoToca()->visible(), c.marca);
    }
    EXPECT_EQ(tutorial->it(), 76 - 60);

    // Force: the arrow held at -25 degrees, the strip filling to 62.5 (of the 80 where it bursts).
    tutorial->reset();
    tutorial->cambiaTutorial(2);
    frames(15);
    EXPECT_FALSE(tutorial->flecha()->flechaP()->visible());
    frames(1);
    EXPECT_NEAR(tutorial->flecha()->flechaP()->scaleX(), 2.5f / 80, 1e-5);
    frames(24);
    EXPECT_NEAR(tutorial->flecha()->flechaP()->scaleX(), 62.5f / 80, 1e-5);
    EXPECT_TRUE(tutorial->flecha()->flechaI()->visible());
    EXPECT_NEAR(grados(*tutorial->flecha()->flecha()), -25, 1e-3);
    frames(21); // frame 60 starts over: the strip is gone
    EXPECT_FALSE(tutorial->flecha()->flechaP()->visible());
}

TEST_F(TutorialTest, TurbineDemonstrationLoopsEveryFortyFiveFramesWhileTheRoundIsFrozen) {
    tutorial->reset();
    tutorial->cambiaTutorial(2);
    tutorial->cambiaTutorial(3);
    VoltEscenario::juggler().advanceTime(1.5);
    ASSERT_EQ(tutorial->paso(), 10);
    frames(14);
    EXPECT_NEAR(grados(*tutorial->nave()), 18, 1e-3);
    EXPECT_FALSE(tutorial->turbinasOn()->visible());
    frames(1);
    EXPECT_NEAR(grados(*tutorial->nave()), 20, 1e-3);
    EXPECT_TRUE(tutorial->turbinasOn()->visible());
    EXPECT_FALSE(tutorial->turbinasOff()->visible());
    EXPECT_TRUE(tutorial->dedoToca()->visible());
    EXPECT_NEAR(tutorial->dedo()->scaleX(), 1.0f, 1e-5);
    frames(29);
    EXPECT_NEAR(grados(*tutorial->nave()), -9, 1e-3);
    frames(1); // frame 45 starts over
    EXPECT_EQ(tutorial->it(), 0);
    EXPECT_NEAR(grados(*tutorial->nave()), -10, 1e-3);
    EXPECT_TRUE(tutorial->turbinasOff()->visible());
    EXPECT_FALSE(tutorial->dedoToca()->visible());
    frames(5); // the finger lifts back to rest by frame 4
    EXPECT_NEAR(tutorial->dedo()->scaleX(), 1.25f, 1e-5);
    EXPECT_NEAR(grados(*tutorial->dedo()), 0, 1e-3);

    // The demo vehicle's clips and the big sign blink on the global clock, which the freeze
    // does not stop; nothing of the tutorial waits on the round's.
    const auto& g = app->juggler();
    EXPECT_TRUE(g.contains(tutorial->turbinasOn()));
    EXPECT_TRUE(g.contains(tutorial->lesp()->letrero()));
    EXPECT_FALSE(VoltEscenario::juggler().contains(tutorial->lesp()->letrero()));
    const int antes = tutorial->turbinasOn()->currentFrame();
    app->juggler().advanceTime(0.04);
    EXPECT_NE(tutorial->turbinasOn()->currentFrame(), antes);

    // Disposed while it holds the round: the round is let go, the clips leave the global clock.
    tutorial->dispose();
    EXPECT_FALSE(VoltEscenario::banpausa);
    EXPECT_FALSE(g.contains(tutorial->turbinasOn()));
    tap();
    frames(5);
    EXPECT_EQ(tutorial->paso(), 10);
}

} // namespace
} // namespace volt::test
