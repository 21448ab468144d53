#pragma once

#include "engine/display/BitmapFont.h"
#include "engine/display/DisplayObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// A box of width x height points showing UTF-8 text in a registered bitmap font, word-wrapped,
// aligned and tinted. With autoScale the font size shrinks (never grows) until the text fits.
// A font that is not registered draws nothing.
class TextField : public DisplayObject {
public:
    static std::shared_ptr<TextField> create(float width, float height, std::string text,
                                             std::string fontName, float fontSize = -1,
                                             std::uint32_t color = 0xFFFFFF) {
        return std::shared_ptr<TextField>(
            new TextField(width, height, std::move(text), std::move(fontName), fontSize, color));
    }

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // Room for a text of n bytes, made now: a field whose text changes in the frame loop then
    // allocates nothing for texts up to that size.
    void reserveText(std::size_t n) { text_.reserve(n); }
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    // The nominal size; -1 means the font's own size.
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    // The size after shrinking to fit.
    float effectiveFontSize() const;
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign a);
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    float fieldWidth() const { return width_; }
    float fieldHeight() const { return height_; }
    void setFieldSize(float w, float h);

    // The area the laid-out glyphs cover, in local space.
    Rectangle textBounds() const;
    int numLines() const;

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer, const Matrix& toOutput, float parentAlpha) override;

private:
    TextField(float w, float h, std::string text, std::string font, float size, std::uint32_t color);

    struct Placed {
        const Texture* texture;
        Rectangle rect;
    };
    void layout() const;
    // Lays out at one size; returns whether everything fitted.
    bool layoutAt(const BitmapFont& font, float size, bool allowBreaks) const;

    float width_, height_;
    std::string text_;
    std::string fontName_;
    float fontSize_;
    std::uint32_t color_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    bool autoScale_ = false;
    bool wordWrap_ = true;

    mutable bool dirty_ = true;
    mutable std::shared_ptr<BitmapFont> font_;
    mutable std::vector<char32_t> codepoints_;
    mutable std::vector<Placed> placed_;
    mutable std::vector<std::size_t> lineStarts_;
    mutable float effectiveSize_ = 0;
    mutable int lines_ = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

// Decodes UTF-8; malformed bytes become U+FFFD.
void decodeUtf8(std::string_view text, std::vector<char32_t>& out);

} // namespace engine
