/*
 * Builds the achievement rows of a stage and registers the screen that shows them. muestra turns
 * the catalogue records into filas_, actualizaLogros sets their states from the save store, and
 * coloca hangs the visible ones on holder_. That order matters: coloca reads isDone() to decide
 * whether a later chain level shows, so marking after placing would leave opened levels out.
 */
#include "voltTilin/pantallas/Logros.h"

#include "voltTilin/MainGame.h"
#include "voltTilin/RegistroPantallas.h"

#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "voltEscenario/FinRonda.h"
#include "voltTilin/displayUtil/Logro.h"

#include <algorithm>

namespace volt {

[[maybe_unused]] const bool registrado = RegistroPantallas::registra(
    "logros", {.tipo = EntradaPantalla::Tipo::Completa,
                .crea = []() -> engine::DisplayObjectPtr {
                    DataManager* io = MainGame::main ? MainGame::main->io() : nullptr;
                    return io ? Logros::create(*io) : nullptr;
                },
                .alMostrar = [](engine::DisplayObject& p) { static_cast<Logros&>(p).reset(); }});

std::shared_ptr<Logros> Logros::create(DataManager& io) { return std::make_shared<Logros>(io); }

// muestra is virtual, but during construction the call resolves to this class's version, not to an
// override in a derived class.
Logros::Logros(DataManager& io) : ListaEscenario(io, "logros") { muestra("clasico"); }

void Logros::muestra(const std::string& escenario) {
    eligeEscenario(escenario, "ltitulo");
    for (auto& f : filas_) f->removeFromParent();
    filas_.clear();
    for (const Logro& r : DataLoader::loadLogros(escenario_ == "terror" ? "logros_terror" : "logros"))
        filas_.push_back(displayUtil::Logro::create(r.id, r.titulo, r.texto, FinRonda::numero(r.monedas), r.consecutivo));
    actualizaLogros();
    coloca();
    reset();
}

// Changes the rows' looks, not their placement: a level that opens here appears once coloca has
// run.
void Logros::actualizaLogros() {
    const auto& desbloqueados = io_.getLogrosDesbloqueados();
    for (auto& f : filas_) {
        if (std::find(desbloqueados.begin(), desbloqueados.end(), f->id) != desbloqueados.end()) {
            f->done();
        } else if (f->id.size() > 1 && f->id[0] == 'i') {
            // A counter achievement is its counter's key and one digit: "ichiles3" shows ichiles.
            f->actualizaTotal(FinRonda::numero(io_.logrosIndex.get(std::string_view(f->id).substr(0, f->id.size() - 1))));
        }
    }
}

// y moves on for placed rows only, so hidden levels leave no gap: if rows 0 and 2 alone are
// visible, they sit at yInicial_ and yInicial_ + 90.
void Logros::coloca() {
    float y = yInicial_, fondo = yInicial_;
    float ancho = 0;
    for (std::size_t i = 0; i < filas_.size(); ++i) {
        auto& f = filas_[i];
        // A later level of a chain waits until the record before it shows the achieved mark.
        const bool visible = f->consecutivo <= 1 || (i > 0 && filas_[i - 1]->isDone());
        if (!visible) continue;
        f->setPosition(kMargen, y);
        holder_->addChild(f);
        fondo = y + f->height();
        ancho = std::max(ancho, f->ancho());
        y += kSeparacion;
    }
    // fondo is the last placed row's bottom edge, or yInicial_ when no row was placed; ancho is
    // then 0.
    area_->setSize(ancho, fondo);
    area_->setX(kMargen);
}

std::vector<std::shared_ptr<displayUtil::Logro>> Logros::colocadas() const {
    std::vector<std::shared_ptr<displayUtil::Logro>> r;
    for (const auto& f : filas_)
        if (f->parent() == holder_.get()) r.push_back(f);
    return r;
}

} // namespace volt
