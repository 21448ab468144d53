/*
 * Turns source images into a sprite sheet and the XML that locates each texture on it. bake fills
 * one Texture slot per source on several threads, joins them, and then hands the finished slots to
 * writeDefinition, once for the full-size sheet and, if asked for, again for the half-size one.
 * The two passes lay out their sheets separately, so a texture may stand at unrelated places on
 * them. Errors travel as strings, and an empty one means success.
 */
#include "tools/atlaspack/AtlasBuilder.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <optional>
#include <thread>

#include "tools/atlaspack/AtomicFile.h"
#include "tools/atlaspack/MaxRectsPacker.h"
#include "tools/atlaspack/PngFile.h"
#include "tools/atlaspack/SvgRenderer.h"

namespace atlaspack {

namespace {

// Works character by character on the input, so the ampersand of an entity just written is not
// escaped again.
std::string xmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

// The smallest rectangle holding both; right() and bottom() are exclusive. For example {2,3,4,4}
// and {5,1,6,3} give {2,1,9,6}.
Rect unite(const Rect& a, const Rect& b) {
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return Rect{x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

// Looks at the alpha byte alone, the fourth of each pixel, so colour under full transparency does
// not count.
bool isBlank(const Image& image) {
  for (std::size_t i = 3; i < image.rgba.size(); i += 4)
    if (image.rgba[i] != 0) return false;
  return true;
}

std::optional<Image> load(const SourceSet::Source& source, double scale, std::string& error) {
  if (source.svg) return SvgRenderer::render(source.path, scale, error);
  auto image = PngFile::read(source.path, error);
  // A PNG can only be halved, whatever the scale says, so callers must pass 1.0 or 0.5.
  if (image && scale != 1.0) return ImageOps::halve(*image);
  return image;
}

}  // namespace

std::string AtlasBuilder::bake(const Options& options) {
  const std::string atlasName = options.outBase.filename().string();
  std::string error;
  auto sources = SourceSet::scan(options.inputs, error);
  if (!sources) return "atlas '" + atlasName + "': " + error;

  // Rendering dominates the bake; sources are independent, so render them on a few threads.
  std::vector<Texture> textures(sources->size());
  std::vector<std::string> errors(sources->size());
  // Hands out source indices: each is claimed by one thread, which alone writes textures[i] and
  // errors[i]. Both vectors have their final size before the threads start, so no lock is needed.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < sources->size(); i = next++) {
      const auto& source = (*sources)[i];
      Texture& t = textures[i];
      t.name = source.name;
      auto full = load(source, 1.0, errors[i]);
      // The reason is left in errors[i], and the other sources still get rendered; bake reports it
      // after the join.
      if (!full) continue;
      t.full.canvas = std::move(*full);
      const bool blank = isBlank(t.full.canvas);
      t.full.trim = source.trim && !blank ? ImageOps::opaqueBounds(t.full.canvas)
                                           : Rect{0, 0, t.full.canvas.width, t.full.canvas.height};
      // A fully transparent source still gets one pixel on the sheet, so its name stays in the XML
      // and the frame keeps its real size.
      if (blank && source.trim) t.full.trim = Rect{0, 0, 1, 1};
      if (!options.lowDefinition) continue;
      auto ld = load(source, 0.5, errors[i]);
      if (!ld) continue;
      t.ld.canvas = std::move(*ld);
      const Image& c = t.ld.canvas;
      if (!source.trim) {
        t.ld.trim = Rect{0, 0, c.width, c.height};
      } else if (blank) {
        t.ld.trim = Rect{0, 0, 1, 1};
      } else {
        // Halve the full-size trim (outwards) so both twins keep the same registration, then
        // grow it by anything the half-size rendering put outside.
        const Rect& f = t.full.trim;
        // The near edges round down and the far ones up: a trim from x 5 to 15 becomes 2 to 8, so
        // width 6. The min keeps it inside the half-size canvas.
        Rect r{f.x / 2, f.y / 2, 0, 0};
        r.width = std::min(c.width, (f.right() + 1) / 2) - r.x;
        r.height = std::min(c.height, (f.bottom() + 1) / 2) - r.y;
        // Skipped when the half-size picture came out blank, because opaqueBounds would then
        // answer with a pixel at 0,0 and stretch the union to the corner.
        if (!isBlank(c)) r = unite(r, ImageOps::opaqueBounds(c));
        t.ld.trim = r;
      }
    }
  };
  // hardware_concurrency may return 0 when it cannot tell; the clamp turns that into one.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread does its share through work() below.
  for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (auto& th : pool) th.join();
  // Reports the first failure in source order, so the message does not depend on thread timing.
  for (const auto& e : errors)
    if (!e.empty()) return "atlas '" + atlasName + "': " + e;

  if (std::string e = writeDefinition(textures, false, options, atlasName); !e.empty()) return e;
  if (options.lowDefinition)
    if (std::string e = writeDefinition(textures, true, options, atlasName); !e.empty()) return e;
  return {};
}

std::string AtlasBuilder::writeDefinition(const std::vector<Texture>& textures, bool ld, const Options& options,
                                          const std::string& atlasName) {
  const std::string base = atlasName + (ld ? "-ld" : "");
  auto def = [ld](const Texture& t) -> const Definition& { return ld ? t.ld : t.full; };

  // Largest first, ties by name: the layout depends on nothing but the sources.
  std::vector<std::size_t> order(textures.size());
  std::iota(order.begin(), order.end(), 0);
  // The longer side decides before the area: 100 x 10 goes ahead of 60 x 60. The area is computed
  // in long long so that large sides cannot overflow an int.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Rect& ra = def(textures[a]).trim;
    const Rect& rb = def(textures[b]).trim;
    const int sa = std::max(ra.width, ra.height), sb = std::max(rb.width, rb.height);
    if (sa != sb) return sa > sb;
    const long long aa = 1LL * ra.width * ra.height, ab = 1LL * rb.width * rb.height;
    if (aa != ab) return aa > ab;
    return textures[a].name < textures[b].name;
  });
  std::vector<MaxRectsPacker::Size> sizes;
  for (std::size_t i : order) {
    const Rect& r = def(textures[i]).trim;
    // Checked before packing so that the message can name the texture at fault; the packer sees
    // only sizes.
    if (r.width > options.maxSide || r.height > options.maxSide)
      return "atlas '" + base + "': texture '" + textures[i].name + "' (" + std::to_string(r.width) + " x " +
             std::to_string(r.height) + ") is larger than the largest sheet " + std::to_string(options.maxSide) +
             " x " + std::to_string(options.maxSide);
    sizes.push_back({r.width, r.height});
  }
  auto layout = MaxRectsPacker::layout(sizes, options.padding, options.preferredSide, options.maxSide);
  if (!layout)
    return "atlas '" + base + "': its " + std::to_string(textures.size()) + " textures do not fit in one " +
           std::to_string(options.maxSide) + " x " + std::to_string(options.maxSide) +
           " sheet; split the atlas or shrink its art";

  // The layout answers in packing order; this brings it back to source order. If order starts with
  // 2, the first place belongs to textures[2].
  std::vector<Rect> placeOf(textures.size());
  for (std::size_t k = 0; k < order.size(); ++k) placeOf[order[k]] = layout->places[k];

  Image sheet(layout->width, layout->height);
  for (std::size_t i = 0; i < textures.size(); ++i)
    ImageOps::blit(def(textures[i]).canvas, def(textures[i]).trim, sheet, placeOf[i].x, placeOf[i].y);
  // A separate pass after the last blit, since bleeding reaches one pixel beyond each place and a
  // later copy could overwrite it.
  for (std::size_t i = 0; i < textures.size(); ++i) ImageOps::bleedEdges(sheet, placeOf[i]);

  // Textures come sorted by name from the source scan.
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + xmlEscape(base) +
                    ".png\">\n";
  for (std::size_t i = 0; i < textures.size(); ++i) {
    const Definition& d = def(textures[i]);
    const Rect& p = placeOf[i];
    xml += "  <SubTexture name=\"" + xmlEscape(textures[i].name) + "\" x=\"" + std::to_string(p.x) + "\" y=\"" +
           std::to_string(p.y) + "\" width=\"" + std::to_string(p.width) + "\" height=\"" +
           std::to_string(p.height) + "\"";
    // Frame attributes are written only if something was cut off. The offsets are negative: a trim
    // starting at x 5 on a canvas 100 wide gives frameX -5 and frameWidth 100.
    const bool trimmed = d.trim.x != 0 || d.trim.y != 0 || d.trim.width != d.canvas.width ||
                         d.trim.height != d.canvas.height;
    if (trimmed)
      xml += " frameX=\"" + std::to_string(-d.trim.x) + "\" frameY=\"" + std::to_string(-d.trim.y) +
             "\" frameWidth=\"" + std::to_string(d.canvas.width) + "\" frameHeight=\"" +
             std::to_string(d.canvas.height) + "\"";
    xml += "/>\n";
  }
  xml += "</TextureAtlas>\n";

  std::filesystem::path pngPath = options.outBase.parent_path() / (base + ".png");
  std::filesystem::path xmlPath = options.outBase.parent_path() / (base + ".xml");
  std::string error;
  // The XML is written only once its sheet has been, so a failed PNG write leaves the XML
  // untouched.
  if (!PngFile::write(pngPath, sheet, error)) return "atlas '" + base + "': " + error;
  if (!AtomicFile::write(xmlPath, xml, error)) return "atlas '" + base + "': " + error;
  return {};
}

std::string AtlasBuilder::bakePicture(const std::filesystem::path& input, const std::filesystem::path& output) {
  std::string error;
  // Only the exact extension .png is read as a PNG; anything else goes to the SVG renderer.
  SourceSet::Source source{input.stem().string(), input, input.extension() != ".png", false};
  auto image = load(source, 1.0, error);
  if (!image) return error;
  ImageOps::bleedEdges(*image, Rect{0, 0, image->width, image->height});
  if (!PngFile::write(output, *image, error)) return error;
  return {};
}

}  // namespace atlaspack
