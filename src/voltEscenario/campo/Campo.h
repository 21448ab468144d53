#pragma once

#include "moviles/Premio.h"
#include "voltEscenario/campo/ConjuntoPremios.h"
#include "util/RandomXY.h"

#include "engine/display/Sprite.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace volt {

class Contadores;
class LetreroEspecial;
class Nave;

// The road ahead of the vehicle: two sets of pickups laid out in turns over the next 5000 points
// every 5000 points travelled, the special waiting ahead with its sign, and the collision test.
// Built once per round controller; the pickups are made when a game starts and reused batch after
// batch, so nothing is created during play.
class Campo {
public:
    static constexpr int kSlots = 23;
    static constexpr double kRango = 5000;       // points of road per batch
    static constexpr double kPrimerLote = 400;   // where the first batch of a game begins
    static constexpr double kXEspecial = 10000;  // where a new special is placed
    static constexpr double kLetreroDesde = 5000; // the sign follows a special nearer than this
    static constexpr double kXColision = 250;    // pickups further right are not tested

    // The layers of the round controller that the field works on.
    struct Capas {
        std::shared_ptr<engine::Sprite> contenido;                // the field layer
        std::shared_ptr<engine::DisplayObject> nave;              // kept above the pickups
        std::shared_ptr<engine::DisplayObject> especialContent;   // a special's set piece (may be null)
        std::shared_ptr<engine::DisplayObject> interfaz;          // the HUD, always on top
        std::shared_ptr<LetreroEspecial> letreroEsp;              // the special sign (may be null)
    };
    // One of the four equipped specials as the field places it.
    struct EspecialColocable {
        std::shared_ptr<Premio> premio;
        std::string subtipo; // "ovni", "lucha" ...: decides the height
        std::string img;     // the icon texture the sign shows ("ee_ovni")
    };
    // What one hit did, as the "pickup" event reports it.
    struct Golpe {
        const Premio* premio = nullptr; // null: nothing took effect this frame
        double dx0 = 0, dy0 = 0, dx = 0, dy = 0;
        double rotation = 0;
        double poder0 = 0, poder = 0;
        explicit operator bool() const { return premio != nullptr; }
    };

    // `contadores`: the controller's lifetime counters that the pickups add to (each its own by name);
    // null: nothing is counted.
    Campo(EtapaCampo etapa, Capas capas, Contadores* contadores, double limitepiso, double centroy);
    ~Campo();
    Campo(const Campo&) = delete;
    Campo& operator=(const Campo&) = delete;

    // ---- the pickup sets, at the start of every game ----
    // Builds both sets for the equipped vehicle (slot 3) and carried pickup (slot 7), reusing the
    // sets that already fit.
    void initItems(std::string_view naveId, std::string_view itemId);
    // Takes every pickup of both sets out of the field and drops them.
    void disposeItems();

    // ---- batches ----
    // Takes every pickup of both sets out of the field.
    void repopularReset();
    // Lays the next set out over 5000 points of road beginning at screen x `dif`.
    void repopular(double dif, double origeny);
    // The flight's and the special's check: once 5000 points have been travelled since the last
    // batch, the next batch begins at the right edge less the overrun, and avanceAux restarts.
    bool repopularSiToca(double& avanceAux, double origeny);

    // ---- the special ----
    void setEspeciales(std::vector<EspecialColocable> especiales);
    // Picks the next special (eligeEspecial), puts it at x 10000 at its height, readies the sign and
    // adds the special to the field.
    void repopularEspecial(double origeny);
    // Takes the placed special out of the field and forgets it.
    void quitaEspecial();
    bool especialEnCampo() const;
    // The flight's sign update: follows the placed special once it is nearer than 5000 points.
    void actualizaLetrero();
    // The special's yor by stage and subtype (some heights are random).
    static double alturaEspecial(EtapaCampo etapa, std::string_view subtipo, double screenHeight, double centroy);
    // Which of the specials comes next; empty: the shared rotation (UtilEspecial::especialRandom).
    std::function<int()> eligeEspecial;

    // ---- per frame, all of the above the flight needs before its collision test ----
    void actualizaCampo(double& avanceAux, double origeny) {
        repopularSiToca(avanceAux, origeny);
        actualizaLetrero();
    }

    // ---- the field's own motion: everything on the road except the scenery, which moves itself ----
    // The road scrolls left by dx; what has gone past the left edge leaves the field.
    void desplazaX(double dx);
    // The camera moves: everything on the road moves down by d.
    void desplazaY(double d);
    // The camera is back at ground level: everything stands at its yor.
    void alSuelo();

    // ---- collisions ----
    // Called when the vehicle touches the placed special, after it has been taken out of the field.
    // Without it the special is inert: touching it does nothing.
    std::function<void(Premio& especial)> onEspecial;
    // Tests the vehicle against the pickups near it in drawing order and applies the first one hit:
    // dx and dy take its result. At most one pickup acts per frame; the special does not count.
    // Logs "pickup" for the hit.
    Golpe colisiones(double& dx, double& dy, Nave& nave);

    // ---- state ----
    // No pickups and no special are placed (the headless runner's --empty-field, for physics checks).
    bool vacio = false;
    std::vector<PremioPtr> premios1, premios2;
    bool premiosb = true;          // the next batch uses premios1
    std::int32_t premiosi = 0;     // slots per set, 23 or 24
    PremioPtr especial;            // the special placed ahead
    std::string especialSubtipo;

    EtapaCampo etapa() const { return etapa_; }
    const Capas& capas() const { return capas_; }

private:
    // The registered pickup `id` with its counter, or null (logged) for an id nothing registered.
    PremioPtr crea(std::string_view id) const;
    void llena(std::vector<PremioPtr>& lista);
    void recorta(std::vector<PremioPtr>& lista);
    void quitaDelCampo(Premio& p);

    EtapaCampo etapa_;
    Capas capas_;
    Contadores* contadores_;
    double limitepiso_;
    double centroy_;
    const ConjuntoPremios* conjunto_ = nullptr; // the set both lists were made for
    std::vector<EspecialColocable> especiales_;
    // Reused buffers: what leaves the field this frame, and the batches.
    std::vector<engine::DisplayObject*> salientes_;
    std::vector<RandomXY::Punto> puntos_;
    std::vector<int> numeros_;
};

} // namespace volt
