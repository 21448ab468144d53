/*
 * Exercises the static SoundManager against real sound files, with its settings in a folder made
 * for each test. The fixture starts it through arranca, which releases it and initialises it
 * again, so a second call stands for a restart and rereads the settings. Tests then load a stage,
 * play through the static calls or the stage set in SM, and look at the channels. Music uses
 * channel_m and stoppable effects share channel_fx; since both are replaced by later sounds, tests
 * keep their own copy of a channel they want to check afterwards.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Amf3.h"
#include "engine/platform/MainThreadQueue.h"
#include "sonido/SoundClasico.h"
#include "sonido/SoundManager.h"
#include "sonido/SoundTerror.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace volt;
namespace fs = std::filesystem;

namespace {

// State is static, so TearDown has to release it or the next test would inherit sounds and
// volumes.
class Sonido : public ::testing::Test {
protected:
    fs::path dir;
    // Read through a lambda at each call, so a test moves time by assigning it, without waiting.
    double reloj = 0;
    // The equipped bounce sound; also read on demand, so changing it takes effect at the next
    // loadRebote.
    std::string rebote = "reb_metal1";

    void SetUp() override {
        // The 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Process id and test name keep parallel runs out of each other's settings.
        dir = fs::path(::testing::TempDir()) / ("volt-sound-" + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        arranca();
    }
    void TearDown() override {
        // Sounds stop first, then the manager lets go of them, and then work already queued for
        // the main thread is run so that it cannot spill into the next test.
        SoundManager::stopAll();
        SoundManager::libera();
        engine::MainThreadQueue::instance().drain();
        fs::remove_all(dir);
    }
    // One start of the application: the sound manager reads its settings again.
    void arranca() {
        SoundManager::libera();
        SoundConfig c;
        c.carpeta = std::string(VOLT_MEDIA_BUILD_DIR) + "/sounds/";
        c.storage.emplace(dir, dir);
        // Slot 8 is the bounce; every other slot answers with the turbine sound.
        c.equipo = [this](int slot) { return slot == 8 ? rebote : std::string("tur_turbina"); };
        c.reloj = [this] { return reloj; };
        SoundManager::init(std::move(c));
    }
    // A separate view of the same folder, so tests see what really reached the disk.
    engine::Storage storage() const { return engine::Storage(dir, dir); }
};

TEST_F(Sonido, SettingsFileSurvivesARestart) {
    // The result reads backwards: true means the music is switched off.
    EXPECT_FALSE(SoundManager::isMusicaActivo()) << "no file: music on";
    EXPECT_TRUE(SoundManager::swapMusica()) << "now off";
    auto r = storage().read(engine::StorageRoot::Data, SoundManager::kConfig);
    ASSERT_TRUE(r.ok());
    auto d = engine::Amf3::decodeSequence(*r.bytes);
    ASSERT_TRUE(d.ok());
    // The file holds two numbers, music first and effects second, with 0 for muted and 1 for full
    // volume.
    ASSERT_EQ(d.values.size(), 2u);
    EXPECT_EQ(d.values[0].asNumber(), 0);
    EXPECT_EQ(d.values[1].asNumber(), 1);

    arranca();
    EXPECT_TRUE(SoundManager::isMusicaActivo()) << "the switch shows its disabled overlay";
    EXPECT_FALSE(SoundManager::isFXActivo());
    // Muting changes the volume and not the playing state, so the music must start even when off.
    SoundManager::playMusic();
    ASSERT_TRUE(SoundManager::channel_m);
    EXPECT_TRUE(SoundManager::channel_m->isPlaying()) << "silent but playing";
    EXPECT_EQ(SoundManager::channel_m->volume(), 0);

    // Each swap returns the new state in the same sense: true for effects now off, false for music
    // back on.
    EXPECT_TRUE(SoundManager::swapFX());
    EXPECT_FALSE(SoundManager::swapMusica());
    arranca();
    EXPECT_FALSE(SoundManager::isMusicaActivo());
    EXPECT_TRUE(SoundManager::isFXActivo());
}

TEST_F(Sonido, AnUnreadableSettingsFileLeavesBothVolumesOn) {
    // Raw bytes, one value where two are needed, strings in place of numbers, and an empty file.
    // Accepting the zeros would mute something, so volumes of 1 show that the file was ignored.
    const std::vector<std::vector<std::uint8_t>> malos = {
        {0xFF, 0x13, 0x00},
        engine::Amf3::encodeSequence({engine::AmfValue(0)}).bytes,
        engine::Amf3::encodeSequence({engine::AmfValue("0"), engine::AmfValue("0")}).bytes,
        {},
    };
    for (const auto& bytes : malos) {
        ASSERT_TRUE(storage().write(engine::StorageRoot::Data, SoundManager::kConfig, bytes).ok());
        arranca();
        EXPECT_EQ(SoundManager::sound_m, 1);
        EXPECT_EQ(SoundManager::sound_fx, 1);
    }
}

TEST_F(Sonido, SharedChannelStopsAndRevolumesOnlyItself) {
    SoundManager::loadEscenario("terror");
    auto& sm = *SoundManager::SM;
    sm.initEspecial("exorcista");
    ASSERT_TRUE(sm.e_loop && sm.e_aux1 && sm.e_aux2 && sm.e_outro);
    sm.loopEspecial();
    // Kept because the next stoppable sound replaces channel_fx; the auxiliary sound gets a
    // channel of its own.
    auto loop = SoundManager::channel_fx;
    auto aux = sm.playEspecialAux(1);
    ASSERT_TRUE(loop && aux);
    EXPECT_TRUE(loop->isPlaying());

    // Effects off during the special: the loop goes silent at once, the auxiliary sound plays on.
    EXPECT_TRUE(SoundManager::swapFX());
    EXPECT_EQ(loop->volume(), 0);
    EXPECT_EQ(aux->volume(), 1);
    EXPECT_FALSE(SoundManager::swapFX());

    sm.stopLoopEspecial();
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_TRUE(aux->isPlaying()) << "only the shared channel stops";

    // The stoppable jack sound: a later stop stops it and leaves the bounce (own channel) alone.
    SoundManager::loadRebote();
    ASSERT_TRUE(sm.ig_rebote);
    sm.playIngameStopable("gato");
    auto gato = SoundManager::channel_fx;
    // The jack sound took over the shared slot with a new channel.
    ASSERT_NE(gato, loop);
    sm.stopIngameStopable();
    EXPECT_FALSE(gato->isPlaying());
    EXPECT_TRUE(aux->isPlaying());

    // The closing clears the special's slots.
    sm.outroEspecial();
    EXPECT_FALSE(sm.e_intro || sm.e_loop || sm.e_aux1 || sm.e_outro);
}

TEST_F(Sonido, TwoLightningsWithinASecondPlayOneSound) {
    SoundManager::loadEscenario("terror");
    auto& sm = *SoundManager::SM;
    reloj = 10;
    EXPECT_TRUE(sm.playItem("rayo"));
    reloj = 10.5;
    EXPECT_FALSE(sm.playItem("rayo")) << "throttled";
    EXPECT_TRUE(sm.playItem("baba")) << "other pickups are never throttled";
    EXPECT_TRUE(sm.playItem("babaResbala"));
    // One second counts from the last sound played, at 10. If the refused attempt at 10.5
    // restarted the wait, this one would be refused too.
    reloj = 11.0;
    EXPECT_TRUE(sm.playItem("rayo")) << "re-armed a second later";
    EXPECT_FALSE(sm.playItem("nube")) << "a classic id means nothing here";
}

TEST_F(Sonido, MusicLifecycleAndResume) {
    SoundManager::playMusic();
    auto menu = SoundManager::channel_m;
    ASSERT_TRUE(menu && menu->isPlaying());
    // A position of 0 or more can be resumed; -1, set by the closing jingle, means there is
    // nothing to resume.
    EXPECT_EQ(SoundManager::mpos, 0);
    SoundManager::playMusic(); // the menu shown again: one music, not two
    EXPECT_FALSE(menu->isPlaying());

    // Creating a game: music stops; before the first kick a deactivation resumes nothing.
    SoundManager::stopMusic();
    SoundManager::loadEscenario("clasico");
    ASSERT_TRUE(SoundManager::m_fin);
    SoundManager::desactivaMusic();
    SoundManager::stopAll();
    SoundManager::resumeMusic();
    // channel_m still points at the stopped menu music, so it can be read here without a null
    // check.
    EXPECT_FALSE(SoundManager::channel_m->isPlaying());

    // The kick starts the stage music; deactivation saves its place and activation resumes it.
    SoundManager::playMusic();
    auto musica = SoundManager::channel_m;
    // Lets playback move on a little before its position is saved.
    SDL_Delay(50);
    // The position is saved while the channel is still playing, and only then is everything
    // stopped.
    SoundManager::desactivaMusic();
    SoundManager::stopAll();
    EXPECT_FALSE(musica->isPlaying());
    EXPECT_GE(SoundManager::mpos, 0);
    SoundManager::resumeMusic();
    // Resuming opens a new channel; the old one stays stopped.
    ASSERT_NE(SoundManager::channel_m, musica);
    EXPECT_TRUE(SoundManager::channel_m->isPlaying());

    // After the jingle nothing resumes.
    SoundManager::finMusic();
    EXPECT_EQ(SoundManager::mpos, -1);
    EXPECT_FALSE(SoundManager::channel_m->isPlaying());
    SoundManager::desactivaMusic();
    SoundManager::resumeMusic();
    EXPECT_FALSE(SoundManager::channel_m->isPlaying());

    SoundManager::unloadEscenario();
    EXPECT_FALSE(SoundManager::SM);
    EXPECT_FALSE(SoundManager::m_fin);
    // Unloading drops the stage set and the jingle, yet a usable music remains for the menu.
    EXPECT_TRUE(SoundManager::m_musica && SoundManager::m_musica->ok());
}

TEST_F(Sonido, StageSetsLoadTheirFilesAndRefuseOddNames) {
    for (const char* esc : {"clasico", "terror"}) {
        SoundManager::loadEscenario(esc);
        auto& sm = *SoundManager::SM;
        EXPECT_TRUE(SoundManager::m_musica->ok()) << esc;
        EXPECT_TRUE(SoundManager::m_fin->ok()) << esc;
        SoundManager::loadRebote();
        SoundManager::loadTurbinasLoop();
        ASSERT_TRUE(sm.ig_rebote && sm.ig_turbina);
        EXPECT_TRUE(sm.ig_rebote->ok() && sm.ig_turbina->ok());
        // The carried pickup has its own slot, filled by loadAuxiliar and not by loading the
        // stage.
        EXPECT_FALSE(sm.playItem("auxiliar")) << "no carried pickup loaded yet";
        // This name stands for carrying nothing and leaves the slot empty.
        SoundManager::loadAuxiliar("p_vacio");
        EXPECT_FALSE(sm.i_auxiliar);
        SoundManager::loadAuxiliar(std::string(esc) == "clasico" ? "p_superchile" : "p_superfantasma");
        ASSERT_TRUE(sm.i_auxiliar);
        EXPECT_TRUE(sm.i_auxiliar->ok());
        EXPECT_TRUE(sm.playItem("auxiliar"));
    }
    // Every special of each stage fills its loop slot from a real file.
    const char* clasicos[] = {"ovni", "topgus", "trebol", "lucha", "puerco", "fuerza", "corre", "satelite",
                              "umbra", "papel"};
    const char* terrores[] = {"brujos", "exorcista", "vampiros", "jinete", "fantasmas", "rock", "zombi"};
    SoundManager::loadEscenario("clasico");
    for (const char* s : clasicos) {
        SoundManager::SM->initEspecial(s);
        ASSERT_TRUE(SoundManager::SM->e_loop) << s;
        EXPECT_TRUE(SoundManager::SM->e_loop->ok()) << s;
        // Empties the slots, so the next special cannot pass with the loop of the one before.
        SoundManager::SM->outroEspecial();
    }
    SoundManager::loadEscenario("terror");
    for (const char* s : terrores) {
        SoundManager::SM->initEspecial(s);
        ASSERT_TRUE(SoundManager::SM->e_loop) << s;
        EXPECT_TRUE(SoundManager::SM->e_loop->ok()) << s;
        SoundManager::SM->outroEspecial();
    }
    // What the ghosts and the zombies borrow (the exorcist's bell, the brawl's tyres, the thud) is
    // in the terror set too.
    for (const char* s : {"fantasmas", "zombi"}) {
        SoundManager::SM->initEspecial(s);
        for (const auto* aux : {&SoundManager::SM->e_aux1, &SoundManager::SM->e_aux2}) {
            ASSERT_TRUE(*aux) << s;
            EXPECT_TRUE((*aux)->ok()) << s;
        }
        SoundManager::SM->outroEspecial();
    }
    SoundManager::SM->initEspecial("ovni"); // a classic special is unknown here
    // The slot was cleared by the last outroEspecial, so it stays empty when the name is unknown.
    EXPECT_FALSE(SoundManager::SM->e_loop);

    // A bounce name from a tampered save never reaches a path.
    rebote = "../../secret";
    SoundManager::loadRebote();
    EXPECT_FALSE(SoundManager::SM->ig_rebote);
    EXPECT_FALSE(SoundManager::nombreValido("a/b"));
    EXPECT_FALSE(SoundManager::nombreValido(""));
    EXPECT_TRUE(SoundManager::nombreValido("reb_metal1"));
}

TEST_F(Sonido, DiskDriverRecordsARealSound) {
    std::string out = (dir / "disk-output.raw").string();
    // The driver is picked when the device opens, so it must be closed before the environment
    // changes; arranca then opens it again.
    engine::AudioDevice::instance().close();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    arranca();
    ASSERT_TRUE(engine::AudioDevice::instance().isOpen()) << engine::AudioDevice::instance().error();
    SoundManager::loadEscenario("clasico");
    auto ch = SoundManager::SM->playItem("chile");
    ASSERT_TRUE(ch && ch->isPlaying());
    bool done = false;
    // done is captured by reference, so this function must not return while the event could still
    // arrive.
    ch->addEventListener(engine::Event::SOUND_COMPLETE, [&done](engine::Event&) { done = true; });
    // Completion is delivered through the main thread queue, so the loop has to drain it. It gives
    // up after 1000 waits of 5 ms, about 5 s.
    for (int i = 0; i < 1000 && !done; ++i) {
        engine::MainThreadQueue::instance().drain();
        SDL_Delay(5);
    }
    EXPECT_TRUE(done);
    SoundManager::libera();
    engine::AudioDevice::instance().close(); // flushes the file
    // Restored for the tests that follow in this process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    std::size_t loud = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Joins two bytes, low one first, into a signed sample: 0xD0 and 0x07 give 2000, which is
        // just not loud. Without the unsigned casts a byte such as 0xD0 could be negative and fill
        // the high bits.
        auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                (static_cast<unsigned char>(bytes[i + 1]) << 8));
        if (sample > 2000 || sample < -2000) ++loud;
    }
    // Silence would count 0, so the threshold proves that the effect itself was mixed in.
    EXPECT_GT(loud, 1000u) << "the chile sound should be in the recorded output";
}

} // namespace
