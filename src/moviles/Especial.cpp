#include "moviles/Especial.h"

#include "VoltMain.h"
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
    if (!tieneArte() || !Arte::hasAssets()) return;
    const std::string base = Arte::mediaDir() + "/" + escenario_ + "/especiales/" + nombreAtlas();
    Arte::assets().enqueue(base + ".png");
    Arte::assets().enqueue(base + ".xml");
}

std::string Especial::nombreAtlas() const { return "e_" + subtipo + VoltMain::hd; }

std::shared_ptr<engine::Texture> Especial::tex(std::string_view name) const {
    return atlas ? atlas->getTexture(name) : nullptr;
}

void Especial::initEspecial() {
    if (auto* sm = SoundManager::SM.get()) sm->initEspecial(subtipo);
    std::weak_ptr<Especial> self = std::static_pointer_cast<Especial>(sharedThis());
    VoltEscenario::juggler().delayCall(
        [self] {
            if (auto e = self.lock()) e->initFin();
        },
        2.0, this);
}

std::optional<BonusResult> Especial::bonus(double dx, double dy, Nave&) { return BonusResult{dx, dy, false}; }

void Especial::outroEspecial() {
    if (auto* sm = SoundManager::SM.get()) sm->outroEspecial();
    std::weak_ptr<Especial> self = std::static_pointer_cast<Especial>(sharedThis());
    VoltEscenario::juggler().delayCall(
        [self] {
            auto e = self.lock();
            if (e && e->ronda()) e->ronda()->terminaEspecial();
        },
        0.5, this);
}

void Especial::dispose() {
    atlas.reset();
    if (!tieneArte() || !Arte::hasAssets()) return;
    Arte::assets().removeTextureAtlas(nombreAtlas());
    Arte::assets().removeTexture(nombreAtlas());
}

} // namespace volt
