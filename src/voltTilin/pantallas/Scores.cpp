/*
 * Fills the high-score list from the save store's table of the chosen stage. muestra replaces the
 * rows, while the constructor sizes the touch area once for kFilas rows and scrolls to the top, so
 * switching stage repeats neither step.
 */
#include "voltTilin/pantallas/Scores.h"

#include "voltTilin/MainGame.h"
#include "voltTilin/RegistroPantallas.h"

#include "VoltMain.h"
#include "data/DataManager.h"
#include "voltEscenario/FinRonda.h"
#include "voltTilin/displayUtil/ScoreTabla.h"

namespace volt {

[[maybe_unused]] const bool registrado = RegistroPantallas::registra(
    "scores", {.tipo = EntradaPantalla::Tipo::Completa,
                .crea = []() -> engine::DisplayObjectPtr {
                    DataManager* io = MainGame::main ? MainGame::main->io() : nullptr;
                    return io ? Scores::create(*io) : nullptr;
                },
                .alMostrar = [](engine::DisplayObject& p) { static_cast<Scores&>(p).reset(); }});

namespace {
constexpr float kPie = 5; // the touch area's reach below the last row
} // namespace

std::shared_ptr<Scores> Scores::create(DataManager& io) { return std::make_shared<Scores>(io); }

std::string Scores::texto(int lugar, double metros) {
    return std::to_string(lugar) + ".   " + FinRonda::numero(metros) + " mts.";
}

Scores::Scores(DataManager& io) : ListaEscenario(io, "scores") {
    muestra("clasico");
    const float x = (float(VoltMain::screenWidth) - ScoreTabla::kAncho) / 2;
    // Nine steps of 70 put the tenth row's top 630 below yInicial_; the row's own height and kPie
    // complete the area.
    area_->setSize(ScoreTabla::kAncho, yInicial_ + (kFilas - 1) * kSeparacion + ScoreTabla::kAlto + kPie);
    area_->setX(x);
    reset();
}

void Scores::muestra(const std::string& escenario) {
    eligeEscenario(escenario, "stitulo");
    for (auto& f : filas_) f->removeFromParent();
    filas_.clear();
    // The table is picked by escenario_, so eligeEscenario has to run first.
    const auto& tabla = io_.getScores()[DataManager::indiceEscenario(escenario_)];
    const float x = (float(VoltMain::screenWidth) - ScoreTabla::kAncho) / 2;
    // A table shorter than kFilas gives fewer rows. Index 0 becomes place 1 at yInicial_, index 2
    // place 3, 140 lower.
    for (int i = 0; i < kFilas && i < int(tabla.size()); ++i) {
        auto fila = ScoreTabla::create(texto(i + 1, tabla[i]), i + 1);
        fila->setPosition(x, yInicial_ + i * kSeparacion);
        holder_->addChild(fila);
        filas_.push_back(fila);
    }
}

} // namespace volt
