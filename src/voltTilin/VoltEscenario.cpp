#include "voltTilin/VoltEscenario.h"

#include "VoltMain.h"
#include "engine/assets/TextureAtlas.h"
#include "voltEscenario/arte/BarraGasolina.h"
#include "voltEscenario/arte/EscenarioBase.h"
#include "voltTilin/arte/Arte.h"
#include "voltTilin/pantallas/Pausa.h"

namespace volt {

bool& VoltEscenario::banpausa = Pausa::banpausa;
VoltEscenario* VoltEscenario::actual_ = nullptr;
std::string VoltEscenario::escenarioArte_ = "clasico";

const std::shared_ptr<engine::Juggler>& VoltEscenario::jugglerPtr() {
    static auto clock = std::make_shared<engine::Juggler>();
    return clock;
}

engine::Juggler& VoltEscenario::juggler() { return *jugglerPtr(); }

VoltEscenario::VoltEscenario() { actual_ = this; }

VoltEscenario::~VoltEscenario() {
    if (actual_ == this) actual_ = nullptr;
}

std::shared_ptr<engine::Texture> VoltEscenario::textura(std::string_view name) {
    if (!Arte::hasAssets()) return nullptr;
    return Arte::assets().getTexture(name);
}

std::vector<std::shared_ptr<engine::Texture>> VoltEscenario::texturas(std::string_view prefix) {
    std::vector<std::shared_ptr<engine::Texture>> out;
    if (!Arte::hasAssets()) return out;
    auto& a = Arte::assets();
    if (auto atlas = a.getTextureAtlas(escenarioArte_ + VoltMain::hd)) atlas->getTextures(prefix, out);
    if (out.empty()) a.getTextures(prefix, out);
    return out;
}

void VoltEscenario::especialesComplete(double ratio) {
    if (ratio >= 1) dispatchEventWith(engine::Event::COMPLETE);
}

void VoltEscenario::dispose() {
    removeChildren();
    // Nothing of a disposed game may keep running on the round's clock.
    juggler().purge();
    banpausa = false;
    Arte::unloadEscenario();
}

} // namespace volt
