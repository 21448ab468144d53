#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace volt {

// The top-left corner of the round: the current distance and a row per launch of the game with
// that launch's result.
class VidasHolder : public engine::Sprite {
public:
    static std::shared_ptr<VidasHolder> create();

    // A new game: "0 m", the three rows empty, the three results 0.
    void reset();
    // What the scores' icons and texts cover on screen now (stage space): what must stay visible.
    engine::Rectangle zonaOcupada() const;

    // The current distance as shown ("12 m"); writing a text shows it followed by " m".
    const std::string& score() const;
    void setScore(std::string_view s);
    // The flight writes the metres every frame: the text is rebuilt only when they change.
    void setScore(double metros);

    double score1() const { return scoren_[0]; }
    double score2() const { return scoren_[1]; }
    double score3() const { return scoren_[2]; }
    void setScore1(double v) { setResultado(0, v); }
    void setScore2(double v) { setResultado(1, v); }
    void setScore3(double v) { setResultado(2, v); }
    // The result of launch i + 1 (i from 0 to 2, FinRonda::indiceScore); other numbers are ignored.
    void setResultado(int i, double v);
    // The sum of the three results (the distance sign shows it at each launch).
    double total() const { return scoren_[0] + scoren_[1] + scoren_[2]; }

    const engine::TextFieldPtr& scoreTexto() const { return score_; }
    const engine::TextFieldPtr& fila(int i) const { return filas_[std::size_t(i)]; }

protected:
    VidasHolder() = default;
    void construye();

private:
    engine::TextFieldPtr score_;
    std::array<engine::ImagePtr, 3> iconos_;
    std::array<engine::TextFieldPtr, 3> filas_;
    std::array<double, 3> scoren_{};
    double metrosMostrados_ = -1;
    std::string texto_;
};

using VidasHolderPtr = std::shared_ptr<VidasHolder>;

} // namespace volt
