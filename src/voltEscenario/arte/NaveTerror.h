#pragma once

#include "voltEscenario/arte/Nave.h"

namespace volt {

// The terror stage's vehicle: the slime reactions and one spring look per frog colour.
class NaveTerror : public Nave {
public:
    static std::shared_ptr<NaveTerror> create(double c, std::shared_ptr<const ContextoRonda> ctx = nullptr);

    // 0 none, 1 blue frog, 2 red frog, 3 black frog armed.
    int resorteBan = 0;
    // 0 clean, 1 slimed (waiting for the ground), 2 sliding on slime.
    int babaBan = 0;

    void reset() override;
    void initTrajes() override;
    void onResorte() override;
    void animacionFin(const std::string& s) override;
    void onBaba();
    // The first ground contact while slimed: the vehicle slides on the slime for 2 s.
    void onBabaResbala();
    void onQuitaBaba();

    const engine::ImagePtr& baba() const { return baba_; }
    const engine::MovieClipPtr& babaAnim() const { return babaAnim_; }

protected:
    NaveTerror() = default;
    void construye(double c) override;

private:
    void acomoda();

    engine::ImagePtr baba_;
    engine::MovieClipPtr babaAnim_;
};

using NaveTerrorPtr = std::shared_ptr<NaveTerror>;

} // namespace volt
