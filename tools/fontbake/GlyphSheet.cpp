/*
 * Turns a finished glyph sheet into BMFont XML by appending strings. Numbers pass through attr()
 * and the two free texts, face name and page file, through xmlEscape(). Values are written as
 * stored, so glyph placement and image size must be final before toBmfontXml() is called.
 */
#include "tools/fontbake/GlyphSheet.h"

namespace fontbake {

namespace {

// The leading space lets calls be chained directly. The wide type holds unsigned code points as
// well as negative offsets and kerning amounts.
std::string attr(const char* name, long long value) {
  return std::string(" ") + name + "=\"" + std::to_string(value) + "\"";
}

// Reads the input once, so the ampersand of an added entity is not escaped again.
std::string xmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string GlyphSheet::toBmfontXml(const std::string& pageFile) const {
  const std::string pad = std::to_string(padding);
  const std::string gap = std::to_string(spacing);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
  xml += "  <info face=\"" + xmlEscape(face) + "\"" + attr("size", size) +
         " bold=\"0\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\" aa=\"1\" padding=\"" +
         pad + "," + pad + "," + pad + "," + pad + "\" spacing=\"" + gap + "," + gap + "\" outline=\"0\"/>\n";
  // The channel values declare the glyph shape in alpha and constant full colour, matching the
  // white pixels that bake() writes.
  xml += "  <common" + attr("lineHeight", lineHeight) + attr("base", base) + attr("scaleW", image.width) +
         attr("scaleH", image.height) +
         " pages=\"1\" packed=\"0\" alphaChnl=\"0\" redChnl=\"4\" greenChnl=\"4\" blueChnl=\"4\"/>\n";
  xml += "  <pages>\n    <page id=\"0\" file=\"" + xmlEscape(pageFile) + "\"/>\n  </pages>\n";
  xml += "  <chars" + attr("count", static_cast<long long>(glyphs.size())) + ">\n";
  for (const Glyph& g : glyphs) {
    xml += "    <char" + attr("id", g.id) + attr("x", g.x) + attr("y", g.y) + attr("width", g.width) +
           attr("height", g.height) + attr("xoffset", g.xoffset) + attr("yoffset", g.yoffset) +
           attr("xadvance", g.xadvance) + " page=\"0\" chnl=\"15\"/>\n";
  }
  xml += "  </chars>\n";
  xml += "  <kernings" + attr("count", static_cast<long long>(kernings.size())) + ">\n";
  for (const Kerning& k : kernings)
    xml += "    <kerning" + attr("first", k.first) + attr("second", k.second) + attr("amount", k.amount) + "/>\n";
  xml += "  </kernings>\n</font>\n";
  return xml;
}

}  // namespace fontbake
