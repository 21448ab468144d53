// Fuzz target: the atlas description reader. Whatever it accepts names regions that lie inside the
// sheet, each found again by its name and by its prefix.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/display/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::softwareRenderer();
    static const auto sheet = engine::Texture::solid(256, 128, 0xFFFFFFFF);
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto atlas = engine::TextureAtlas::parse(sheet, xml, &error);
    if (!atlas) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    for (const std::string& name : atlas->getNames("")) {
        const auto t = atlas->getTexture(name);
        if (!t) std::abort();
        const engine::Rectangle& r = t->pixelRegion();
        if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || r.x + r.width > 256.001f ||
            r.y + r.height > 128.001f)
            std::abort();
        bool found = false;
        for (const std::string& n : atlas->getNames(name)) found = found || n == name;
        if (!found) std::abort();
        (void)t->rootUV(1, 1);
    }
    return 0;
}
