// Fuzz target: the bitmap-font descriptor reader, and a text field laying out text in what it accepts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/display/BitmapFont.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::softwareRenderer();
    static const auto sheet = engine::Texture::solid(128, 128, 0xFFFFFFFF);
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto font = engine::BitmapFont::parse(sheet, xml, &error);
    if (!font) {
        if (error.empty()) std::abort();
        return 0;
    }
    engine::BitmapFont::registerFont(font, "fuzz");
    // Wrapped, shrunk to fit and not: every layout path over a text that mixes ASCII, accents and
    // characters the font may lack.
    for (bool wrap : {true, false}) {
        auto field = engine::TextField::create(120, 40, "Hola, ¿qué tal? AV To\nñandú 100 m", "fuzz", -1);
        field->setWordWrap(wrap);
        field->setAutoScale(!wrap);
        (void)field->textBounds();
        field->setText(std::string_view(reinterpret_cast<const char*>(data), size < 64 ? size : 64));
        (void)field->textBounds();
    }
    engine::BitmapFont::unregisterFont("fuzz");
    return 0;
}
