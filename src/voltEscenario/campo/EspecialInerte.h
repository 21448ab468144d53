#pragma once

#include "moviles/Premio.h"

#include <memory>
#include <string>

namespace volt {

// A special waiting in the field that starts nothing when touched: the special's icon on the road,
// placed and followed by the sign like any special. The field uses it for the equipped specials
// whose set pieces are not playable.
class EspecialInerte : public Premio {
public:
    // `subtipo`: the special's id without its "e_" prefix ("ovni"); the icon is "ee_" + subtipo.
    static std::shared_ptr<EspecialInerte> create(std::string subtipo);

    const char* clase() const override { return "EspecialInerte"; }
    const std::string& subtipo() const { return subtipo_; }
    const std::string& img() const { return img_; }

protected:
    explicit EspecialInerte(std::string subtipo);

private:
    std::string subtipo_;
    std::string img_;
};

} // namespace volt
