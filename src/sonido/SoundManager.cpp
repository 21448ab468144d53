/*
 * Loads sounds by name from the configured folder, plays them at a music volume and an effects
 * volume, and swaps the sound set with the stage. init has to run first, since loading reads the
 * folder it stores. Music has its own channel and a saved position that pausing and resuming
 * share. Some effects go through one shared channel so that they can be stopped, while others play
 * on channels that are not kept here. The current stage set caches its sounds by name, and its
 * tables decide which files a special uses.
 */
#include "sonido/SoundManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/events/Event.h"
#include "engine/platform/Amf3.h"
#include "engine/platform/App.h"
#include "sonido/SoundClasico.h"
#include "sonido/SoundTerror.h"

#include <SDL.h>

#include <cmath>
#include <iostream>

namespace volt {

std::shared_ptr<SoundManager> SoundManager::SM;
std::shared_ptr<engine::SoundChannel> SoundManager::channel_m;
std::shared_ptr<engine::SoundChannel> SoundManager::channel_fx;
std::shared_ptr<engine::Music> SoundManager::m_musica;
std::shared_ptr<engine::Sound> SoundManager::m_fin;
std::shared_ptr<engine::Sound> SoundManager::int_boton;
// The music position in milliseconds for resumeMusic. -1 marks music that was stopped or ended,
// and pausing and resuming then do nothing until playMusic puts it back to 0.
double SoundManager::mpos = 0;
double SoundManager::sound_m = 1;
double SoundManager::sound_fx = 1;
SoundConfig SoundManager::config_;

namespace {
// Reads the two volumes; nullopt when the file is missing, unreadable or holds something else.
std::optional<std::pair<double, double>> leeConfig(const engine::Storage& storage) {
    // A missing file is the normal state before the first save, so it prints nothing.
    if (!storage.exists(engine::StorageRoot::Data, SoundManager::kConfig)) return std::nullopt;
    auto r = storage.read(engine::StorageRoot::Data, SoundManager::kConfig);
    if (!r.ok()) {
        std::cerr << "sound settings: " << r.error << "\n";
        return std::nullopt;
    }
    auto d = engine::Amf3::decodeSequence(*r.bytes);
    // The order is music, then effects, as guardaConfig writes them; further values are ignored.
    if (!d.ok() || d.values.size() < 2 || !d.values[0].isNumber() || !d.values[1].isNumber()) {
        std::cerr << "sound settings: " << SoundManager::kConfig << " is unreadable, both volumes stay on\n";
        return std::nullopt;
    }
    double m = d.values[0].asNumber(), fx = d.values[1].asNumber();
    // Must come before the clamp: NaN fails both comparisons there and would pass through
    // unchanged.
    if (!std::isfinite(m) || !std::isfinite(fx)) return std::nullopt;
    // 1.7 becomes 1 and -0.2 becomes 0.
    auto clamp01 = [](double v) { return v < 0 ? 0.0 : (v > 1 ? 1.0 : v); };
    return std::make_pair(clamp01(m), clamp01(fx));
}
} // namespace

// Accepts 1 to 64 ASCII letters, digits or underscores. With no dot or slash allowed, the path
// that carga builds stays directly inside the sound folder.
bool SoundManager::nombreValido(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// A sound or a music of the game's folder by name ("m_menu" is m_menu.mp3); a refused name loads nothing.
template <typename T>
std::shared_ptr<T> SoundManager::carga(std::string_view name) {
    if (!nombreValido(name)) {
        std::cerr << "sound: refused the name \"" << name << "\"\n";
        return nullptr;
    }
    // The folder is joined with no separator, so `carpeta` must end in its own. A file that does
    // not load still gives an object; null means a refused name.
    auto s = T::load(config_.carpeta + std::string(name) + ".mp3");
    // Without a device every sound is silent; only a file that does not load is worth a message.
    if (!s->ok() && engine::AudioDevice::instance().isOpen()) std::cerr << "sound: " << s->error() << "\n";
    return s;
}

std::shared_ptr<engine::Sound> SoundManager::cargaSonido(std::string_view name) { return carga<engine::Sound>(name); }
std::shared_ptr<engine::Music> SoundManager::cargaMusica(std::string_view name) { return carga<engine::Music>(name); }

// Takes the first clock there is: the configured one, the running app's, then SDL's, where 1500 ms
// gives 1.5.
double SoundManager::ahora() {
    if (config_.reloj) return config_.reloj();
    if (auto* app = engine::App::current()) return app->elapsedTime();
    return SDL_GetTicks64() / 1000.0;
}

// The volume is fixed when the sound starts. The channel is only returned, so swapFX does not
// reach sounds already playing this way.
std::shared_ptr<engine::SoundChannel> SoundManager::playFx(const std::shared_ptr<engine::Sound>& s) {
    if (!s) return nullptr;
    return s->play(0, 0, float(sound_fx));
}

// `veces` counts plays, while play() wants the repeats after the first: 3 passes 2, and 1 or less
// passes 0. The previous channel is not stopped, only replaced, so stopShared reaches just the
// newest sound.
void SoundManager::playShared(const std::shared_ptr<engine::Sound>& s, double offsetMs, int veces) {
    if (!s) return;
    channel_fx = s->play(offsetMs, veces > 1 ? veces - 1 : 0, float(sound_fx));
}

void SoundManager::stopShared() {
    if (channel_fx) channel_fx->stop();
}

// A file that did not load is cached as well, so it is not tried again during this set's life; a
// refused name is not cached.
std::shared_ptr<engine::Sound> SoundManager::sonido(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    auto s = cargaSonido(name);
    if (s) cache_.emplace(std::string(name), s);
    return s;
}

// ---- start-up, settings ----

void SoundManager::init(SoundConfig config) {
    // Stored before the loads below, because carga reads the folder from it.
    config_ = std::move(config);
    int_boton = cargaSonido("int_boton");
    m_musica = cargaMusica("m_menu");
    if (config_.storage) {
        if (auto v = leeConfig(*config_.storage)) {
            sound_m = v->first;
            sound_fx = v->second;
        }
    }
}

void SoundManager::libera() {
    // The listener goes first, so that a completion event cannot call playMusic once the state is
    // cleared.
    if (channel_m) channel_m->removeEventListeners();
    SM.reset();
    channel_m.reset();
    channel_fx.reset();
    m_musica.reset();
    m_fin.reset();
    int_boton.reset();
    mpos = 0;
    sound_m = 1;
    sound_fx = 1;
    config_ = {};
}

void SoundManager::guardaConfig() {
    if (!config_.storage) return;
    auto e = engine::Amf3::encodeSequence({engine::AmfValue(sound_m), engine::AmfValue(sound_fx)});
    if (!e.ok()) return;
    auto st = config_.storage->write(engine::StorageRoot::Data, kConfig, e.bytes);
    if (!st.ok()) std::cerr << "sound settings: " << st.error << "\n";
}

// Returns true when the music is now muted. Any volume other than exactly 1 goes to 1, so a stored
// 0.5 becomes 1 and only the next call gives 0. The channel keeps running at volume 0, so unmuting
// does not restart the music.
bool SoundManager::swapMusica() {
    sound_m = sound_m == 1 ? 0 : 1;
    if (channel_m) channel_m->setVolume(float(sound_m));
    guardaConfig();
    return sound_m == 0;
}

// Works like swapMusica, but only the shared channel changes at once; other effects pick up the
// new volume when they next start.
bool SoundManager::swapFX() {
    sound_fx = sound_fx == 1 ? 0 : 1;
    if (channel_fx) channel_fx->setVolume(float(sound_fx));
    guardaConfig();
    return sound_fx == 0;
}

// True means a volume of 0, the same sense as the result of swapMusica.
bool SoundManager::isMusicaActivo() { return sound_m == 0; }
bool SoundManager::isFXActivo() { return sound_fx == 0; }

// ---- stage sets ----

void SoundManager::loadEscenario(std::string_view escenario) {
    // Any name other than "clasico" loads the terror set.
    if (escenario == "clasico") {
        SM = SoundClasico::create();
    } else {
        SM = SoundTerror::create();
    }
    SM->precargaIngame();
}

// The menu music is loaded but not started. stopMusic leaves mpos at -1, so resumeMusic does
// nothing until playMusic is called.
void SoundManager::unloadEscenario() {
    m_fin.reset();
    stopMusic();
    SM.reset();
    m_musica = cargaMusica("m_menu");
}

void SoundManager::loadRebote() {
    // `equipo` supplies the file name. Without a stage set or that callback, the sound stays as it
    // was.
    if (SM && config_.equipo) SM->ig_rebote = SM->sonido(config_.equipo(8));
}

void SoundManager::loadTurbinasLoop() {
    if (SM && config_.equipo) SM->ig_turbina = SM->sonido(config_.equipo(9));
}

void SoundManager::loadAuxiliar(std::string_view tipo) {
    if (!SM) return;
    // An unknown `tipo` gives null and keeps the auxiliary sound loaded before.
    const char* file = tipo == "p_superchile"      ? "item_superChile"
                       : tipo == "p_superelote"    ? "item_superElote"
                       : tipo == "p_superfantasma" ? "item_fantasma"
                                                   : nullptr;
    if (file) SM->i_auxiliar = SM->sonido(file);
}

void SoundManager::playInterfaz(std::string_view s) {
    if (s == "boton") {
        playFx(int_boton);
    } else if (s == "firework") {
        // With a stage loaded the sound comes from its cache, filled by precargaIngame; without
        // one the file is loaded on each call.
        playShared(SM ? SM->sonido("int_golpe") : cargaSonido("int_golpe"));
    }
}

// ---- music ----

void SoundManager::playMusic() {
    if (channel_m) {
        channel_m->removeEventListeners();
        // One music at a time: a second call (the menu shown again) restarts it rather than layering it.
        channel_m->stop();
    }
    channel_m.reset();
    // play() takes the repeats after the first pass, hence the minus one.
    if (m_musica) channel_m = m_musica->play(0, kRepeticionesMusica - 1, float(sound_m));
    mpos = 0;
}

void SoundManager::stopMusic() {
    if (channel_m) {
        channel_m->removeEventListeners();
        channel_m->stop();
    }
    mpos = -1;
}

// The jingle plays at the music volume, but its channel is not kept, so swapMusica cannot change
// it once started.
void SoundManager::finMusic() {
    if (channel_m) {
        channel_m->removeEventListeners();
        channel_m->stop();
    }
    if (m_fin) m_fin->play(0, 0, float(sound_m));
    mpos = -1;
}

void SoundManager::desactivaMusic() {
    if (mpos == -1) return;
    if (channel_m) {
        // The position is read before the stop, while the channel is still playing.
        mpos = channel_m->positionMs();
        channel_m->removeEventListeners();
        channel_m->stop();
    }
}

void SoundManager::resumeMusic() {
    if (mpos == -1 || !m_musica) return;
    if (channel_m) {
        channel_m->removeEventListeners();
        channel_m->stop();
    }
    // Plays the rest once from the saved position, say 42000 ms. When that ends, the listener
    // calls playMusic, which starts from the beginning with the full number of repeats.
    channel_m = m_musica->play(mpos, 0, float(sound_m));
    channel_m->addEventListener(engine::Event::SOUND_COMPLETE, [](engine::Event&) { playMusic(); });
}

// Unlike stopMusic this leaves mpos alone, so resumeMusic can still start the music again.
void SoundManager::stopAll() {
    if (channel_m) channel_m->stop();
    if (channel_fx) channel_fx->stop();
    engine::Sound::stopAll();
}

// ---- specials ----

std::shared_ptr<engine::SoundChannel> SoundManager::playEspecialAux(int i) {
    if (i == 1) return playFx(e_aux1);
    if (i == 2) return playFx(e_aux2);
    return nullptr;
}

void SoundManager::outroEspecial() {
    // Silences the shared channel first. The closing sound then gets a channel of its own, so a
    // later stopShared does not cut it.
    stopShared();
    if (e_outro) playFx(e_outro);
    // Only these references are dropped; the set's cache still holds the sounds for the next time.
    e_intro.reset();
    e_loop.reset();
    e_aux1.reset();
    e_outro.reset();
}

// Copies the matching row into the members and plays what `alToque` lists, one letter a sound. For
// "corre" the opening is null and the list is "1", so the touch plays e_corre_bala. A null in the
// row clears what the previous special left there; an unknown subtype changes nothing.
void SoundManager::cargaEspecial(std::string_view s, const Especial* tabla, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const Especial& e = tabla[i];
        if (s != e.subtipo) continue;
        auto carga = [this](const char* f) { return f ? sonido(f) : nullptr; };
        e_intro = carga(e.intro);
        e_loop = carga(e.loop);
        e_aux1 = carga(e.aux1);
        e_aux2 = carga(e.aux2);
        e_outro = carga(e.outro);
        for (const char* c = e.alToque; *c; ++c) {
            switch (*c) {
            case 'i': playFx(e_intro); break;
            case '1': playFx(e_aux1); break;
            case '2': playFx(e_aux2); break;
            case 'o': playFx(e_outro); break;
            default: break;
            }
        }
        return;
    }
}

// Fills only the cache and leaves the members alone, so a special in progress keeps its sounds. A
// later cargaEspecial for the same subtype then reads no file.
void SoundManager::precargaEspecial(std::string_view s, const Especial* tabla, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const Especial& e = tabla[i];
        if (s != e.subtipo) continue;
        for (const char* f : {e.intro, e.loop, e.aux1, e.aux2, e.outro})
            if (f) sonido(f);
        return;
    }
}

// Loads the in-game files ahead, so that their first use in play does not wait for the disk. Null
// names are skipped.
void SoundManager::precargaIngame() {
    const Ingame& f = ingame();
    for (const char* n : {f.relincho, f.patadaExtra, f.gato, f.poder, "ig_patada", "ig_patadaFuerza", "ig_choque1",
                          "ig_choque2", "int_golpe"})
        if (n) sonido(n);
}

const SoundManager::Ingame& SoundManager::ingame() const {
    // The classic stage's files; the terror set has its own.
    static const Ingame clasico{"ig_relincho", nullptr, "ig_gato", "ig_poder"};
    // A function static, so the returned reference stays valid after the call.
    return clasico;
}

void SoundManager::playIngame(std::string_view s) {
    const Ingame& f = ingame();
    if (s == "rebote") {
        // Goes through playFx, so bounces can overlap and stopShared does not cut them.
        playFx(ig_rebote);
    } else if (s == "relincho") {
        playShared(sonido(f.relincho));
    } else if (s == "patada") {
        // With an extra sound the shared channel ends up holding that one.
        playShared(sonido("ig_patada"));
        if (f.patadaExtra) playShared(sonido(f.patadaExtra));
    } else if (s == "patadaFuerza") {
        playShared(sonido("ig_patadaFuerza"));
    } else if (s == "choque1") {
        // Two sounds at once: the bounce on its own channel and the crash on the shared one.
        playFx(ig_rebote);
        playShared(sonido("ig_choque1"));
    } else if (s == "choque2") {
        playShared(sonido("ig_choque2"));
    } else if (s == "gatoFuerza") {
        playShared(sonido("int_golpe"));
    } else {
        // Names not matched above are tried there; one that is unknown there too plays nothing.
        playIngameStopable(s);
    }
}

// Both sounds use the shared channel, so stopShared can cut them as long as no newer shared sound
// has taken it over.
void SoundManager::playIngameStopable(std::string_view s) {
    const Ingame& f = ingame();
    if (s == "gato") playShared(sonido(f.gato));
    else if (s == "poder") playShared(sonido(f.poder));
}

} // namespace volt
