/*
 * Turns UTF-8 text into positioned glyph rectangles and draws each as a textured quad. Setters
 * that affect the layout only mark it dirty; render() and the measuring getters call layout(),
 * which decodes the text, picks a size and has layoutAt() fill placed_. The layout results are
 * mutable so that const getters can trigger this work. Colour and alpha are applied while drawing,
 * so changing them needs no new layout.
 */
#include "engine/display/TextField.h"

#include "engine/display/Color.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A bad sequence consumes only its first byte, so decoding picks up again at the next valid lead
// byte. The bytes E2 82 41 give U+FFFD, U+FFFD and 'A'.
void decodeUtf8(std::string_view s, std::vector<char32_t>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int extra;
        if (c < 0x80) { cp = c; extra = 0; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else { out.push_back(0xFFFD); ++i; continue; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) { ok = false; break; }
            // Each continuation byte adds six bits: C3 A9 starts as 3, then becomes (3 << 6) |
            // 0x29 = U+00E9.
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok) { out.push_back(0xFFFD); ++i; continue; }
        out.push_back(cp);
        i += extra + 1;
    }
}

TextField::TextField(float w, float h, std::string text, std::string font, float size, std::uint32_t color)
    : width_(w), height_(h), text_(std::move(text)), fontName_(std::move(font)), fontSize_(size), color_(color) {}

void TextField::setText(std::string_view t) {
    // Setting the same text every frame costs a comparison, not a new layout.
    if (text_ == t) return;
    text_.assign(t.data(), t.size());
    dirty_ = true;
}
// layout() looks a font up only when it holds none, so the old one must be released here. placed_
// still points at the old font's textures until the next layout, hence the dirty flag.
void TextField::setFontName(std::string n) { fontName_ = std::move(n); font_.reset(); dirty_ = true; }
void TextField::setFontSize(float s) { if (fontSize_ != s) { fontSize_ = s; dirty_ = true; } }
void TextField::setHAlign(HAlign a) { if (hAlign_ != a) { hAlign_ = a; dirty_ = true; } }
void TextField::setVAlign(VAlign a) { if (vAlign_ != a) { vAlign_ = a; dirty_ = true; } }
void TextField::setAutoScale(bool on) { if (autoScale_ != on) { autoScale_ = on; dirty_ = true; } }
void TextField::setWordWrap(bool on) { if (wordWrap_ != on) { wordWrap_ = on; dirty_ = true; } }
void TextField::setFieldSize(float w, float h) { width_ = w; height_ = h; dirty_ = true; }

float TextField::effectiveFontSize() const { layout(); return effectiveSize_; }
int TextField::numLines() const { layout(); return lines_; }

// Breaks the text into lines, then places their glyphs. With allowBreaks false it is a trial that
// gives up as soon as something does not fit, leaving placed_ empty; with true it splits long
// words and drops surplus lines, yet still returns whether everything fitted.
bool TextField::layoutAt(const BitmapFont& font, float size, bool allowBreaks) const {
    placed_.clear();
    lineStarts_.clear();
    const float scale = size / font.size();
    const float lineH = font.lineHeight() * scale;
    bool fits = true;

    // Lines of (start, end) code point ranges with their widths, built greedily.
    struct Line { std::size_t begin, end; float width; };
    thread_local std::vector<Line> lines;
    lines.clear();

    auto advanceOf = [&](std::size_t i) {
        const BitmapFont::Glyph* g = font.glyph(codepoints_[i]);
        float a = g ? g->xAdvance * scale : 0;
        if (i + 1 < codepoints_.size()) a += font.kerning(codepoints_[i], codepoints_[i + 1]) * scale;
        return a;
    };

    std::size_t i = 0, n = codepoints_.size();
    // The bound includes n so that an empty text yields one empty line and a text ending in a
    // newline gets an empty last line.
    while (i <= n) {
        std::size_t begin = i, lastSpace = SIZE_MAX;
        float w = 0, wAtSpace = 0;
        while (i < n && codepoints_[i] != U'\n') {
            float a = advanceOf(i);
            // The width is saved before the space is added, so a line broken here is aligned
            // without its trailing space.
            if (codepoints_[i] == U' ') { lastSpace = i; wAtSpace = w; }
            // The 0.01 absorbs rounding. Requiring i > begin puts at least one code point on each
            // wrapped line; without it a glyph wider than the box would loop forever. With width
            // 50 and advances of 10, "abc defg" overflows at 'e', stores "abc" with width 30 and
            // resumes at 'd'.
            if (wordWrap_ && w + a > width_ + 0.01f && i > begin) {
                if (lastSpace != SIZE_MAX && lastSpace > begin) {
                    lines.push_back({begin, lastSpace, wAtSpace});
                    i = lastSpace + 1;
                } else {
                    // A word wider than the box: it does not fit at this size.
                    fits = false;
                    if (!allowBreaks) return false;
                    lines.push_back({begin, i, w});
                }
                begin = i;
                w = 0;
                lastSpace = SIZE_MAX;
                // The code point at i has not been consumed; it is measured again as part of the
                // new line.
                continue;
            }
            w += a;
            ++i;
        }
        if (!wordWrap_ && w > width_ + 0.01f) fits = false;
        lines.push_back({begin, i, w});
        if (i >= n) break;
        ++i; // the newline
    }

    float textHeight = lines.size() * lineH;
    // A single line taller than the box still counts as fitting, matching the rule below that the
    // first line is shown regardless.
    if (textHeight > height_ + 0.01f && lines.size() > 1) fits = false;
    if (!fits && !allowBreaks) return false;

    // Lines that would start below the box are dropped; the first always shows.
    std::size_t shown = lines.size();
    while (shown > 1 && shown * lineH > height_ + 0.01f) --shown;
    textHeight = shown * lineH;

    float y0 = 0;
    if (vAlign_ == VAlign::Center) y0 = (height_ - textHeight) / 2;
    else if (vAlign_ == VAlign::Bottom) y0 = height_ - textHeight;

    for (std::size_t l = 0; l < shown; ++l) {
        const Line& ln = lines[l];
        float x = 0;
        if (hAlign_ == HAlign::Center) x = (width_ - ln.width) / 2;
        else if (hAlign_ == HAlign::Right) x = width_ - ln.width;
        float y = y0 + l * lineH;
        lineStarts_.push_back(placed_.size());
        for (std::size_t k = ln.begin; k < ln.end; ++k) {
            const BitmapFont::Glyph* g = font.glyph(codepoints_[k]);
            if (!g) g = font.glyph(U'?');
            if (g && g->texture)
                placed_.push_back({g->texture.get(), {x + g->xOffset * scale, y + g->yOffset * scale, g->width * scale,
                                                      g->height * scale}});
            x += advanceOf(k);
        }
    }
    lines_ = int(shown);
    return fits;
}

// Rebuilds the cached layout if a setter has marked it dirty. Without a font it leaves no glyphs
// and zero lines.
void TextField::layout() const {
    if (!dirty_) return;
    dirty_ = false;
    placed_.clear();
    lines_ = 0;
    if (!font_ || font_->name().empty()) font_ = BitmapFont::find(fontName_);
    if (!font_) return;
    decodeUtf8(text_, codepoints_);
    float size = fontSize_ > 0 ? fontSize_ : font_->size();
    // Shrinks in steps of one and takes the first size that fits: from 14 it tries 14, 13, 12 and
    // so on, and stops trying once the size is 1 or less.
    if (autoScale_) {
        while (size > 1 && !layoutAt(*font_, size, false)) size -= 1;
    }
    effectiveSize_ = size;
    // The trials may have ended without a fit, so this last pass allows breaks and places what the
    // box can show.
    layoutAt(*font_, size, true);
}

Rectangle TextField::textBounds() const {
    layout();
    if (placed_.empty()) return {0, 0, 0, 0};
    // Starts from the first glyph, not from an empty rectangle, so the origin is not pulled into
    // the union.
    Rectangle r = placed_[0].rect;
    for (auto& p : placed_) r = r.united(p.rect);
    return r;
}

Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    Rectangle r{0, 0, width_, height_};
    if (targetSpace == this) return r;
    return getTransformationMatrix(targetSpace).transformRect(r);
}

void TextField::render(Renderer& renderer, const Matrix& m, float parentAlpha) {
    layout();
    const float a = parentAlpha * drawnAlpha();
    const SDL_Color c{Color::red(color_), Color::green(color_), Color::blue(color_), Uint8(a * 255 + 0.5f)};
    for (const Placed& p : placed_) {
        const Texture* t = p.texture;
        // sdl() may decode a deferred picture here; a null result means there is nothing to draw
        // for this glyph.
        if (!t->sdl()) continue;
        const float xs[4] = {p.rect.x, p.rect.right(), p.rect.x, p.rect.right()};
        const float ys[4] = {p.rect.y, p.rect.y, p.rect.bottom(), p.rect.bottom()};
        const float us[4] = {0, 1, 0, 1}, vs[4] = {0, 0, 1, 1};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            Point q = m.transform(xs[i], ys[i]);
            Point uv = t->rootUV(us[i], vs[i]);
            v[i] = SDL_Vertex{{q.x, q.y}, c, {uv.x, uv.y}};
        }
        renderer.addQuad(t->root().get(), v);
    }
}

} // namespace engine
