#pragma once

#include "engine/display/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A font of pre-drawn glyphs on one sheet, described in the AngelCode BMFont XML format:
//   <font><info face size/><common lineHeight base/><chars><char id x y width height xoffset yoffset
//   xadvance/>...</chars><kernings><kerning first second amount/>...</kernings></font>
// Glyph coordinates are pixels of the glyph sheet; metrics are kept in points of the sheet's texture.
class BitmapFont {
public:
    struct Glyph {
        std::shared_ptr<Texture> texture; // null for blank glyphs such as the space
        float xOffset = 0, yOffset = 0, xAdvance = 0;
        float width = 0, height = 0;
    };

    // The largest size, offset or advance a descriptor may give, in points.
    static constexpr float kMaxMetric = 4096;

    // Null with `error` set when the XML does not parse, lacks its info/common/chars parts, or gives a
    // metric that is not a number or beyond kMaxMetric.
    static std::shared_ptr<BitmapFont> parse(std::shared_ptr<Texture> sheet, std::string_view xml,
                                             std::string* error = nullptr);

    const std::string& name() const { return name_; }
    float size() const { return size_; }
    float lineHeight() const { return lineHeight_; }
    float baseline() const { return base_; }
    const Glyph* glyph(char32_t id) const;
    float kerning(char32_t first, char32_t second) const;
    std::size_t numGlyphs() const { return glyphs_.size(); }

    // Fonts that text fields find by name (the face name by default).
    static void registerFont(std::shared_ptr<BitmapFont> font, std::string name = {});
    static std::shared_ptr<BitmapFont> find(std::string_view name);
    static void unregisterFont(std::string_view name);

private:
    std::string name_;
    float size_ = 0, lineHeight_ = 0, base_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

} // namespace engine
