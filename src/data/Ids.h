#pragma once

#include <string_view>

namespace volt {

// Item, achievement and sound ids that come from files (the save, the catalogues) end up in asset
// names and file paths ("media/sounds/" + id + ".mp3", the atlas of a special). Only ids made of
// lowercase ASCII letters, digits and '_' are accepted, so none can carry a separator or "..".
class Ids {
public:
    static bool esValido(std::string_view id);
};

}  // namespace volt
