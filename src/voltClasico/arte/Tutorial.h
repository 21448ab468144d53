#pragma once

#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/events/TouchEvent.h"

#include <functional>
#include <memory>

namespace volt {

class Flecha;
class LetreroEspecial;

// The first games' lessons over the classic field: hold and release to aim, hold and release to
// set the force, touch in flight to fire the turbines, and look out for the special sign. Each
// lesson is a message with a small looping demonstration (the finger, the aiming arrow, a demo
// vehicle, an enlarged sign). The two in-flight lessons freeze the round (the pause flag, without
// the pause overlay) until the player touches.
//
// Steps: 1 aim, 2 force, 3 hidden until 1.5 s on the round's clock have passed, 10 turbines
// (frozen), 4 hidden until the round's special sign shows, 20 the sign (frozen; a touch from 1 s
// on ends the tutorial).
class Tutorial : public engine::Sprite {
public:
    // What the tutorial needs from the round controller.
    struct Enlace {
        std::function<void()> onPausa;       // the pause flag has changed
        std::function<void()> quitaTutorial; // the last lesson is over: remove and dispose it
        std::function<bool()> enVuelo;       // the vehicle is flying (no special, not ended)
        std::weak_ptr<LetreroEspecial> letrero; // the round's special sign
        std::shared_ptr<engine::Juggler> reloj;  // the round's clock (stops with the round)
        std::shared_ptr<engine::Juggler> global; // the application's clock (never stops)
    };

    static constexpr int kAimFrames = 60, kTurbinaFrames = 45;
    static constexpr double kEsperaTurbinas = 1.5; // round seconds from the force to the turbine lesson
    static constexpr double kEsperaLetrero = 1.0;  // global seconds before the sign lesson takes a touch

    static std::shared_ptr<Tutorial> create(Enlace enlace);
    ~Tutorial() override;

    // At the start of every launch: shown, back to the aiming lesson.
    void reset();
    // 2 when the angle is fixed, 3 when the force is fixed by lifting the finger.
    void cambiaTutorial(int i);
    // Drops the handlers, the pending waits and the clips on the global clock; a frozen round is
    // let go.
    void dispose();

    int paso() const { return paso_; }
    int it() const { return it_; }
    bool congelado() const { return congelado_; }
    bool aceptaToque() const { return acepta_; }

    const engine::TextFieldPtr& mensaje() const { return mensaje_; }
    const std::shared_ptr<Flecha>& flecha() const { return flecha_; }
    const engine::SpritePtr& dedo() const { return dedo_; }
    const engine::ImagePtr& dedoToca() const { return dedoToca_; }
    const engine::SpritePtr& nave() const { return nave_; }
    const engine::MovieClipPtr& turbinasOn() const { return turbinasOn_; }
    const engine::ImagePtr& turbinasOff() const { return turbinasOff_; }
    const std::shared_ptr<LetreroEspecial>& lesp() const { return lesp_; }

private:
    explicit Tutorial(Enlace enlace);
    void construye();
    void onFrame();
    void onTouch(engine::TouchEvent& e);
    void congela(bool b);
    void termina();
    void cancelaEspera();
    void muestraLeccion(int leccion, const char* clave);

    void frameApuntar();
    void frameFuerza();
    void frameTurbinas();
    void pulsa(bool abajo);

    Enlace enlace_;
    std::shared_ptr<engine::Quad> auxquad_;
    engine::TextFieldPtr mensaje_, sombra_;
    std::shared_ptr<Flecha> flecha_;
    engine::SpritePtr dedo_;
    engine::ImagePtr dedoImg_, dedoToca_;
    engine::SpritePtr nave_;
    engine::MovieClipPtr personajes_, turbinasOn_;
    engine::ImagePtr turbinasOff_;
    std::shared_ptr<LetreroEspecial> lesp_;
    std::shared_ptr<engine::DelayedCall> dc_, dcLetrero_;
    int paso_ = 0;
    int it_ = 0;
    bool congelado_ = false;
    bool acepta_ = false;
    bool activo_ = true;
};

} // namespace volt
