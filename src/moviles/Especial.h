#pragma once

#include "moviles/Premio.h"
#include "util/Registro.h"
#include "voltEscenario/ContextoRonda.h"

#include "engine/assets/TextureAtlas.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace volt {

class EspecialPortada;
class VoltEscenario;

// A special: a pickup of its own kind that, when the vehicle touches it, takes over the screen
// with a title card, an animated set piece that drives the vehicle frame by frame, and a white
// fade, after which the round takes the vehicle back with the last step given.
//
// Lifecycle, in the order the round calls it: the constructor (loadArte queues the special's atlas),
// prepara once the art is in (the title card, the sounds, and arma: the set piece built ahead),
// initEspecial (the intro), initFin (the set piece is put in place and started; it calls the
// round's comienzaEspecial), bonus once a frame until a result has `termina`, outroEspecial (the
// fade, ending in the round's terminaEspecial), reset (the set piece taken down and kept for the
// next run; also on a special that never ran) and dispose (desarma frees the set piece, the atlas
// is released).
class Especial : public Premio {
public:
    // The intro lasts kIntro seconds, its white flashes kDestello each; the outro's fade kFade.
    static constexpr double kIntro = 2.0;
    static constexpr double kDestello = 0.25;
    static constexpr double kFade = 0.5;

    ~Especial() override;

    // The id without its "e_" prefix ("ovni"); the equipment id is "e_" + subtipo.
    const std::string subtipo;
    // The icon in the field ("ee_" + subtipo), pivot (30, 30).
    engine::ImagePtr img;
    // The special's own art, set by the round when its loading has ended.
    std::shared_ptr<engine::TextureAtlas> atlas;
    // The title card of the intro; dropped by reset.
    engine::DisplayObjectPtr bg;
    // The shared white rectangle of the intro and outro flashes.
    std::shared_ptr<engine::Quad> bgaux;

    // Builds ahead what the intro shows (the title card) and loads the special's sounds, once its
    // atlas is in: the touch in flight then builds and loads nothing. The round calls it when the
    // specials' art has loaded.
    virtual void prepara();
    // The intro: 2.0 s on the round's clock, then initFin.
    virtual void initEspecial();
    // Builds what the set piece shows, once, ahead of flight (from prepara): initFin then only
    // places, resets and starts it, so the frame the set piece begins in allocates nothing. Random
    // draws stay in initFin, where the game's one random source expects them. The base builds nothing.
    virtual void arma() {}
    // Frees what arma built (from dispose); the base has nothing to free.
    virtual void desarma() {}
    // Puts the set piece in place and starts it (what arma built: initEspecial has seen to it); the
    // base does nothing.
    virtual void initFin() {}
    // The step of this frame. The base carries the vehicle on unchanged and never ends.
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    // The outro: the white fade of 0.5 s, then the round's terminaEspecial.
    virtual void outroEspecial();
    // Takes the last set piece down (off the layer and the clock), keeping what arma built; safe
    // on a special that never ran.
    virtual void reset() {}
    // Frees the set piece and releases the atlas under the name it was loaded as ("e_" + subtipo +
    // the definition suffix).
    virtual void dispose();

    const char* clase() const override { return "Especial"; }
    // The name of its atlas in the asset store.
    std::string nombreAtlas() const;
    // Whether the special has art of its own to load (the stand-in has none).
    virtual bool tieneArte() const { return true; }

    // The round it plays in, handed down by the controller that builds it.
    void setContexto(std::shared_ptr<const ContextoRonda> ctx) { ctx_ = std::move(ctx); }
    const ContextoRonda* contexto() const { return ctx_.get(); }
    VoltEscenario* ronda() const { return ctx_ ? ctx_->ronda : nullptr; }

protected:
    // `escenario`: the stage whose media folder holds the atlas ("clasico", "terror").
    Especial(std::string subtipo, std::string escenario);
    // Creates the icon and queues the atlas (it loads with the round's next queue).
    void loadArte();
    // A texture of the special's atlas, or null.
    std::shared_ptr<engine::Texture> tex(std::string_view name) const;

    // ---- helpers of the set pieces ----
    // The frames of the atlas whose names start with `prefix`, in name order.
    std::vector<std::shared_ptr<engine::Texture>> frames(std::string_view prefix) const;
    // A frame animation of those frames (not on the clock yet).
    std::shared_ptr<engine::MovieClip> clip(std::string_view prefix, float fps = 12) const;
    // An image of the atlas.
    engine::ImagePtr imagen(std::string_view name) const;
    // The round's set-piece layer (null outside a round).
    engine::Sprite* capa() const;
    // Takes the title card and the white rectangle off the set-piece layer.
    void quitaPortada();
    // Adds one to the round's lifetime counter `clave` ("iovni"); nothing outside a round.
    void cuenta(std::string_view clave) const;
    // Puts a frame animation on the round's clock, or takes it off.
    static void alReloj(const std::shared_ptr<engine::MovieClip>& c);
    static void delReloj(const std::shared_ptr<engine::MovieClip>& c);
    // A frame animation built ahead, started again: from its first frame, playing, on the clock.
    static void arrancaAlReloj(const std::shared_ptr<engine::MovieClip>& c);
    // A step of the set piece `t` seconds from now on the round's clock, keyed to the special (its
    // reset takes it off with its other calls) and guarded by it, so `f` may hold `this`: a plain
    // pointer is stored without allocating.
    void en(double t, std::function<void()> f);

private:
    std::string escenario_;
    std::shared_ptr<const ContextoRonda> ctx_;
    // The title card, made by prepara.
    std::shared_ptr<EspecialPortada> portada_;
};

using EspecialPtr = std::shared_ptr<Especial>;

// The specials by equipment id ("e_ovni"), each registered in one line in the file of its class.
struct EntradaEspecial {
    std::string escenario; // the stage it belongs to
    std::function<EspecialPtr()> crea;
};
using RegistroEspeciales = Registro<struct EspecialTag, EntradaEspecial>;

} // namespace volt
