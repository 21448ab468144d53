#pragma once

#include "moviles/Especial.h"

#include "engine/display/TextField.h"

#include <array>
#include <functional>
#include <vector>

namespace volt {

class PolvoParticle;

// Zada and Vod sprint past, each frozen in turn under a mock-Latin caption: 135 points a frame
// while they run, 0 while a caption shows; it ends on the first frame after its timeline's last jump
// (7.7 s), handing the vehicle back at 45, -45.
class EspecialCorre : public Especial {
public:
    static constexpr double kPaso = 135;
    static constexpr int kPolvos = 7;

    static std::shared_ptr<EspecialCorre> create();

    void initEspecial() override;
    void arma() override;
    void desarma() override;
    void initFin() override;
    std::optional<BonusResult> bonus(double dx, double dy, Nave& nave) override;
    void outroEspecial() override;
    void reset() override;
    const char* clase() const override { return "EspecialCorre"; }

    double avance = 0;
    bool bpausa = false; // a caption shows: the world stands still
    bool bsalir = false; // the timeline has ended
    std::shared_ptr<engine::MovieClip> zada, kikes, vod;
    engine::ImagePtr guss;
    engine::SpritePtr polvoHolder, polvoHolder2;
    std::vector<std::shared_ptr<PolvoParticle>> polvos, polvos2;
    std::shared_ptr<engine::TextField> texto;
    // The puffs' pictures "polvo1" to "polvo3" by the number drawn (0 only for a draw of exactly 0).
    std::array<std::shared_ptr<engine::Texture>, 4> texPolvo;
    // The captions, in the order they show.
    static constexpr const char* kFrases[] = {"tilinus maniaticus", "gusanus confundidus"};

protected:
    EspecialCorre();

private:
    engine::SpritePtr polvo(std::vector<std::shared_ptr<PolvoParticle>>& lista) const;
    void levanta(engine::Sprite& g, const std::vector<std::shared_ptr<PolvoParticle>>& lista) const;
    void salta();
    void letrero(const char* frase);
    static void aux(int i);
    static void loop();
};

} // namespace volt
