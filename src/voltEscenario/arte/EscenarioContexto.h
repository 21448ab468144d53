#pragma once

#include "engine/animation/Juggler.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Texture.h"

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace volt {

// What a scenery needs from the rest of the game, handed in by the round controller so the scenery
// builds and tests on its own: the logical screen, the art definition, where textures come from, the
// round's tween clock and the game's random source.
struct EscenarioContexto {
    using TexturePtr = std::shared_ptr<engine::Texture>;

    float ancho = 1280;      // logical screen width
    float alto = 720;        // logical screen height
    float scaleFactor = 1;   // 1, or 0.5 in low definition

    std::function<TexturePtr(std::string_view)> textura;                   // one texture by name
    std::function<std::vector<TexturePtr>(std::string_view)> texturas;     // frame list by prefix
    std::shared_ptr<engine::Juggler> juggler;                              // the round's tween clock
    std::function<double()> aleatorio;                                     // uniform in [0, 1)

    // Full path of the space tile picture ("media/clasico/espacio.png" of the media folder); empty: none.
    std::string rutaEspacio;

    // Textures from an asset store that outlives the scenery (the game's single store).
    static void usarAssets(EscenarioContexto& c, const engine::AssetManager& assets) {
        c.textura = [&assets](std::string_view n) { return assets.getTexture(n); };
        c.texturas = [&assets](std::string_view p) { return assets.getTextures(p); };
    }

    TexturePtr tex(std::string_view name) const { return textura ? textura(name) : nullptr; }
    std::vector<TexturePtr> frames(std::string_view prefix) const {
        return texturas ? texturas(prefix) : std::vector<TexturePtr>{};
    }
    double random() const {
        if (aleatorio) return aleatorio();
        static std::mt19937 gen{std::random_device{}()};
        return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
    }
};

} // namespace volt
