#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Storage.h"

namespace volt {

// The product settings, read from "media/settings.cfg": one `key = value` a line, '#' starts a
// comment line, blank lines are skipped. Unknown keys and bad values are reported (warnings) and
// leave the default in place. Keys and their defaults:
//
//   ad_unit_id    = volt-interstitial-0001          interstitial advert unit
//   link_video    = (empty)                         the maker's video channel (menu); empty hides its button
//   link_social   = (empty)                         the maker's social page (menu); empty hides its button
//   credit_line   = (empty)                         credits screen line; empty: the text key "autor",
//                                                   in the player's language
//   fallback_key  = voltzadavodcaminoalsur          device key when no network interface has an
//                                                   address: exactly 22 lowercase ASCII letters
//   fps           = 24                              display frame rate, 1 to 240
struct Settings {
    static constexpr const char* kArchivo = "media/settings.cfg";
    static constexpr const char* kClaveRespaldoPorDefecto = "voltzadavodcaminoalsur";

    std::string adUnitId = "volt-interstitial-0001";
    std::string linkVideo;
    std::string linkSocial;
    std::string creditLine;
    std::string fallbackKey = kClaveRespaldoPorDefecto;
    int fps = 24;

    std::vector<std::string> warnings;

    static Settings parse(std::string_view text);
    // The file from the Install root; a missing file gives the defaults (with a warning).
    static Settings load(const engine::Storage& storage, std::string_view name = kArchivo);

    static bool claveRespaldoValida(std::string_view key);
};

}  // namespace volt
