/*
 * Builds an atlas by cutting named regions out of one sheet, then answers lookups from a map
 * sorted by name. Parsing is all or nothing: the first bad entry drops the atlas built so far and
 * returns null. The sheet is shared by the regions, so disposing it affects them all.
 */
#include "engine/assets/TextureAtlas.h"

#include <pugixml.hpp>

#include <cmath>

namespace engine {

std::shared_ptr<TextureAtlas> TextureAtlas::parse(std::shared_ptr<Texture> sheet, std::string_view xml,
                                                  std::string* error) {
    auto fail = [&](const std::string& msg) -> std::shared_ptr<TextureAtlas> {
        if (error) *error = msg;
        return nullptr;
    };
    if (!sheet) return fail("atlas has no sheet");
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_buffer(xml.data(), xml.size());
    if (!res) return fail(std::string("atlas XML does not parse: ") + res.description());
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) return fail("atlas XML has no TextureAtlas element");

    auto atlas = std::make_shared<TextureAtlas>();
    atlas->sheet_ = sheet;
    atlas->imagePath_ = root.attribute("imagePath").as_string();
    const float scale = sheet->scale();
    // Back to pixels, the unit of the description: 512 points at scale 2 make 1024.
    const float sheetW = sheet->nativeWidth() * scale, sheetH = sheet->nativeHeight() * scale;

    for (pugi::xml_node st : root.children("SubTexture")) {
        std::string name = st.attribute("name").as_string();
        if (name.empty()) return fail("atlas SubTexture without a name");
        // Checked by hand because a missing attribute would otherwise read as 0 and pass as a real
        // value.
        for (const char* a : {"x", "y", "width", "height"})
            if (!st.attribute(a)) return fail("SubTexture '" + name + "' lacks " + a);
        float x = st.attribute("x").as_float(), y = st.attribute("y").as_float();
        float w = st.attribute("width").as_float(), h = st.attribute("height").as_float();
        bool rotated = st.attribute("rotated").as_bool(false);
        // A rotated region lies on the sheet with its sides swapped: width 10 and height 20 occupy
        // 20 by 10 pixels there.
        float pw = rotated ? h : w, ph = rotated ? w : h;
        // Written as a negated test so that NaN is refused too. The half pixel absorbs rounding:
        // on a 1024 pixel sheet, a right edge of 1024.4 passes and 1024.6 does not.
        if (!(x >= 0 && y >= 0 && w >= 0 && h >= 0) || x + pw > sheetW + 0.5f || y + ph > sheetH + 0.5f)
            return fail("SubTexture '" + name + "' lies outside the sheet");
        std::optional<Rectangle> frame;
        // A frame needs both sizes, and both above zero; otherwise the texture simply has none. A
        // missing frameX or frameY counts as 0.
        if (st.attribute("frameWidth") && st.attribute("frameHeight")) {
            float fw = st.attribute("frameWidth").as_float(), fh = st.attribute("frameHeight").as_float();
            if (fw > 0 && fh > 0)
                frame = Rectangle{st.attribute("frameX").as_float() / scale, st.attribute("frameY").as_float() / scale,
                                  fw / scale, fh / scale};
        }
        // Pixels to points: at scale 2, x 100 and width 50 become 50 and 25.
        Rectangle region{x / scale, y / scale, pw / scale, ph / scale};
        // A repeated name replaces the earlier region.
        atlas->textures_[name] = Texture::fromTexture(sheet, region, frame, rotated);
    }
    return atlas;
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureAtlas::getTextures(std::string_view prefix, std::vector<std::shared_ptr<Texture>>& out) const {
    // Names sharing a prefix are neighbours in the sorted map, so the walk starts at the first
    // name not below the prefix and stops at the first mismatch. With "run", "walk_1", "walk_2"
    // and "yell", the prefix "walk" visits just the middle two. An empty prefix matches every
    // name.
    for (auto it = textures_.lower_bound(prefix); it != textures_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->second);
    }
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    getTextures(prefix, out);
    return out;
}

// Walks the map as getTextures does, so for the same prefix both give the same order.
std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = textures_.lower_bound(prefix); it != textures_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->first);
    }
    return out;
}

// The map is left as it is, so lookups still return the textures afterwards.
void TextureAtlas::dispose() {
    if (sheet_ && sheet_->root()) sheet_->root()->dispose();
}

} // namespace engine
