#pragma once

#include "engine/display/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named regions of one sheet, read from an atlas description:
//   <TextureAtlas imagePath="sheet.png">
//     <SubTexture name="a" x="0" y="0" width="10" height="10" [frameX frameY frameWidth frameHeight] [rotated]/>
//   </TextureAtlas>
// Coordinates are pixels of the sheet; textures are sized in points (pixels / the sheet's scale).
class TextureAtlas {
public:
    // Parses the description. On malformed XML, missing or negative sizes, or a region outside the
    // sheet, returns null and sets `error`.
    static std::shared_ptr<TextureAtlas> parse(std::shared_ptr<Texture> sheet, std::string_view xml,
                                               std::string* error = nullptr);

    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    // Every texture whose name begins with the prefix, in name order (appended to `out`).
    void getTextures(std::string_view prefix, std::vector<std::shared_ptr<Texture>>& out) const;
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;
    std::size_t size() const { return textures_.size(); }

    const std::shared_ptr<Texture>& sheet() const { return sheet_; }
    const std::string& imagePath() const { return imagePath_; }
    // Frees the sheet's graphics memory; the atlas's textures then draw nothing.
    void dispose();

private:
    std::shared_ptr<Texture> sheet_;
    std::string imagePath_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_; // sorted by name
};

} // namespace engine
