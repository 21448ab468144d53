/*
 * Deals the indices 0 to 3 in shuffled blocks of four and holds one shared white rectangle.
 * especialRandom walks the current block and has randomize fill the next; initFade must run before
 * getFade gives a rectangle.
 */
#include "util/UtilEspecial.h"

#include "VoltMain.h"
#include "util/Random.h"

#include <algorithm>

namespace volt {

int UtilEspecial::indice_ = 0;
std::vector<int> UtilEspecial::numerosRandom_;
std::shared_ptr<engine::Quad> UtilEspecial::fade_;

int UtilEspecial::especialRandom() {
    // With the list still empty, the first call compares 1 >= 0 and deals a block at once. Later
    // calls serve positions 1, 2 and 3, then 4 >= 4 deals again.
    if (++indice_ >= int(numerosRandom_.size())) {
        indice_ = 0;
        numerosRandom_.clear();
        randomize();
    }
    return numerosRandom_[std::size_t(indice_)];
}

void UtilEspecial::randomize() {
    numerosRandom_.reserve(4);
    if (numerosRandom_.empty()) numerosRandom_.push_back(Random::below(4));
    while (numerosRandom_.size() < 4) {
        const int n = Random::below(4);
        if (std::find(numerosRandom_.begin(), numerosRandom_.end(), n) == numerosRandom_.end())
            numerosRandom_.push_back(n);
    }
}

void UtilEspecial::initFade() {
    if (fade_) return;
    fade_ = engine::Quad::create(float(VoltMain::screenWidth), float(VoltMain::screenHeight), 0xFFFFFF);
    fade_->setTouchable(false);
}

const std::shared_ptr<engine::Quad>& UtilEspecial::getFade() { return fade_; }

int UtilEspecial::indice() { return indice_; }

const std::vector<int>& UtilEspecial::numerosRandom() { return numerosRandom_; }

} // namespace volt
