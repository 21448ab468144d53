/*
 * Builds a font from an XML descriptor and its glyph sheet, and keeps a process-wide table of
 * fonts by name. Parsing divides the descriptor's pixel values by the sheet's scale and checks
 * them as it goes. The first bad value abandons the whole font, so callers never see a half-filled
 * one. Glyphs and kernings are written only during parsing; afterwards the font answers lookups,
 * whether or not it is registered.
 */
#include "engine/display/BitmapFont.h"

#include <pugixml.hpp>

#include <cmath>

namespace engine {

namespace {
// Built on first call, so it is ready even for code running during static initialisation. The
// transparent comparator std::less<> lets a string_view be looked up without building a string.
// There is no lock.
std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>>& registry() {
    static std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> fonts;
    return fonts;
}
// Order matters: the first character fills the high 32 bits, so (65, 86) gives 0x4100000056 and
// the reversed pair another key.
std::uint64_t pairKey(char32_t a, char32_t b) { return (std::uint64_t(a) << 32) | b; }
} // namespace

std::shared_ptr<BitmapFont> BitmapFont::parse(std::shared_ptr<Texture> sheet, std::string_view xml,
                                              std::string* error) {
    auto fail = [&](const std::string& m) -> std::shared_ptr<BitmapFont> {
        if (error) *error = m;
        return nullptr;
    };
    if (!sheet) return fail("font has no glyph sheet");
    pugi::xml_document doc;
    auto res = doc.load_buffer(xml.data(), xml.size());
    if (!res) return fail(std::string("font XML does not parse: ") + res.description());
    pugi::xml_node font = doc.child("font");
    pugi::xml_node info = font.child("info"), common = font.child("common"), chars = font.child("chars");
    if (!font || !info || !common || !chars) return fail("font XML lacks font/info/common/chars");

    // On a sheet of scale 2, a lineHeight of 64 pixels becomes 32 points.
    const float scale = sheet->scale();
    auto f = std::make_shared<BitmapFont>();
    f->name_ = info.attribute("face").as_string();
    f->size_ = info.attribute("size").as_float() / scale;
    f->lineHeight_ = common.attribute("lineHeight").as_float() / scale;
    f->base_ = common.attribute("base").as_float() / scale;
    // Metrics are points of a glyph sheet: a size or offset beyond any sheet (or not a number) is a
    // broken descriptor, and would make text layout step through sizes without end.
    auto metric = [](float v) { return std::isfinite(v) && std::fabs(v) <= kMaxMetric; };
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // rejected too.
    if (!(f->size_ > 0) || !metric(f->size_)) return fail("font size must be positive and at most 4096");
    if (!metric(f->lineHeight_) || !metric(f->base_)) return fail("font line height or base out of range");

    const float sheetW = sheet->nativeWidth(), sheetH = sheet->nativeHeight();
    for (pugi::xml_node c : chars.children("char")) {
        // Only the id is required; pugixml reads other missing attributes as 0, so a char with
        // just an id and an xadvance is a valid blank.
        if (!c.attribute("id")) return fail("font char without id");
        char32_t id = char32_t(c.attribute("id").as_uint());
        Glyph g;
        float x = c.attribute("x").as_float() / scale, y = c.attribute("y").as_float() / scale;
        g.width = c.attribute("width").as_float() / scale;
        g.height = c.attribute("height").as_float() / scale;
        g.xOffset = c.attribute("xoffset").as_float() / scale;
        g.yOffset = c.attribute("yoffset").as_float() / scale;
        g.xAdvance = c.attribute("xadvance").as_float() / scale;
        // The negations catch NaN here as well. Half a point of slack absorbs rounding from the
        // division: on a sheet 256 wide, a right edge at 256.5 passes and 257 fails.
        if (!(x >= 0) || !(y >= 0) || !(g.width >= 0) || !(g.height >= 0) || !(x + g.width <= sheetW + 0.5f) ||
            !(y + g.height <= sheetH + 0.5f))
            return fail("font char " + std::to_string(unsigned(id)) + " lies outside the glyph sheet");
        if (!metric(g.xOffset) || !metric(g.yOffset) || !metric(g.xAdvance))
            return fail("font char " + std::to_string(unsigned(id)) + " has an offset or advance out of range");
        // An empty glyph gets no texture but is still stored, because its advance moves the text
        // along.
        if (g.width > 0 && g.height > 0) g.texture = Texture::fromTexture(sheet, {x, y, g.width, g.height});
        // A repeated id replaces the earlier glyph.
        f->glyphs_[id] = g;
    }
    // Kernings are optional: a missing node simply yields an empty range.
    for (pugi::xml_node k : font.child("kernings").children("kerning")) {
        if (!metric(k.attribute("amount").as_float())) return fail("font kerning out of range");
        f->kernings_[pairKey(char32_t(k.attribute("first").as_uint()), char32_t(k.attribute("second").as_uint()))] =
            k.attribute("amount").as_float() / scale;
    }
    return f;
}

// The pointer refers into this font's own map, so the caller must keep the font alive while using
// it.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t id) const {
    auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// Pairs without an entry need no adjustment, hence 0 rather than a failure.
float BitmapFont::kerning(char32_t a, char32_t b) const {
    auto it = kernings_.find(pairKey(a, b));
    return it == kernings_.end() ? 0 : it->second;
}

void BitmapFont::registerFont(std::shared_ptr<BitmapFont> font, std::string name) {
    if (!font) return;
    // The name must be read before the font is moved into the table.
    if (name.empty()) name = font->name();
    // A font already under this name is replaced, though anyone holding it by shared_ptr keeps it.
    registry()[name] = std::move(font);
}

std::shared_ptr<BitmapFont> BitmapFont::find(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

void BitmapFont::unregisterFont(std::string_view name) {
    // Erased through the iterator because map::erase by key would need a std::string before C++23.
    auto it = registry().find(name);
    if (it != registry().end()) registry().erase(it);
}

} // namespace engine
