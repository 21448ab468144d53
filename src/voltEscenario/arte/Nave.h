#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Geometry.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "voltEscenario/ContextoRonda.h"

#include <array>
#include <string>
#include <vector>

namespace volt {

struct Equipo;
class VoltEscenario;

// The launched vehicle: the equipped body, Zada and Vod drawn on it as one clip per speed level,
// the costume pieces, the turbines, a spring, chile flames and the two wreck animations. The round
// controller owns the velocity, moves the vehicle and sets its attitude; the vehicle only animates.
// Its origin is its local point (60, 89), near the bottom of the body.
//
// Position and attitude are also kept in double precision (posY, rotacion): the flight reads them
// back every frame, and the display's single precision would drift from the physics.
class Nave : public engine::Sprite {
public:
    // c: the screen's middle line. `ctx`: the round it flies in (none: a vehicle on its own, with
    // the classic stage's default equipment).
    static std::shared_ptr<Nave> create(double c, std::shared_ptr<const ContextoRonda> ctx = nullptr);
    ~Nave() override;

    // Public state, read and written by the round controller and the pickups.
    double yor = 0;
    bool resorteb = false;
    int gravedad = 1;
    double friccionx = 0.99;
    double fricciony = 0.99;

    double poder() const { return poder_; }
    void setPoder(double v);

    double posY() const { return posY_; }
    void setPosY(double y);
    double rotacion() const { return rotacion_; }
    void setRotacion(double r);

    virtual void reset();
    virtual void initTrajes();
    void initTurbinas();
    // f: the squared speed dx^2 + dy^2 of this frame.
    void velocidad(double f);
    void jalar();
    void finInclinacion();
    void fuerza();
    void onTurbinas();
    void offTurbinas();
    void hideTurbinas();
    // s: "normal", "choque1" or "choque2".
    virtual void animacionFin(const std::string& s);
    void onChile();
    void onSuperChile();
    virtual void onResorte();
    void onResorteRebote();
    // The shared 76 x 76 collision rectangle, centred 30 units up the vehicle's local axis.
    const engine::Rectangle& getColitionBounds();

    // Read by tests and the screenshots.
    int avel() const { return avel_; }
    const engine::MovieClipPtr& anavev() const { return anavev_; }
    bool trajes2() const { return sets2_; }
    const engine::ImagePtr& naveBase() const { return naveBase_; }
    const engine::ImagePtr& naveSombrero() const { return naveSombrero_; }
    const engine::ImagePtr& naveCara() const { return naveCara_; }
    const engine::ImagePtr& naveTraje() const { return naveTraje_; }
    const engine::SpritePtr& turbinas() const { return turbinas_; }
    const engine::MovieClipPtr& turbinasOn() const { return turbinasOn_; }
    const engine::SpritePtr& resorte() const { return resorte_; }

protected:
    Nave() = default;
    virtual void construye(double c);

    // The equipment the vehicle shows: the save store's, or the stage's default without one.
    const Equipo& equipo() const;
    // The round the vehicle flies in, or null.
    VoltEscenario* ronda() const { return ctx_ ? ctx_->ronda : nullptr; }
    engine::MovieClipPtr clip(const std::string& prefix, float fps, bool loop);
    void muestraClip(const engine::MovieClipPtr& c);
    void quitaDelReloj(const engine::MovieClipPtr& c);
    void ponEnReloj(const engine::MovieClipPtr& c);
    void construyeSets(bool conCasco);
    void alCompletar(const engine::MovieClipPtr& c, void (Nave::*metodo)());
    void despacha();
    void choque1();
    void choque2();
    void onFrameChoque1();
    void onFrameChoque2();
    void onFinChoque12();
    void despachaFuerza();
    void finFlamas();
    void finSuperFlamas();
    void finResorteOn();
    void finResorteOff();
    void onFrameSube();
    void quitaFrame();
    void ponFrame(void (Nave::*metodo)());
    void tweenPieza(engine::DisplayObject* o, double y, double rotGrados, bool conRot);

    std::shared_ptr<const ContextoRonda> ctx_;
    double poder_ = 0;
    double posY_ = 0;
    double rotacion_ = 0;

    engine::ImagePtr naveBase_, naveTraje_, naveSombrero_, naveCara_;
    std::array<std::string, 4> aplicados_; // traje, casco, cara, nave as applied
    std::array<engine::MovieClipPtr, 5> navev_;
    engine::MovieClipPtr navej_, navef_, navec1_, navec12_, navec2k_, navec2g_;
    engine::MovieClipPtr flamas_, sflamas_, resorteOn_, resorteOff_;
    engine::SpritePtr turbinas_, resorte_, personajes_;
    engine::MovieClipPtr turbinasOn_;
    engine::ImagePtr turbinasOff_;
    engine::MovieClipPtr anavev_;
    bool sets2_ = false;
    int inave = 2;
    int avel_ = 0;
    int ichoque = 0;
    engine::Rectangle colitionBounds_{0, 0, 76, 76};
    engine::ListenerId frameId_ = 0;
    void (Nave::*frameFn_)() = nullptr;
    bool esperaFuerza_ = false, esperaChoque12_ = false;
};

using NavePtr = std::shared_ptr<Nave>;

} // namespace volt
