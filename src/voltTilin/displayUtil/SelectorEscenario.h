#pragma once

#include "engine/display/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace volt {

class Boton;

// The classic / terror switch at the top of the achievement and high-score lists: two play-shaped
// buttons side by side, 20 points apart, centred on the screen, named after the stage each one
// selects ("clasico", "terror").
class SelectorEscenario : public engine::Sprite {
public:
    static constexpr float kSeparacion = 20;
    static constexpr float kTamTexto = 60;
    static constexpr std::uint32_t kVerde = 0x009900;
    static constexpr std::uint32_t kOliva = 0x595900;

    static std::shared_ptr<SelectorEscenario> create(std::function<void(const std::string&)> alElegir);
    explicit SelectorEscenario(std::function<void(const std::string&)> alElegir);

    const std::shared_ptr<Boton>& clasico() const { return clasico_; }
    const std::shared_ptr<Boton>& terror() const { return terror_; }

private:
    std::shared_ptr<Boton> clasico_, terror_;
};

// The text the lists put after their title for a stage: " - " and the stage's name.
std::string tituloDeEscenario(const std::string& clave, const std::string& escenario);

} // namespace volt
