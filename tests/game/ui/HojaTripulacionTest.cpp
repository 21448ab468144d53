// A contact sheet of the crew preview wearing every hat, face and suit, and riding every vehicle,
// of both stages, for checking that the pieces land on the riders: set VOLT_UI_SHOTS to a folder
// to write <folder>/tripulacion-<stage>.png.
#include "TiendaFixture.h"

#include "data/Equipo.h"
#include "voltTilin/displayUtil/Tripulacion.h"

#include <cstdlib>

namespace volt::test {
namespace {

class HojaTripulacion : public TiendaFixture {
protected:
    void SetUp() override {}
    void TearDown() override {}
};

TEST_F(HojaTripulacion, EveryPieceOnTheRiders) {
    const char* carpeta = std::getenv("VOLT_UI_SHOTS");
    if (!carpeta) GTEST_SKIP() << "set VOLT_UI_SHOTS to write the contact sheets";
    constexpr int kColumnas = 6;
    constexpr float kEscala = 0.45f, kCelda = 213, kFila = 145;
    for (const std::string etapa : {"clasico", "terror"}) {
        arranca(1280, 720);
        TiendaFixture::SetUp();
        escenario = etapa;
        int n = 0;
        const Equipo base = etapa == "clasico" ? Equipo::clasicoPorDefecto() : Equipo::terrorPorDefecto();
        for (const char* tipo : {"cascos", "caras", "trajes", "naves"}) {
            for (const auto& r : DataLoader::loadItems(tipo)) {
                Equipo eq = base;
                switch (r.id[0]) {
                case 's': eq.casco = r.id; break;
                case 'c': eq.cara = r.id; break;
                case 't': eq.traje = r.id; break;
                default:
                    eq.nave = r.id;
                    eq.x = r.x;
                    eq.y = r.y;
                    eq.p = r.p;
                }
                auto t = Tripulacion::create(400);
                t->actualiza(eq);
                t->setScale(kEscala);
                t->setPosition(float(n % kColumnas) * kCelda, float(n / kColumnas) * kFila);
                app->stage().addChild(t);
                ++n;
            }
        }
        const std::string ruta = std::string(carpeta) + "/tripulacion-" + etapa + ".png";
        std::string err;
        EXPECT_TRUE(app->screenshot(ruta, &err)) << err;
        TiendaFixture::TearDown();
    }
}

} // namespace
} // namespace volt::test
