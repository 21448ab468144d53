#pragma once

#include "moviles/Premio.h"

#include "engine/display/MovieClip.h"

namespace volt {

// A lightning bolt: lifts the vehicle and adds fuel in every frame the vehicle is inside it. It
// is never taken. Its looping picture plays on the round's clock.
class Rayo : public Premio {
public:
    static std::shared_ptr<Rayo> create() { return std::shared_ptr<Rayo>(new Rayo()); }
    ~Rayo() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    const char* clase() const override { return "Rayo"; }
    const engine::MovieClipPtr& clip() const { return clip_; }

protected:
    Rayo();

private:
    engine::MovieClipPtr clip_;
};

} // namespace volt
