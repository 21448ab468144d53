/*
 * Supplies the terror stage's sounds: a table of specials and a set of pickup sounds loaded when
 * the set is created. Creation also replaces the static music and end jingle, which all stage sets
 * share, while the pickup sounds belong to the instance. Specials are handed with the table to the
 * base class, which picks the row by subtype.
 */
#include "sonido/SoundTerror.h"

#include <iterator>

namespace volt {

namespace {
// subtipo, opening, loop, aux 1, aux 2, closing, what plays at the touch (in that order).
const SoundManager::Especial kEspeciales[] = {
    {"brujos", "e_brujos_conjuro", "e_papel_viento", "e_brujos_risa", nullptr, "e_brujos_poof", "io"},
    {"exorcista", "e_exorcista_campana", "e_exorcista_poseido", "e_exorcista_padre", "e_exorcista_trueno",
     "e_exorcista_campana", "i"},
    {"vampiros", "e_exorcista_campana", "e_vampiro_vuelan", "e_vampiro_intro", nullptr, "e_vampiro_intro", "i"},
    {"jinete", nullptr, "e_jinete_galope", "e_jinete_relincho", "e_jinete_risa", "int_golpe", "21"},
    {"fantasmas", nullptr, "e_fantasmas_loop", "e_fantasmas_aymis", "e_exorcista_campana", "e_fantasmas_final",
     "o"},
    {"rock", nullptr, "e_rock_guitarra2", "e_rock_guitarra1", nullptr, "e_rock_cimbal", "o"},
    {"zombi", "e_zombi_intro", "e_zombi_loop", "e_lucha_llantas", "int_golpe", "e_zombi_grito", "i"},
};
} // namespace

std::shared_ptr<SoundTerror> SoundTerror::create() {
    // The constructor is protected, so std::make_shared could not reach it.
    auto s = std::shared_ptr<SoundTerror>(new SoundTerror());
    m_musica = cargaMusica("m_terror");
    m_fin = s->sonido("m_terrorFin");
    s->i_rayo = s->sonido("item_rayo");
    s->i_baba = s->sonido("item_baba");
    s->i_arana = s->sonido("item_arana");
    s->i_fantasma = s->sonido("item_fantasma");
    s->i_rana = s->sonido("item_rana");
    s->i_babaresbala = s->sonido("item_babaresbala");
    return s;
}

// The flag lets the first lightning through even when the clock reads under a second. After one at
// 12.0, 12.6 is refused and 13.0 passes.
bool SoundTerror::auxRayo() const { return !rayoSonado_ || ahora() - ultimoRayo_ >= kPausaRayo; }

std::shared_ptr<engine::SoundChannel> SoundTerror::playItem(std::string_view s) {
    if (s == "rayo") {
        if (!auxRayo()) return nullptr;
        // Only an accepted request restarts the pause; refused ones do not lengthen it.
        rayoSonado_ = true;
        ultimoRayo_ = ahora();
        return playFx(i_rayo);
    }
    if (s == "baba") return playFx(i_baba);
    if (s == "arana") return playFx(i_arana);
    if (s == "fantasma") return playFx(i_fantasma);
    if (s == "rana") return playFx(i_rana);
    if (s == "auxiliar") return playFx(i_auxiliar);
    if (s == "babaResbala") return playFx(i_babaresbala);
    return nullptr;
}

const SoundManager::Ingame& SoundTerror::ingame() const {
    // The horse's second neigh, the witch's laugh after the kick, and the stage's own jack and charge.
    static const Ingame terror{"ig_relincho2", "ig_risabruja", "ig_gato2", "ig_poder2"};
    // Static storage keeps the returned reference valid after the call.
    return terror;
}

// For "jinete" the touch string "21" plays e_jinete_risa, then e_jinete_relincho.
void SoundTerror::initEspecial(std::string_view s) { cargaEspecial(s, kEspeciales, std::size(kEspeciales)); }
void SoundTerror::precargaEspecial(std::string_view s) {
    // The qualifier is required: this class's one-argument override hides the base's
    // three-argument overload.
    SoundManager::precargaEspecial(s, kEspeciales, std::size(kEspeciales));
}

} // namespace volt
