/*
 * Fills the classic stage's sound set by file name and maps short ids to the loaded sounds. The
 * stage's music and jingle go into static members of the base class, while the pickup sounds
 * belong to the instance. The specials are rows of a table that both special methods hand to the
 * base class, which does the search, the loading and the playing.
 */
#include "sonido/SoundClasico.h"

#include <iterator>

namespace volt {

namespace {
// subtipo, opening, loop, aux 1, aux 2, closing, what plays at the touch.
const SoundManager::Especial kEspeciales[] = {
    {"ovni", "e_ovni_alien", "e_ovni_loop", nullptr, nullptr, "e_ovni_destello", "i"},
    {"topgus", "e_ovni_destello", "e_topgus_loop", "e_topgus_carga", nullptr, "e_topgus_fin", "i"},
    {"trebol", "e_ovni_destello", "e_trebol_loop", nullptr, nullptr, "e_ovni_destello", "i"},
    {"lucha", "e_lucha_trompetas", "e_lucha_motor", "e_lucha_llantas", nullptr, nullptr, "i"},
    {"puerco", "e_puerco_intro", "e_puerco_loop", "e_puerco_lobo", "e_puerco_golpe", "e_puerco_viento", "i"},
    {"fuerza", "e_fuerza_intro", "e_fuerza_loop", "e_fuerza_golpe", nullptr, "e_fuerza_final", "i"},
    {"corre", nullptr, "e_topgus_loop", "e_corre_bala", "e_corre_beep", "e_corre_grito", "1"},
    {"satelite", "e_satelite_intro", "e_satelite_loop", "e_satelite_flash", nullptr, "e_fuerza_final", "i"},
    {"umbra", "e_umbra_gong", "e_umbra_viento", "e_umbra_pasos", "e_umbra_grito", "e_umbra_gong", "i"},
    {"papel", "e_papel_intro", "e_papel_viento", nullptr, nullptr, "e_puerco_viento", "i"},
};
} // namespace

std::shared_ptr<SoundClasico> SoundClasico::create() {
    auto s = std::shared_ptr<SoundClasico>(new SoundClasico());
    // These two replace static members, so the menu music is let go here; the new music starts
    // only when playMusic is called.
    m_musica = cargaMusica("m_clasico");
    m_fin = s->sonido("m_clasicoFin");
    s->i_nube = s->sonido("item_nube");
    s->i_resorte = s->sonido("item_resorte");
    s->i_cactus = s->sonido("item_cactus");
    s->i_chile = s->sonido("item_chile");
    s->i_manzana = s->sonido("item_manzana");
    return s;
}

std::shared_ptr<engine::SoundChannel> SoundClasico::playItem(std::string_view s) {
    if (s == "nube") return playFx(i_nube);
    if (s == "resorte") return playFx(i_resorte);
    if (s == "cactus") return playFx(i_cactus);
    if (s == "chile") return playFx(i_chile);
    if (s == "manzana") return playFx(i_manzana);
    // Filled by loadAuxiliar; while it is null, playFx returns null and nothing sounds.
    if (s == "auxiliar") return playFx(i_auxiliar);
    return nullptr;
}

void SoundClasico::initEspecial(std::string_view s) { cargaEspecial(s, kEspeciales, std::size(kEspeciales)); }
// The SoundManager:: qualifier is needed because this one-argument method hides the base's
// three-argument one.
void SoundClasico::precargaEspecial(std::string_view s) {
    SoundManager::precargaEspecial(s, kEspeciales, std::size(kEspeciales));
}

} // namespace volt
