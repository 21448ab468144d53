#pragma once

#include "sonido/SoundManager.h"

#include <memory>

namespace volt {

// The classic stage's sound set: its music and jingle, its five pickup sounds, its in-game sounds and
// the sounds of its ten specials.
class SoundClasico : public SoundManager {
public:
    static std::shared_ptr<SoundClasico> create();

    std::shared_ptr<engine::SoundChannel> playItem(std::string_view s) override;
    void initEspecial(std::string_view s) override;
    void precargaEspecial(std::string_view s) override;

    std::shared_ptr<engine::Sound> i_nube, i_resorte, i_cactus, i_chile, i_manzana;

protected:
    SoundClasico() = default;
};

} // namespace volt
