/*
 * Carries a special from its queued art through the title card to the white fade that ends it,
 * leaving the set piece to subclasses through virtual hooks. Control moves by callbacks on the
 * round's juggler: initEspecial schedules initFin, and outroEspecial schedules the round's
 * terminaEspecial. The texture helpers read the atlas, so it has to be set before prepara runs.
 * The round reaches this code through the context, and without one the layer and the counters are
 * skipped.
 */
#include "moviles/Especial.h"

#include "VoltMain.h"
#include "data/Contadores.h"
#include "moviles/Anima.h"
#include "util/UtilEspecial.h"
#include "voltTilin/arte/EspecialPortada.h"
#include "sonido/SoundManager.h"
#include "voltTilin/VoltEscenario.h"
#include "voltTilin/arte/Arte.h"

namespace volt {

Especial::Especial(std::string s, std::string escenario) : subtipo(std::move(s)), escenario_(std::move(escenario)) {
    tipo = "especial";
}

Especial::~Especial() = default;

void Especial::loadArte() {
    img = engine::Image::create(VoltEscenario::textura("ee_" + subtipo));
    img->setPivotX(30);
    img->setPivotY(30);
    addChild(img);
    // The same test guards the release in dispose, so the two must change together.
    if (!tieneArte() || !Arte::hasAssets()) return;
    // With stage "clasico" and subtipo "ovni", base is the media folder plus
    // "/clasico/especiales/e_ovni" and the definition suffix.
    const std::string base = Arte::mediaDir() + "/" + escenario_ + "/especiales/" + nombreAtlas();
    Arte::assets().enqueue(base + ".png");
    Arte::assets().enqueue(base + ".xml");
}

std::string Especial::nombreAtlas() const { return "e_" + subtipo + VoltMain::hd; }

std::shared_ptr<engine::Texture> Especial::tex(std::string_view name) const {
    return atlas ? atlas->getTexture(name) : nullptr;
}

std::vector<std::shared_ptr<engine::Texture>> Especial::frames(std::string_view prefix) const {
    return atlas ? atlas->getTextures(prefix) : std::vector<std::shared_ptr<engine::Texture>>{};
}

std::shared_ptr<engine::MovieClip> Especial::clip(std::string_view prefix, float fps) const {
    return engine::MovieClip::create(frames(prefix), fps);
}

engine::ImagePtr Especial::imagen(std::string_view name) const { return engine::Image::create(tex(name)); }

engine::Sprite* Especial::capa() const { return ronda() ? ronda()->especialContent.get() : nullptr; }

// Only detaches the two: bg and bgaux go on holding their objects.
void Especial::quitaPortada() {
    if (bg) bg->removeFromParent();
    if (bgaux) bgaux->removeFromParent();
}

// A key that busca does not find is skipped, so a mistyped one counts nothing and raises no error.
void Especial::cuenta(std::string_view clave) const {
    if (auto* c = ronda() ? ronda()->contadoresRonda() : nullptr)
        if (auto* v = c->busca(clave)) ++*v;
}

void Especial::alReloj(const std::shared_ptr<engine::MovieClip>& c) {
    if (c) VoltEscenario::juggler().add(c);
}

void Especial::arrancaAlReloj(const std::shared_ptr<engine::MovieClip>& c) {
    if (!c) return;
    // A clip kept from an earlier run may stand at any frame, so it is rewound before it joins the
    // clock.
    c->setCurrentFrame(0);
    c->play();
    alReloj(c);
}

void Especial::en(double t, std::function<void()> f) {
    // The guard is weak, so a waiting step does not keep the special alive.
    std::weak_ptr<Especial> self = std::static_pointer_cast<Especial>(sharedThis());
    VoltEscenario::juggler().delayCall(std::move(f), t, this)->setGuard(self);
}

void Especial::delReloj(const std::shared_ptr<engine::MovieClip>& c) {
    if (c) VoltEscenario::juggler().remove(c);
}

// portada_ also marks that this has run: initEspecial calls it only while the card is null, and
// dispose clears the card so that the next run builds again.
void Especial::prepara() {
    portada_ = EspecialPortada::create(tex("todo"));
    if (auto* sm = SoundManager::SM.get()) sm->precargaEspecial(subtipo);
    arma();
}

void Especial::initEspecial() {
    auto* r = ronda();
    bgaux = UtilEspecial::getFade();
    // The title card and the set piece come from prepara; a special the round never prepared makes
    // them now, so initFin always finds its pieces.
    if (!portada_) prepara();
    auto card = portada_;
    card->setAlpha(1);
    bg = card;
    if (r && r->especialContent) {
        // The card goes in before the white, which therefore covers it.
        r->especialContent->addChild(bg);
        if (bgaux) r->especialContent->addChild(bgaux);
    }
    if (auto* sm = SoundManager::SM.get()) sm->initEspecial(subtipo);

    std::weak_ptr<Especial> self = std::static_pointer_cast<Especial>(sharedThis());
    if (bgaux) {
        bgaux->setAlpha(1);
        // The first flash fades over 0 to 0.25 s and the second rises from 1.75 to 2.0 s, so the
        // two tweens never drive the alpha at the same time.
        Anima(bgaux, kDestello).alpha(0);
        // The white comes back over the zoom-out, and the set piece is built under full white.
        // Guarded by the special (the white rectangle is kept for the whole run), the callback can
        // hold `this`: a plain pointer is stored without allocating.
        Anima(bgaux, kDestello)
            .alpha(1)
            .retraso(kIntro - kDestello)
            .alTerminar([this] { initFin(); })
            .tween()
            ->setGuard(self);
    } else {
        // Without a white rectangle initFin still comes at 2.0 s, the moment the second flash
        // would have ended.
        VoltEscenario::juggler().delayCall(
            [self] {
                if (auto e = self.lock()) e->initFin();
            },
            kIntro, this);
    }
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    const float w = EspecialPortada::kAncho, h = EspecialPortada::kAlto;
    card->setScale(2);
    // Position and scale change together to keep the card centred: with W 800 and w 300, x is 100
    // at scale 2 and 250 at scale 1.
    card->setPosition((W - 2 * w) / 2, (H - 2 * h) / 2);
    Anima(bg, kDestello, engine::Transitions::easeOutElastic).escala(1).x((W - w) / 2).y((H - h) / 2);
    Anima(bg, kDestello, engine::Transitions::easeInBack)
        .escala(2)
        .x((W - 2 * w) / 2)
        .y((H - 2 * h) / 2)
        .retraso(kIntro - kDestello);
}

std::optional<BonusResult> Especial::bonus(double dx, double dy, Nave&) { return BonusResult{dx, dy, false}; }

void Especial::outroEspecial() {
    std::weak_ptr<Especial> self = std::static_pointer_cast<Especial>(sharedThis());
    bgaux = UtilEspecial::getFade();
    auto* r = ronda();
    if (bgaux && r && r->especialContent) {
        bgaux->setAlpha(0);
        r->especialContent->addChild(bgaux); // on top
        // Guarded by the special, as the intro's white is.
        Anima(bgaux, kFade)
            .alpha(1)
            .alTerminar([this] {
                if (ronda()) ronda()->terminaEspecial();
            })
            .tween()
            ->setGuard(self);
    } else {
        // With no white or no layer the round still gets its terminaEspecial after the same 0.5 s.
        VoltEscenario::juggler().delayCall(
            [self] {
                auto e = self.lock();
                if (e && e->ronda()) e->ronda()->terminaEspecial();
            },
            kFade, this);
    }
    if (auto* sm = SoundManager::SM.get()) sm->outroEspecial();
}

void Especial::dispose() {
    // The set piece goes first, while the atlas it was built from is still held.
    desarma();
    // The title card shows the atlas too; a special prepared again makes both anew.
    portada_.reset();
    atlas.reset();
    if (!tieneArte() || !Arte::hasAssets()) return;
    // The .png and .xml were queued under one base name, so the same name removes both the atlas
    // and its texture.
    Arte::assets().removeTextureAtlas(nombreAtlas());
    Arte::assets().removeTexture(nombreAtlas());
}

} // namespace volt
