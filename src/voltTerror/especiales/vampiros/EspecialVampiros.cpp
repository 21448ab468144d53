/*
 * Carries two riders and three flying bats over a band of bat images, with all movement stepped
 * from bonus instead of tweens. arma tiles the band and builds the group, initFin places
 * everything and starts the sound loop, and each bonus call moves the bats, advances the band's
 * six-frame cycle and adds to the distance. The cycle counter and the band's x must start together
 * at 0, which reset and initFin see to between them. arma has to run before initFin.
 */
#include "voltTerror/especiales/vampiros/EspecialVampiros.h"

#include "VoltMain.h"
#include "sonido/SoundManager.h"
#include "voltClasico/especiales/auxiliares/HojaInversaParticle.h"
#include "voltClasico/especiales/auxiliares/Montaje.h"
#include "voltTilin/VoltEscenario.h"

namespace volt {

namespace {
[[maybe_unused]] const bool registrado =
    RegistroEspeciales::registra("e_vampiros", {"terror", [] { return EspecialVampiros::create(); }});
}

std::shared_ptr<EspecialVampiros> EspecialVampiros::create() {
    auto e = std::shared_ptr<EspecialVampiros>(new EspecialVampiros());
    e->loadArte();
    return e;
}

EspecialVampiros::EspecialVampiros() : Especial("vampiros", "terror") {}

void EspecialVampiros::arma() {
    desarma();
    const float W = float(VoltMain::screenWidth);
    vod = clip("vod");
    zada = clip("zada");
    // Pairs of bats every 250 points, in two rows 200 apart, until the band outruns the screen by 250.
    murcielagos = engine::Sprite::create();
    const auto banda = tex("murcielagos");
    // Width is tested before each pair. On a screen 480 wide the goal is 730; with an image 300
    // wide the band measures 300, 550, then 800, so three pairs are laid. A missing texture ends
    // the loop at once and leaves an empty band.
    for (int k = 0; banda && murcielagos->width() < W + 250; ++k) {
        for (float y : {0.0f, 200.0f}) {
            auto b = engine::Image::create(banda);
            b->setPosition(float(250 * k), y);
            murcielagos->addChild(b);
        }
    }
    altoBanda = murcielagos->height();
    vampHolder =
        grupo(kVampiros, vampiros, [this](std::size_t) { return HojaInversaParticle::create(tex("murcielago")); });
}

void EspecialVampiros::desarma() {
    // Must come first, while the pointers still lead to what is on the layer.
    reset();
    zada.reset();
    vod.reset();
    murcielagos.reset();
    vampHolder.reset();
    vampiros.clear();
}

void EspecialVampiros::initFin() {
    cuenta("ivampiros");
    quitaPortada();
    auto* r = ronda();
    const float H = float(VoltMain::screenHeight), C = r ? float(r->centroy) : 0;

    vod->setPosition(150, C - 100);
    // zada keeps a fixed offset from vod, 47 to the left and 3 up; a change to vod's place has to
    // be repeated here.
    zada->setPosition(150 - 47, C - 100 - 3);
    arrancaAlReloj(vod);
    arrancaAlReloj(zada);

    murcielagos->setPosition(0, (H - altoBanda) / 2);
    // One height per bat. If kVampiros grows without a new entry here, the code still compiles and
    // the added bat gets height 0.
    const float alturas[kVampiros] = {C, C + 70, C - 200};
    for (std::size_t i = 0; i < vampiros.size(); ++i) vampiros[i]->init(100, 100, alturas[i], 0, 0, 0, 0, 15);
    if (auto* c = capa()) {
        // Index 0 puts the band beneath what the layer already holds; the bats and riders go on
        // top.
        c->addChildAt(murcielagos, 0);
        c->addChild(vampHolder);
        c->addChild(zada);
        c->addChild(vod);
    }
    if (r) r->comienzaEspecial();
    if (auto* sm = SoundManager::SM.get()) sm->loopEspecial();
}

std::optional<BonusResult> EspecialVampiros::bonus(double, double, Nave&) {
    avance += kPaso;
    for (auto& v : vampiros) v->advance();
    // The band steps left every two frames and jumps back every six.
    aux += 1;
    if (murcielagos) {
        // Over six frames x reads 0, -70, -70, -140, -140, 0. The furthest shift, 140, stays
        // within the 250 points of spare width.
        if (aux == 2 || aux == 4) murcielagos->setX(murcielagos->x() - 70);
        else if (aux == 6) murcielagos->setX(0);
    }
    if (aux == 6) aux = 0;
    // 8000 is not a multiple of 65: 123 steps give 7995, so the 124th ends the special at 8060,
    // with a full last step.
    return BonusResult{kPaso, 0, avance >= kLimite};
}

void EspecialVampiros::reset() {
    delReloj(zada);
    delReloj(vod);
    for (auto* o : {static_cast<engine::DisplayObject*>(murcielagos.get()),
                    static_cast<engine::DisplayObject*>(vampHolder.get()),
                    static_cast<engine::DisplayObject*>(zada.get()), static_cast<engine::DisplayObject*>(vod.get())})
        if (o) o->removeFromParent();
    bg.reset();
    avance = 0;
    aux = 0;
}

} // namespace volt
