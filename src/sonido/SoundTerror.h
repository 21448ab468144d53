#pragma once

#include "sonido/SoundManager.h"

#include <memory>

namespace volt {

// The terror stage's sound set: its music and jingle, its six pickup sounds (the lightning at most
// once a second on the application clock), its in-game sounds and the sounds of its seven specials.
class SoundTerror : public SoundManager {
public:
    static constexpr double kPausaRayo = 1.0; // seconds

    static std::shared_ptr<SoundTerror> create();

    std::shared_ptr<engine::SoundChannel> playItem(std::string_view s) override;
    void initEspecial(std::string_view s) override;
    void precargaEspecial(std::string_view s) override;

    // True when the lightning sound may play (a second has passed on the application clock since the
    // last one).
    bool auxRayo() const;

    std::shared_ptr<engine::Sound> i_rayo, i_baba, i_arana, i_fantasma, i_rana, i_babaresbala;

protected:
    SoundTerror() = default;
    const Ingame& ingame() const override;

private:
    double ultimoRayo_ = 0;
    bool rayoSonado_ = false;
};

} // namespace volt
