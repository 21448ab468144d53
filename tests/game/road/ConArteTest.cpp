#include "RoadFixture.h"

#include "engine/platform/MainThreadQueue.h"
#include "voltEscenario/arte/LetreroEspecial.h"
#include "voltEscenario/arte/LetreroMetros.h"
#include "voltEscenario/arte/TablaRound.h"
#include "voltEscenario/arte/VidasHolder.h"
#include "voltEscenario/campo/Campo.h"
#include "voltTilin/arte/Arte.h"

#include <cstdlib>
#include <filesystem>

using namespace volt;

namespace {

// The baked common and classic atlases in the store, for the sizes and pivots that depend on the art.
class ConArte : public volt::test::RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        const std::string media = VOLT_MEDIA_BUILD_DIR;
        if (!std::filesystem::exists(media + "/clasico/clasico.xml")) GTEST_SKIP() << "no baked media in " << media;
        volt::test::cargaArte({"fuente", "comun", "clasico/clasico"});
        VoltEscenario::setEscenarioArte("clasico");
    }
    void TearDown() override {
        engine::MainThreadQueue::instance().clear();
        Arte::dispose();
        RoadFixture::TearDown();
    }
};

} // namespace

TEST_F(ConArte, PivotesDeLosPremiosYDelLetrero) {
    Campo campo(EtapaCampo::Clasico, {}, {}, 670, 360);
    campo.initItems("n_chile", "p_superchile");
    const auto& chile = *campo.premios1[0];
    ASSERT_GT(chile.imagen()->height(), 0);
    // The single-kind sets stand on their bottom edge; the carried pickup keeps its own origin.
    EXPECT_EQ(chile.pivotY(), chile.imagen()->height());
    EXPECT_EQ(campo.premios1[23]->pivotY(), 0);

    // A mixed set, so the pivot now depends on the kind at the index rather than on the picture
    // height.
    campo.initItems("n_roja", "p_vacio");
    EXPECT_EQ(campo.premios1[0]->pivotY(), 50);  // cactus
    EXPECT_EQ(campo.premios1[8]->pivotY(), 50);  // spring
    EXPECT_EQ(campo.premios1[13]->pivotY(), 0);  // chile
    EXPECT_GT(campo.premios1[13]->height(), 0);

    auto l = LetreroMetros::create();
    const float w = l->imagen()->width(), h = l->imagen()->height();
    ASSERT_GT(w, 0);
    EXPECT_EQ(l->pivotX(), w / 2);
    // The pivot lies 20 below the picture's bottom edge. With the text at h - 55, the metres are
    // written 75 above the pivot.
    EXPECT_EQ(l->pivotY(), h + 20);
    EXPECT_EQ(l->texto->y(), h - 55);
    EXPECT_EQ(l->texto->fieldWidth(), w);
}

// A picture of a stocked road with the HUD, for looking at: set VOLT_ROAD_SHOTS to a folder to
// write <folder>/road-hud.png.
TEST_F(ConArte, Captura) {
    const char* carpeta = std::getenv("VOLT_ROAD_SHOTS");
    if (!carpeta) GTEST_SKIP() << "set VOLT_ROAD_SHOTS to write the screenshot";
    auto contenido = engine::Sprite::create();
    contenido->addChild(engine::Sprite::create());
    contenido->addChild(nave);
    auto interfaz = engine::Sprite::create();
    auto signo = LetreroEspecial::create();
    auto vidas = VidasHolder::create();
    interfaz->addChild(signo);
    interfaz->addChild(vidas);
    contenido->addChild(interfaz);
    Campo campo(EtapaCampo::Clasico, {contenido, nave, nullptr, interfaz, signo}, {}, 670, 360);
    campo.initItems("n_roja", "p_superchile");
    campo.setEspeciales(test::especiales({"e_ovni", "e_lucha", "e_umbra", "e_satelite"}));
    campo.repopular(-2000, 1500); // the air pickups of a batch, from high up
    campo.repopularEspecial(0);
    // Beyond the right edge of the 1280-wide stage, so the sign has something off screen to point
    // at.
    campo.especial->setPosition(3000, 150);
    campo.actualizaLetrero();
    auto letrero = LetreroMetros::create();
    letrero->setPosition(270, 670);
    letrero->setMetros(39);
    contenido->addChild(letrero);
    vidas->setScore(123.0);
    vidas->setScore1(24);
    // The two results, 24 and 15, add up to the 39 metres on the road sign.
    vidas->setScore2(15);
    auto tabla = TablaRound::create(360);
    tabla->setScore("24 m");
    tabla->setMensaje("Nada mal para empezar");
    app->stage().addChild(contenido);
    tabla->finRound(app->stage());
    // 1.5 seconds falls in the board's pause: it is down after 1 second and leaves at 2.
    VoltEscenario::juggler().advanceTime(1.5);
    std::string err;
    EXPECT_TRUE(app->screenshot(std::string(carpeta) + "/road-hud.png", &err)) << err;
    app->stage().removeChildren();
}
