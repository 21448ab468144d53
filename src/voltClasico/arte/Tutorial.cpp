/*
 * Runs the lessons as a state machine: cambiaTutorial sets paso_, arranges what is shown and
 * restarts the frame counter it_, while onFrame plays the demonstrations and, in step 4, watches
 * for the round's sign. The caller brings it through steps 1, 2 and 3; then a delayed call leads
 * to 10, a touch to 4, the sign to 20 and another touch to termina. Freezing uses the shared flag
 * VoltEscenario::banpausa, so both termina and dispose let it go. Once activo_ is false, no step
 * can start.
 */
#include "voltClasico/arte/Tutorial.h"

#include "VoltMain.h"
#include "engine/platform/App.h"
#include "util/EventLog.h"
#include "util/Lenguaje.h"
#include "voltEscenario/arte/Flecha.h"
#include "voltEscenario/arte/LetreroEspecial.h"
#include "voltTilin/VoltEscenario.h"

#include <algorithm>

namespace volt {

namespace {
constexpr float kGrado = 3.14159265358979f / 180;
constexpr std::uint32_t kCrema = 0xFFEDC5;
constexpr std::uint32_t kSombra = 0x3A2206;
constexpr float kMargenMensaje = 120;
// The finger at rest and fully pressed (five steps of -4 degrees and -0.05 scale).
constexpr float kDedoEscala = 1.25f, kDedoPulsado = 1.0f;
constexpr float kDedoGiro = -20 * kGrado;
constexpr float kNaveGiro = -10 * kGrado;
} // namespace

std::shared_ptr<Tutorial> Tutorial::create(Enlace enlace) {
    auto t = std::shared_ptr<Tutorial>(new Tutorial(std::move(enlace)));
    t->construye();
    return t;
}

Tutorial::Tutorial(Enlace enlace) : enlace_(std::move(enlace)) {
    // Clocks the caller left out are filled in here. The global one can stay null when there is no
    // current App, so later uses test it.
    if (!enlace_.reloj) enlace_.reloj = VoltEscenario::jugglerPtr();
    if (!enlace_.global)
        if (auto* app = engine::App::current()) enlace_.global = app->jugglerPtr();
}

Tutorial::~Tutorial() { dispose(); }

void Tutorial::construye() {
    setName("tutorial");
    const float W = float(VoltMain::screenWidth), H = float(VoltMain::screenHeight);
    // Transparent and as large as the screen, this is the one direct child left touchable, so a
    // touch anywhere can reach the tutorial.
    auxquad_ = engine::Quad::create(W, H, 0);
    auxquad_->setAlpha(0);
    addChild(auxquad_);

    // The lesson across the top, clear of the score column and the pause button at the left, on
    // a deep-brown shadow so that it reads over the sky.
    for (auto* campo : {&sombra_, &mensaje_}) {
        const bool sombra = campo == &sombra_;
        *campo = engine::TextField::create(W - 2 * kMargenMensaje, 140, "", "BestFontEvar70", 70,
                                           sombra ? kSombra : kCrema);
        (*campo)->setAutoScale(true);
        (*campo)->setPosition(kMargenMensaje + (sombra ? 3 : 0), 20 + (sombra ? 3 : 0));
        (*campo)->setTouchable(false);
        // The shadow comes first in the loop and so lies behind the message, offset by 3 in both
        // directions.
        addChild(*campo);
    }

    flecha_ = Flecha::create();
    flecha_->setPosition(W / 2, 400);
    flecha_->setScale(1.5f);
    flecha_->setTouchable(false);
    addChild(flecha_);

    // The demo vehicle: always the red one with the riders, its turbines behind the body.
    nave_ = engine::Sprite::create();
    nave_->setPivot(60, 89);
    nave_->setPosition(W / 2, 350);
    nave_->setScale(1.5f);
    nave_->setTouchable(false);
    turbinasOff_ = engine::Image::create(VoltEscenario::textura("n_roja_s"));
    turbinasOn_ = engine::MovieClip::create(VoltEscenario::texturas("n_roja_t"), 25);
    for (engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(turbinasOff_.get()),
                                     static_cast<engine::DisplayObject*>(turbinasOn_.get())}) {
        // Both turbine pictures share one place, so switching them on or off is only a swap of
        // visibility.
        o->setPosition(35, 92);
    }
    turbinasOn_->setVisible(false);
    nave_->addChild(turbinasOff_);
    nave_->addChild(turbinasOn_);
    auto cuerpo = engine::Image::create(VoltEscenario::textura("n_roja"));
    cuerpo->setPivot(85, 40);
    cuerpo->setPosition(85, 85);
    nave_->addChild(cuerpo);
    personajes_ = engine::MovieClip::create(VoltEscenario::texturas("nave_v2"), 12);
    nave_->addChild(personajes_);
    nave_->setVisible(false);
    addChild(nave_);

    // The enlarged sign blinks on the global clock, so it moves while the round is frozen.
    lesp_ = LetreroEspecial::create();
    VoltEscenario::juggler().remove(lesp_->letrero());
    lesp_->setPosition(W / 2, 300);
    lesp_->setScale(2);
    lesp_->setTouchable(false);
    lesp_->setVisible(false);
    addChild(lesp_);

    dedo_ = engine::Sprite::create();
    dedoImg_ = engine::Image::create(VoltEscenario::textura("dedo"));
    dedoToca_ = engine::Image::create(VoltEscenario::textura("dedo_toca"));
    dedoToca_->setVisible(false);
    dedo_->addChild(dedoImg_);
    dedo_->addChild(dedoToca_);
    dedo_->setPivot(48, 180);
    dedo_->setPosition(W / 2 + 200, 400);
    dedo_->setScale(kDedoEscala);
    dedo_->setTouchable(false);
    addChild(dedo_);

    if (enlace_.global) {
        // dispose takes these same clips off again; the global clock outlives the round and would
        // otherwise go on holding them.
        for (const auto& c : {turbinasOn_, personajes_, lesp_->letrero()}) enlace_.global->add(c);
    }
    // The handlers capture a bare `this`, so they are removed in dispose, which the destructor
    // also calls.
    addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { onFrame(); });
    addEventListener(engine::Event::TOUCH, [this](engine::Event& e) { onTouch(static_cast<engine::TouchEvent&>(e)); });
}

// May run more than once: the clock and the waits are dropped the first time, and the later passes
// find nothing to undo.
void Tutorial::dispose() {
    activo_ = false;
    removeEventListeners(engine::Event::ENTER_FRAME);
    removeEventListeners(engine::Event::TOUCH);
    cancelaEspera();
    if (enlace_.global) {
        if (dcLetrero_) enlace_.global->remove(dcLetrero_);
        for (const auto& c : {turbinasOn_, personajes_, lesp_ ? lesp_->letrero() : nullptr})
            if (c) enlace_.global->remove(c);
        enlace_.global.reset();
    }
    dcLetrero_.reset();
    // A round left while a lesson holds it must not stay frozen for the next game.
    if (congelado_) {
        congelado_ = false;
        // The flag is cleared directly and not through congela, so onPausa is not called during
        // the teardown.
        VoltEscenario::banpausa = false;
    }
}

void Tutorial::cancelaEspera() {
    if (dc_ && enlace_.reloj) enlace_.reloj->remove(dc_);
    dc_.reset();
}

void Tutorial::reset() {
    if (!activo_) return;
    cancelaEspera();
    cambiaTutorial(1);
}

void Tutorial::muestraLeccion(int leccion, const char* clave) {
    setVisible(true);
    mensaje_->setText(Lenguaje::L(clave));
    // The shadow copies the message's finished text, so the two cannot differ.
    sombra_->setText(mensaje_->text());
    EventLog::log("tutorial", {{"lesson", leccion}});
}

// The steps run 1, 2, 3, 10, 4, 20. Their numbers are not those of the lessons: step 10 shows and
// logs lesson 3, and step 20 lesson 4.
void Tutorial::cambiaTutorial(int i) {
    if (!activo_) return;
    paso_ = i;
    it_ = 0;
    // Every lesson starts with the finger at rest.
    dedo_->setRotation(0);
    dedo_->setScale(kDedoEscala);
    dedoToca_->setVisible(false);
    switch (i) {
    case 1:
    case 2:
        flecha_->reset();
        // The force lesson keeps the arrow at a fixed angle, so that only its force changes.
        if (i == 2) flecha_->setInclinacion(-25);
        flecha_->setVisible(true);
        dedo_->setVisible(true);
        nave_->setVisible(false);
        lesp_->setVisible(false);
        muestraLeccion(i, i == 1 ? "tutorial1" : "tutorial2");
        break;
    case 3: {
        setVisible(false);
        // Drops an earlier wait, so that one call at most is pending for the turbine lesson.
        cancelaEspera();
        std::weak_ptr<Tutorial> self = std::static_pointer_cast<Tutorial>(sharedThis());
        if (enlace_.reloj)
            dc_ = enlace_.reloj->delayCall(
                [self] {
                    auto t = self.lock();
                    if (!t) return;
                    // This call has already fired, so it is forgotten before the step changes.
                    // With no enVuelo callback the vehicle counts as flying; if it is not flying,
                    // the tutorial stays hidden in step 3 until the next reset.
                    t->dc_.reset();
                    // The lesson is about the flight: a launch that has already ended skips it.
                    if (!t->enlace_.enVuelo || t->enlace_.enVuelo()) t->cambiaTutorial(10);
                },
                kEsperaTurbinas);
        break;
    }
    case 10:
        flecha_->setVisible(false);
        nave_->setRotation(kNaveGiro);
        nave_->setVisible(true);
        turbinasOn_->setVisible(false);
        turbinasOff_->setVisible(true);
        dedo_->setVisible(true);
        lesp_->setVisible(false);
        muestraLeccion(3, "tutorial3");
        congela(true);
        break;
    case 4:
        // Hidden but still active: onFrame goes on polling the round's sign from here.
        setVisible(false);
        nave_->setVisible(false);
        congela(false);
        break;
    case 20: {
        flecha_->setVisible(false);
        nave_->setVisible(false);
        dedo_->setVisible(false);
        if (auto l = enlace_.letrero.lock()) {
            // The round's sign blinks from its first frame again; the big one copies its pointer
            // and its picture.
            l->letrero()->setCurrentFrame(0);
            l->letrero()->play();
            lesp_->flecha()->setRotation(l->flecha()->rotation());
            lesp_->changeFoto(l->letrero()->frameTexture(0));
        }
        lesp_->letrero()->setCurrentFrame(0);
        lesp_->letrero()->play();
        lesp_->setVisible(true);
        // Touches are refused for the first second, so one meant for the game does not close the
        // lesson unread. The wait is on the global clock because the round's clock stops with the
        // freeze below.
        acepta_ = false;
        if (enlace_.global) {
            if (dcLetrero_) enlace_.global->remove(dcLetrero_);
            std::weak_ptr<Tutorial> self = std::static_pointer_cast<Tutorial>(sharedThis());
            dcLetrero_ = enlace_.global->delayCall(
                [self] {
                    if (auto t = self.lock()) t->acepta_ = true;
                },
                kEsperaLetrero);
        } else {
            acepta_ = true;
        }
        muestraLeccion(4, "tutorial4");
        congela(true);
        break;
    }
    default: break;
    }
}

void Tutorial::congela(bool b) {
    // Both flags change before onPausa runs, so the callback already reads the new state.
    congelado_ = b;
    VoltEscenario::banpausa = b;
    if (enlace_.onPausa) enlace_.onPausa();
}

void Tutorial::onTouch(engine::TouchEvent& e) {
    const engine::Touch* t = e.getTouch(this, engine::TouchPhase::Began);
    // Only the start of a touch counts; lifting the finger that set the force does nothing here.
    if (!t || !activo_) return;
    if (paso_ == 10) cambiaTutorial(4);
    else if (paso_ == 20 && acepta_) termina();
}

void Tutorial::termina() {
    auto self = sharedThis(); // the controller drops the tutorial from inside this touch
    activo_ = false;
    removeEventListeners(engine::Event::ENTER_FRAME);
    removeEventListeners(engine::Event::TOUCH);
    setVisible(false);
    paso_ = 0;
    congela(false);
    // Comes last, when the handlers are gone and the round is released, since the callback is
    // expected to dispose of the tutorial.
    if (enlace_.quitaTutorial) enlace_.quitaTutorial();
}

// Moves the finger one frame towards pressed or rest. Five calls take it from 0 to -20 degrees and
// from 1.25 to 1.0 in scale; the limits make further calls harmless.
void Tutorial::pulsa(bool abajo) {
    if (abajo) {
        dedo_->setRotation(std::max(kDedoGiro, dedo_->rotation() - 4 * kGrado));
        dedo_->setScale(std::max(kDedoPulsado, dedo_->scaleX() - 0.05f));
    } else {
        dedo_->setRotation(std::min(0.0f, dedo_->rotation() + 4 * kGrado));
        dedo_->setScale(std::min(kDedoEscala, dedo_->scaleX() + 0.05f));
    }
}

void Tutorial::onFrame() {
    if (!activo_) return;
    switch (paso_) {
    case 1: frameApuntar(); break;
    case 2: frameFuerza(); break;
    case 10: frameTurbinas(); break;
    case 4:
        if (auto l = enlace_.letrero.lock(); l && l->visible()) cambiaTutorial(20);
        break;
    default: break;
    }
}

// One loop of 60 frames: press in frames 10 to 14, turn the arrow in 15 to 39, release in 40 to
// 44, then rest. The angle goes from 90 - 4.5 = 85.5 to 90 - 25 * 4.5 = -22.5.
void Tutorial::frameApuntar() {
    if (it_ == 0) flecha_->reset();
    else if (it_ >= 10 && it_ <= 14) pulsa(true);
    else if (it_ >= 15 && it_ <= 39) flecha_->setInclinacion(90 - (it_ - 14) * 4.5);
    else if (it_ >= 40 && it_ <= 44) pulsa(false);
    if (it_ == 14) dedoToca_->setVisible(true);
    if (it_ == 40) dedoToca_->setVisible(false);
    if (++it_ == kAimFrames) it_ = 0;
}

void Tutorial::frameFuerza() {
    if (it_ == 0) {
        // Clears the force of the previous loop; the angle has to be set again after it.
        flecha_->reset();
        flecha_->setInclinacion(-25);
    } else if (it_ >= 10 && it_ <= 14) {
        pulsa(true);
    } else if (it_ >= 15 && it_ <= 39) {
        // Grows from 2.5 at frame 15 to 25 * 2.5 = 62.5 at frame 39.
        flecha_->setFuerza((it_ - 14) * 2.5);
    } else if (it_ >= 40 && it_ <= 44) {
        pulsa(false);
    }
    if (it_ == 14) dedoToca_->setVisible(true);
    if (it_ == 40) dedoToca_->setVisible(false);
    if (++it_ == kAimFrames) it_ = 0;
}

void Tutorial::frameTurbinas() {
    // Fifteen frames of +2 degrees turn the vehicle from -10 to 20, then thirty of -1 bring it
    // back to -10.
    if (it_ <= 14) nave_->setRotation(nave_->rotation() + 2 * kGrado);
    else if (it_ <= 44) nave_->setRotation(nave_->rotation() - 1 * kGrado);
    // The finger ends each loop pressed, so the release falls at the start of the next: four steps
    // here, and frame 4 sets the exact resting values.
    if (it_ <= 3) pulsa(false);
    if (it_ == 4) {
        dedo_->setRotation(0);
        dedo_->setScale(kDedoEscala);
    }
    if (it_ >= 10 && it_ <= 14) pulsa(true);
    if (it_ == 14) {
        dedoToca_->setVisible(true);
        // The turbines light at the furthest point of the turn, just before the vehicle starts to
        // swing back.
        turbinasOn_->setVisible(true);
        turbinasOff_->setVisible(false);
    }
    if (++it_ == kTurbinaFrames) {
        it_ = 0;
        dedoToca_->setVisible(false);
        turbinasOn_->setVisible(false);
        turbinasOff_->setVisible(true);
        // Setting the angle outright keeps rounding errors from adding up over the loops.
        nave_->setRotation(kNaveGiro);
    }
}

} // namespace volt
