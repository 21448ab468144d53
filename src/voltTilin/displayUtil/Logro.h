#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace volt {

class Ventana;

// The achievement panel lives in its own namespace: the catalogue record of an achievement
// (data/Registros.h) is volt::Logro.
namespace displayUtil {

// An achievement panel as wide as the screen less 100 points: title, description, the coin
// reward, and at the top right the progress or, once achieved, the gold mark with a trophy.
// Shown by the end-of-game popups and listed by the achievement screen.
class Logro : public engine::Sprite {
public:
    static constexpr float kAlto = 85;
    static constexpr float kMargen = 100;  // the screen width minus the panel's
    static constexpr std::uint32_t kOro = 0xFFCC00;
    static constexpr std::uint32_t kCrema = 0xFFEDC5;

    // `monedas`: the reward as text.
    static std::shared_ptr<Logro> create(std::string lid, const std::string& titulo, const std::string& descripcion,
                                         const std::string& monedas, int consecutivo = 0);
    Logro(std::string lid, const std::string& titulo, const std::string& descripcion, const std::string& monedas,
          int consecutivo);

    std::string id;
    // Position of the achievement in its chain (0 standalone).
    int consecutivo = 0;

    // Marks the achievement as achieved, once: the trophy and the gold "achieved" text.
    void done();
    bool isDone() const;
    // Shows a progress count at the top right.
    void actualizaTotal(const std::string& s);

    float ancho() const { return ancho_; }
    const engine::TextFieldPtr& totales() const { return totales_; }
    const engine::TextFieldPtr& titulo() const { return titulo_; }
    const engine::TextFieldPtr& descripcion() const { return descripcion_; }
    const engine::TextFieldPtr& recompensa() const { return recompensa_; }
    const engine::ImagePtr& trofeo() const { return trofeo_; }

private:
    float ancho_;
    engine::TextFieldPtr titulo_, descripcion_, recompensa_, totales_;
    engine::ImagePtr trofeo_, brillo_;
};

} // namespace displayUtil
} // namespace volt
