// Fuzz target: picture loading through the game's own loader (the asset manager and its PNG decoder).
// The bytes are the file "sheet.png"; whatever it holds, loading ends with a texture of the declared
// size or an error, and never allocates more than a texture can be (libFuzzer's memory limit).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/PngDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::softwareRenderer();
    static const std::string path = (fuzz::scratch("picture") / "sheet.png").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    engine::AssetManager assets(1);
    int errors = 0;
    assets.setErrorHandler([&](const std::string&) { ++errors; });
    assets.enqueue(path);
    assets.loadQueueNow();
    const auto texture = assets.getTexture("sheet");
    if (!texture == !errors) std::abort();  // exactly one of the two
    if (texture) {
        engine::PngDecode::Header h;
        if (!engine::PngDecode::readHeader(std::span(data, size), h)) std::abort();
        if (int(texture->width()) != h.width || int(texture->height()) != h.height) std::abort();
        if (h.width > engine::Texture::maxSide() || h.height > engine::Texture::maxSide()) std::abort();
    }
    assets.purge();
    return 0;
}
