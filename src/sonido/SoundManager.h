#pragma once

#include "engine/audio/Music.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "engine/platform/Storage.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace volt {

// What the sound manager needs from the rest of the game, handed in at start-up.
struct SoundConfig {
    // Folder of the sound files, ending in a separator ("<media>/sounds/"); each file is <name>.mp3.
    std::string carpeta;
    // Private storage for "voltconfig.dat"; none: the volumes are neither read nor saved.
    std::optional<engine::Storage> storage;
    // The current stage's equipment slot (8: bounce sound name, 9: turbine sound name).
    std::function<std::string(int slot)> equipo;
    // Seconds on the application clock, which runs on while a round is paused. Empty: the running
    // App's clock.
    std::function<double()> reloj;
};

// The single entry to sound. The static side holds the music, the interface click, the music and
// effects switches with their settings file, and the application's lifecycle calls; an instance is the
// sound set of the stage being played (SoundClasico, SoundTerror), reached through SM, which maps the
// ids the round, the vehicle, the pickups and the specials pass to sound files.
//
// Repeat counts are the number of plays: a count of 50 plays the file 50 times, 2 twice, 1 once.
class SoundManager {
public:
    virtual ~SoundManager() = default;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    static constexpr const char* kConfig = "voltconfig.dat";
    static constexpr int kRepeticionesMusica = 50;

    // ---- static state ----
    static std::shared_ptr<SoundManager> SM;               // current stage set, none outside a game
    static std::shared_ptr<engine::SoundChannel> channel_m;  // the music now playing
    static std::shared_ptr<engine::SoundChannel> channel_fx; // the shared effect channel
    static std::shared_ptr<engine::Music> m_musica;          // menu music, or the stage music (streamed)
    static std::shared_ptr<engine::Sound> m_fin;             // the stage's end-of-launch jingle
    static std::shared_ptr<engine::Sound> int_boton;         // the button click
    static double mpos;     // music position saved at deactivation (ms); -1: do not resume
    static double sound_m;  // music volume, 1 or 0
    static double sound_fx; // effects volume, 1 or 0

    // ---- static operations ----
    // Start-up: keeps the configuration, loads the click and the menu music, reads the volumes.
    static void init(SoundConfig config);
    // Drops every sound and resets the static state (shut-down, before the audio device closes).
    static void libera();
    static void guardaConfig();
    // Switch the music / effects; true when it is now off.
    static bool swapMusica();
    static bool swapFX();
    // True when the music / effects are off (the switch shows its disabled overlay).
    static bool isMusicaActivo();
    static bool isFXActivo();
    static void loadEscenario(std::string_view escenario);
    static void unloadEscenario();
    static void loadRebote();
    static void loadTurbinasLoop();
    static void loadAuxiliar(std::string_view tipo);
    // "boton": the click, own channel; "firework": the firework on the shared channel.
    static void playInterfaz(std::string_view s);
    static void playMusic();
    static void stopMusic();
    static void finMusic();
    static void desactivaMusic();
    static void resumeMusic();
    static void stopAll();

    // Loads media/sounds/<name>.mp3; null for a name that is not a plain sound name.
    static std::shared_ptr<engine::Sound> cargaSonido(std::string_view name);
    // The same file as a music, streamed while it plays rather than decoded whole.
    static std::shared_ptr<engine::Music> cargaMusica(std::string_view name);
    // Plays once at the effects volume on a channel of its own.
    static std::shared_ptr<engine::SoundChannel> playFx(const std::shared_ptr<engine::Sound>& s);
    // Plays at the effects volume on the shared channel (it becomes channel_fx).
    static void playShared(const std::shared_ptr<engine::Sound>& s, double offsetMs = 0, int veces = 1);
    static bool nombreValido(std::string_view name);
    static double ahora();

    // ---- the stage set ----
    // The channel started, or null when nothing played.
    virtual std::shared_ptr<engine::SoundChannel> playItem(std::string_view s) { return nullptr; }
    // The round's and the vehicle's sounds ("rebote", "relincho", "patada", "choque1" ...); the ids
    // the stage does not know fall through to the stoppable ones ("gato", "poder").
    void playIngame(std::string_view s);
    void playIngameStopable(std::string_view s);
    void stopIngameStopable() { stopShared(); }
    void playTurbina() { playShared(ig_turbina, 0, 2); }
    void stopTurbina() { stopShared(); }
    virtual void initEspecial(std::string_view s) {}
    // Loads the special's sounds ahead (the round does it for every special it may meet), so that
    // the touch loads nothing in the middle of a flight.
    virtual void precargaEspecial(std::string_view s) {}
    std::shared_ptr<engine::SoundChannel> playEspecialAux(int i);
    void loopEspecial() { playShared(e_loop, 100, 20); }
    void stopLoopEspecial() { stopShared(); }
    void outroEspecial();

    // One row of a stage's table of special sounds (null: the special has no such sound).
    struct Especial {
        const char* subtipo;
        const char* intro;
        const char* loop;
        const char* aux1;
        const char* aux2;
        const char* outro;
        const char* alToque; // what plays at the touch: letters i (intro), 1, 2, o (outro), in order
    };

    std::shared_ptr<engine::Sound> ig_rebote, ig_turbina, i_auxiliar;
    std::shared_ptr<engine::Sound> e_intro, e_loop, e_aux1, e_aux2, e_outro;

protected:
    // The files behind the in-game ids that differ from stage to stage.
    struct Ingame {
        const char* relincho;
        const char* patadaExtra; // played with the kick, after it (null: none)
        const char* gato;
        const char* poder;
    };

    SoundManager() = default;
    // The classic stage's files unless a stage set says otherwise.
    virtual const Ingame& ingame() const;
    static void stopShared();
    // A sound of this stage set, decoded once and kept while the set lives.
    std::shared_ptr<engine::Sound> sonido(std::string_view name);
    // Decodes the in-game sounds the round plays by id, so that no flight frame loads one.
    void precargaIngame();
    // Fills the special's slots from the table row of `s` and plays what it says; unknown: nothing.
    void cargaEspecial(std::string_view s, const Especial* tabla, std::size_t n);
    // Only loads the sounds of the table row of `s` into the set.
    void precargaEspecial(std::string_view s, const Especial* tabla, std::size_t n);

private:
    // cargaSonido and cargaMusica: T is engine::Sound or engine::Music.
    template <typename T>
    static std::shared_ptr<T> carga(std::string_view name);
    static SoundConfig config_;
    std::map<std::string, std::shared_ptr<engine::Sound>, std::less<>> cache_;
};

} // namespace volt
