#pragma once

#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"

#include <any>
#include <functional>
#include <memory>

namespace volt {

// Makes any display tree pressable, with the same press, cancel and release rules as Boton.
// The action receives the touch event and the object given at construction (empty when none).
class BotonSprite : public engine::Sprite {
public:
    static constexpr float kEscalaPulsado = 1.1f;

    using Accion = std::function<void(engine::TouchEvent& evento, const std::any& args)>;

    static std::shared_ptr<BotonSprite> create(engine::DisplayObjectPtr base, Accion accion, std::any params = {});
    BotonSprite(engine::DisplayObjectPtr base, Accion accion, std::any params);

    // The pressable tree; callers may change it later.
    engine::DisplayObjectPtr contenido;
    std::any args;

    // Attaches (true) or detaches (false) the touch handling. Detached, the button is not
    // touchable at all and touches reach what lies below it.
    void enable(bool b);
    bool enabled() const { return listener_ != 0; }
    bool isDown() const { return mIsDown_; }

private:
    void onTouch(engine::TouchEvent& e);
    void suelta();

    Accion metodo_;
    engine::ListenerId listener_ = 0;
    bool mIsDown_ = false;
    float baseX_ = 0, baseY_ = 0, baseScaleX_ = 1, baseScaleY_ = 1;
};

} // namespace volt
