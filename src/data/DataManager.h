#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ArchivoVolt.h"
#include "data/Equipo.h"
#include "data/LogrosIndex.h"
#include "data/Registros.h"
#include "engine/animation/Juggler.h"
#include "engine/platform/Storage.h"

namespace volt {

// The save store: high scores, owned items, equipment and specials of both stages, achievements with
// their counters, coins and metres, kept in memory and written whole to "volt.dat" (private storage)
// after every change. "key.dat" ties the save to the device; the save carries the MD5 of that key
// followed by the owned ids, so a copied or hand-edited save is replaced by a fresh one.
//
// Every per-stage value has two entries: 0 for "clasico", 1 for "terror" (any other stage name).
class DataManager {
public:
    // What the store needs from the application. Every callback may be empty.
    struct Entorno {
        std::shared_ptr<const engine::Storage> storage;  // Data root: the save files; Install: "bug"
        std::string carpetaMedia = "media";               // catalogue folder inside Install
        std::string claveRespaldo;                        // the 22-letter fallback key (Settings)
        std::function<std::string()> escenarioActual;     // empty: always "clasico"
        // The message screen (text already built, picture name) and the terror unlock celebration.
        std::function<void(const std::string& texto, const std::string& imagen)> onError;
        std::function<void()> onDesbloquea;
        // A save or key file could not be written (the reason): the player's progress is not kept. Called
        // once, and again only after a write has succeeded in between.
        std::function<void(const std::string& error)> onGuardadoFallido;
        // The application's global tween clock, for the two delayed screens of a conversion; without
        // one they are shown at once.
        std::shared_ptr<engine::Juggler> juggler;
    };

    static constexpr double kRetrasoBug = 1.0;          // seconds to the repair message
    static constexpr double kRetrasoDesbloqueo = 1.1;   // seconds to the unlock celebration
    static constexpr const char* kTerror = "w_terror";
    // A file that is replaced is first kept as NAME.bad; the copies before it as NAME.bad2 ... up to this many.
    static constexpr const char* kSufijoCopia = ".bad";
    static constexpr int kCopias = 5;

    // Loads or creates the key and the save (see DataManager.cpp for the order of the checks).
    explicit DataManager(Entorno entorno);

    // 0 for "clasico", 1 for every other stage.
    static int indiceEscenario(std::string_view escenario);
    int escenario() const;

    bool getTutorial() const;
    // The current stage's live score list and both lists.
    std::vector<double>& getAlto();
    std::array<std::vector<double>, 2>& getScores() { return scores_; }
    // Records a game: adds the coins, unlocks terror for a classic total over 500 m, adds the metres,
    // enters the score. Returns the place 1..10, or 0.
    int guardaScore(double s, double mon);
    // Recomputes the digest and rewrites the whole save. False when the write failed (the reason goes
    // to stderr and onGuardadoFallido; the in-memory state stands).
    bool guardaArchivo();

    std::vector<std::string>& getLogrosDesbloqueados() { return logrosDesbloqueados_; }
    std::vector<std::string> checaLogrosRepetidos(const std::vector<std::string>& logrosTemp) const;
    std::vector<std::string> guardaLogros(const std::vector<std::string>& logrosTemp, const std::vector<Logro>& logrosFile);

    bool isComprado(std::string_view id) const;
    // Buys id for mon coins when there are enough: takes the coins, appends id to the owned list and,
    // with `guardar`, saves (a caller that changes more first saves once itself).
    bool comprar(const std::string& id, double mon, bool guardar = true);

    // The current stage's equipment and specials; writes are saved by the next guardaArchivo.
    Equipo& itemsEquipados();
    void setItemsEquipados(Equipo e);
    Especiales& espEquipados();
    void setEspEquipados(Especiales e);
    const Equipo& equipoDe(int etapa) const { return itemsEquipados_[etapa == 0 ? 0 : 1]; }
    const Especiales& especialesDe(int etapa) const { return espEquipados_[etapa == 0 ? 0 : 1]; }

    bool escenarioAbierto(std::string_view s = "terror") const;

    const std::array<double, 2>& metrosTotales() const { return metrosTotales_; }
    const std::string& key() const { return key_; }
    const std::string& keyname() const { return keyname_; }

    // The digest of a key and an owned list: MD5 of key followed by the ids joined with ",".
    static std::string digest(const std::string& key, const std::vector<std::string>& items);

    // Public state that other parts read and change in place (then call guardaArchivo).
    LogrosIndex logrosIndex;
    std::vector<std::string> itemsComprados;
    double monedas = 0;

private:
    void cargaClave();
    bool leeArchivo();  // false: the save could not be used (a fresh one is then made)
    void initKey();
    void initFile();
    void convierteArchivo();
    void restauraBugCactus(int rep);
    // Keeps a copy of the file (NAME.bad, older ones numbered); false when none could be made.
    bool apartaCopia(const char* nombre);
    // Replaces an existing save by a fresh one with a new key, after keeping a copy of it.
    void reemplazaArchivo(const std::string& motivo);
    void programa(double retraso, std::function<void()> llamada);
    bool escribeClave();
    void escrito(bool ok, const std::string& error);

    Entorno entorno_;
    std::string key_;
    std::string keyname_;
    std::string keyclv_;
    std::array<std::vector<double>, 2> scores_;
    std::vector<std::string> logrosDesbloqueados_;
    std::array<Equipo, 2> itemsEquipados_;
    std::array<Especiales, 2> espEquipados_;
    std::array<double, 2> metrosTotales_{0, 0};
    // A save that could not be kept as a copy is never overwritten: writes are refused for this run.
    std::string bloqueado_;
    bool falloAvisado_ = false;
};

}  // namespace volt
