/*
 * Lays pickups and one special on the road ahead, moves them with the road and the camera, and
 * tests the vehicle against them. initItems must come first in a game: it fills two sets, which
 * repopular then lays out in turn, moving the same objects instead of making new ones. The lists
 * keep the pickups alive after they leave the field layer. A pickup's yor is its height without
 * camera shift: repopular adds origeny to it, desplazaY moves only y, and alSuelo goes back to it.
 * colisiones walks the layer's children, so what is outside the layer cannot be hit.
 */
#include "voltEscenario/campo/Campo.h"

#include "VoltMain.h"
#include "data/Contadores.h"
#include "moviles/RegistroPremios.h"
#include "sonido/SoundManager.h"
#include "util/EventLog.h"
#include "util/Random.h"
#include "util/UtilEspecial.h"
#include "voltEscenario/arte/LetreroEspecial.h"
#include "voltEscenario/arte/Nave.h"
#include "voltTilin/VoltEscenario.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace volt {

Campo::Campo(EtapaCampo etapa, Capas capas, Contadores* contadores, double limitepiso, double centroy)
    : etapa_(etapa), capas_(std::move(capas)), contadores_(contadores), limitepiso_(limitepiso), centroy_(centroy) {
    salientes_.reserve(64);
    puntos_.reserve(kSlots + 1);
    numeros_.reserve(kSlots + 1);
}

// The layers are shared and may outlive this object, so its pickups and special are taken out of
// the field here.
Campo::~Campo() {
    disposeItems();
    quitaEspecial();
}

// ---- the sets ----

PremioPtr Campo::crea(std::string_view id) const {
    const EntradaPremio* e = RegistroPremios::busca(id);
    if (!e) {
        const std::string m = "no pickup is registered as \"" + std::string(id) + "\"";
        std::fprintf(stderr, "volt: %s\n", m.c_str());
        EventLog::log("error", {{"message", m}});
        return nullptr;
    }
    PremioPtr p = e->crea();
    // The counter is null when the controller has no counters or the registry entry names none.
    p->setContador(contadores_ && !e->contador.empty() ? contadores_->busca(e->contador) : nullptr);
    return p;
}

// An unregistered id is skipped, which can leave the list shorter than kSlots; initItems then
// rebuilds both sets at the next game. The extra place reserved is for the carried pickup.
void Campo::llena(std::vector<PremioPtr>& lista) {
    lista.clear();
    lista.reserve(kSlots + 1);
    for (int i = 0; i < kSlots; ++i) {
        PremioPtr p = crea(conjunto_->premio(i));
        if (!p) continue;
        // With the pivot at the picture's height, y marks the bottom edge; without a picture the
        // pickup's own height serves.
        if (conjunto_->deUnTipo) p->setPivotY(p->imagen() ? p->imagen()->height() : p->height());
        lista.push_back(std::move(p));
    }
}

// The parent check lets callers pass a pickup that has already left the field.
void Campo::quitaDelCampo(Premio& p) {
    if (capas_.contenido && p.parent() == capas_.contenido.get()) capas_.contenido->removeChild(&p);
}

// Cuts from the end because initItems appends the carried pickup last, so what goes is the one
// from the previous game.
void Campo::recorta(std::vector<PremioPtr>& lista) {
    while (int(lista.size()) > kSlots) {
        quitaDelCampo(*lista.back());
        lista.pop_back();
    }
}

void Campo::disposeItems() {
    for (auto* lista : {&premios1, &premios2}) {
        for (auto& p : *lista) quitaDelCampo(*p);
        lista->clear();
    }
    // Forgetting the set makes the next initItems build both lists again.
    conjunto_ = nullptr;
    premiosi = 0;
}

void Campo::initItems(std::string_view naveId, std::string_view itemId) {
    const ConjuntoPremios* c = &ConjuntoPremios::de(etapa_, naveId);
    // Comparing addresses is enough because ConjuntoPremios::de returns the same object for the
    // same set.
    if (c != conjunto_ || int(premios1.size()) < kSlots || int(premios2.size()) < kSlots) {
        disposeItems();
        conjunto_ = c;
        llena(premios1);
        llena(premios2);
    }
    recorta(premios1);
    recorta(premios2);

    // Added after the 23 regular slots, the carried pickup lands among the airborne ones in
    // repopular and does not get the bottom-edge pivot that llena applies.
    if (const ConjuntoPremios::Llevado* extra = ConjuntoPremios::llevado(etapa_, itemId)) {
        for (auto* lista : {&premios1, &premios2})
            if (PremioPtr p = crea(extra->premio)) lista->push_back(std::move(p));
        if (extra->cargaSonido) SoundManager::loadAuxiliar(itemId);
    }
    premiosi = std::int32_t(premios1.size());
}

// ---- batches ----

void Campo::repopularReset() {
    for (auto* lista : {&premios1, &premios2})
        for (auto& p : *lista) quitaDelCampo(*p);
}

// While this set is laid out, pickups of the other may still be on their way across the screen,
// which is why there are two.
void Campo::repopular(double dif, double origeny) {
    auto& lista = premiosb ? premios1 : premios2;
    // The turn changes before the early return, so the sets alternate even when nothing is placed.
    premiosb = !premiosb;
    if (!capas_.contenido || vacio) return;
    auto& campo = *capas_.contenido;
    // The list size also limits n, so a premiosi larger than the list cannot index past its end.
    const int n = std::min<int>(premiosi, int(lista.size()));

    auto coloca = [&](Premio& p, double x, double yor) {
        p.setX(float(x));
        p.yor = yor;
        p.setY(float(yor + origeny));
        // colisiones skips inactive pickups, so a reused one must be switched on again.
        p.activo = true;
        p.setVisible(true);
        campo.addChild(p.sharedThis());
    };

    // Two ground pickups at different multiples of 100.
    RandomXY::coordenadasXY(std::min(n, 2), 5000, 1, 100, 1, puntos_, numeros_);
    for (std::size_t i = 0; i < puntos_.size(); ++i) coloca(*lista[i], puntos_[i].x + dif, limitepiso_);
    // The rest in the air, each in its own cell of 1 x 40 points, from 1700 above the ground line.
    if (n > 2) {
        // With 24 pickups, 2 stand on the ground and 22 go here, starting at list index 2. A point
        // with y 300 gives a yor of -1400.
        RandomXY::coordenadasXY(n - 2, 5000, 2000, 1, 40, puntos_, numeros_);
        for (std::size_t i = 0; i < puntos_.size(); ++i) coloca(*lista[i + 2], puntos_[i].x + dif, puntos_[i].y - 1700);
    }

    // The pickups were just added on top, so the vehicle, the set piece and the HUD are added
    // again in this order to be drawn over them. The set piece is included only if it is already
    // in the field.
    if (capas_.nave) campo.addChild(capas_.nave);
    if (capas_.especialContent && capas_.especialContent->parent() == &campo) campo.addChild(capas_.especialContent);
    if (capas_.interfaz) campo.addChild(capas_.interfaz);
}

// With 5012 points travelled, the batch begins 12 points left of the right screen edge, where it
// would be had it been laid exactly at 5000.
bool Campo::repopularSiToca(double& avanceAux, double origeny) {
    if (avanceAux < kRango) return false;
    repopular(kRango - avanceAux + VoltMain::screenWidth, origeny);
    avanceAux = 0;
    return true;
}

// ---- the special ----

void Campo::setEspeciales(std::vector<EspecialColocable> especiales) { especiales_ = std::move(especiales); }

// The random heights end at centroy and reach up from there by 750 or 2000 points. For a random
// value of 0.5, "papel" gets 375 - (750 - centroy), which is centroy - 375.
double Campo::alturaEspecial(EtapaCampo etapa, std::string_view s, double screenHeight, double centroy) {
    if (etapa == EtapaCampo::Terror) return s == "jinete" || s == "zombi" ? screenHeight - 60 : 0;
    if (s == "lucha" || s == "puerco" || s == "corre") return screenHeight - 60;
    if (s == "satelite") return -3500;
    if (s == "umbra" || s == "papel") return std::ceil(Random::random() * 750) - (750 - centroy);
    return std::ceil(Random::random() * 2000) - (2000 - centroy);
}

void Campo::repopularEspecial(double origeny) {
    if (especiales_.empty() || vacio) return;
    int k = eligeEspecial ? eligeEspecial() : UtilEspecial::especialRandom();
    // An index outside the list falls back to the first special.
    if (k < 0 || k >= int(especiales_.size())) k = 0;
    const EspecialColocable& e = especiales_[std::size_t(k)];
    // An entry without a pickup leaves the previous special and the sign as they were.
    if (!e.premio) return;
    especial = e.premio;
    especialSubtipo = e.subtipo;
    especial->setX(float(kXEspecial));
    especial->yor = alturaEspecial(etapa_, e.subtipo, VoltMain::screenHeight, centroy_);
    especial->setY(float(especial->yor + origeny));
    // The sign waits hidden at its right-hand position with the new icon until actualizaLetrero
    // starts driving it.
    if (auto& l = capas_.letreroEsp) {
        l->setVisible(false);
        l->setX(float(l->lright));
        l->changeFoto(VoltEscenario::textura(e.img));
    }
    if (capas_.contenido) capas_.contenido->addChild(especial);
}

void Campo::quitaEspecial() {
    if (especial) quitaDelCampo(*especial);
    especial.reset();
    especialSubtipo.clear();
}

bool Campo::especialEnCampo() const {
    return especial && capas_.contenido && especial->parent() == capas_.contenido.get();
}

void Campo::actualizaLetrero() {
    if (!especial || !capas_.letreroEsp || especial->x() >= kLetreroDesde) return;
    capas_.letreroEsp->actualiza(especial->x(), especial->y());
}

// ---- the field's own motion ----

void Campo::desplazaX(double dx) {
    if (!capas_.contenido) return;
    auto& campo = *capas_.contenido;
    // Leavers are collected first and removed after the loop, since removing a child during it
    // would shift the indices still to be visited.
    salientes_.clear();
    const int total = campo.numChildren();
    // Child 0 is passed over here and in the other loops over the layer.
    for (int i = 1; i < total; ++i) {
        auto* m = dynamic_cast<Movil*>(campo.getChildAt(i));
        if (!m) continue;
        m->setX(float(m->x() - dx));
        const float x = m->x();
        if (m->tipo == "deco") {
            // Scenery pieces vary in width, so each must be past the edge by its full width; the x
            // < 0 test avoids measuring those still on screen. Other things leave beyond 100
            // points.
            if (x < 0 && x < -m->width()) salientes_.push_back(m);
        } else if (x < -100) {
            salientes_.push_back(m);
        }
    }
    for (auto* m : salientes_) campo.removeChild(m);
}

void Campo::desplazaY(double d) {
    if (!capas_.contenido) return;
    auto& campo = *capas_.contenido;
    const int total = campo.numChildren();
    for (int i = 1; i < total; ++i)
        if (auto* m = dynamic_cast<Movil*>(campo.getChildAt(i))) m->setY(float(m->y() + d));
}

// Setting y from yor, rather than undoing the camera's moves, leaves no rounding error from the
// many small steps of desplazaY.
void Campo::alSuelo() {
    if (!capas_.contenido) return;
    auto& campo = *capas_.contenido;
    const int total = campo.numChildren();
    for (int i = 1; i < total; ++i)
        if (auto* m = dynamic_cast<Movil*>(campo.getChildAt(i))) m->setY(float(m->yor));
}

// ---- collisions ----

Campo::Golpe Campo::colisiones(double& dx, double& dy, Nave& nave) {
    Golpe g;
    if (!capas_.contenido) return g;
    auto& campo = *capas_.contenido;
    const engine::Rectangle caja = nave.getColitionBounds();
    // The child count is read again on each pass because touching the special removes a child and
    // onEspecial may change the field.
    for (int i = 1; i < campo.numChildren(); ++i) {
        auto* p = dynamic_cast<Premio*>(campo.getChildAt(i));
        if (!p || !p->activo || p->x() > kXColision || p->y() < centroy_ - 100) continue;
        const engine::Rectangle b = p->getBounds(&campo);
        // A pickup without a picture has no area and is never hit.
        if (b.isEmpty() || !caja.intersects(b)) continue;
        if (p->tipo == "especial") {
            if (!onEspecial) continue;
            // This shared pointer keeps the special alive through the callback even if the layer
            // and `especial` both let go of it.
            auto tocado = std::static_pointer_cast<Premio>(p->sharedThis());
            campo.removeChild(p);
            // The next child has moved into this index, so stepping back keeps it from being
            // skipped.
            --i;
            onEspecial(*tocado);
            continue;
        }
        g.premio = p;
        // Speed and power are noted before bonus runs, because bonus receives the vehicle and may
        // change its power.
        g.dx0 = dx;
        g.dy0 = dy;
        g.rotation = nave.rotacion();
        g.poder0 = nave.poder();
        // An empty result leaves dx and dy unchanged, yet the hit is still reported and ends the
        // search.
        if (auto r = p->bonus(dx, dy, nave)) {
            dx = r->dx;
            dy = r->dy;
        }
        g.dx = dx;
        g.dy = dy;
        g.poder = nave.poder();
        if (EventLog::enabled())
            EventLog::log("pickup", {{"clase", p->clase()}, {"dx0", g.dx0}, {"dy0", g.dy0}, {"dx", g.dx}, {"dy", g.dy},
                                     {"rotation", g.rotation}, {"poder0", g.poder0}, {"poder", g.poder}});
        return g;
    }
    return g;
}

} // namespace volt
