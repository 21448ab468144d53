/*
 * Loads an SVG, works out its pixel size, draws it with cairo and converts the result to straight
 * RGBA. The size comes from the document's width and height or, failing that, its viewBox, and
 * canvasSide() turns it into whole pixels. The smart pointers with the small deleters below
 * release the library objects on every return path.
 */
#include "tools/atlaspack/SvgRenderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace atlaspack {

namespace {

struct GObjectUnref {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDestroy {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDestroy {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Takes ownership of err: the message is copied before the error is freed, so callers must not use
// err afterwards.
std::string takeError(GError* err) {
  std::string text = err ? err->message : "unknown error";
  if (err) g_error_free(err);
  return text;
}

constexpr int kMaxSide = 8192;  // larger canvases could never be packed (and cost 256 MB+)

}  // namespace

int SvgRenderer::canvasSide(double intrinsic, double scale) {
  // 100.0005 still gives 100, while 100.2 gives 101.
  int full = static_cast<int>(std::ceil(intrinsic - 1e-3));
  if (full < 1) full = 1;
  if (scale == 1.0) return full;
  // Scales the rounded side, so 101 at 0.5 gives 51. The tiny subtraction absorbs floating-point
  // noise: 100 * 1.1 comes out just above 110 and would otherwise round up to 111.
  int scaled = static_cast<int>(std::ceil(full * scale - 1e-9));
  return scaled < 1 ? 1 : scaled;
}

std::optional<Image> SvgRenderer::render(const std::filesystem::path& path, double scale, std::string& error) {
  GError* err = nullptr;
  std::unique_ptr<RsvgHandle, GObjectUnref> handle(rsvg_handle_new_from_file(path.c_str(), &err));
  if (!handle) {
    error = path.string() + ": " + takeError(err);
    return std::nullopt;
  }
  // Must precede the size query, since physical units are converted with it: 25.4mm becomes 96
  // pixels.
  rsvg_handle_set_dpi(handle.get(), 96.0);

  double w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h)) {
    // No width/height (or relative ones): fall back to the viewBox.
    gboolean hasW, hasH, hasViewBox;
    RsvgLength lw, lh;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasW, &lw, &hasH, &lh, &hasViewBox, &viewBox);
    if (!hasViewBox) {
      error = path.string() + ": the SVG has neither a pixel size nor a viewBox";
      return std::nullopt;
    }
    w = viewBox.width;
    h = viewBox.height;
  }
  // Written as a negated test so that NaN is rejected too.
  if (!(w > 0 && h > 0) || w > kMaxSide || h > kMaxSide) {
    error = path.string() + ": unusable SVG size " + std::to_string(w) + " x " + std::to_string(h);
    return std::nullopt;
  }

  const int cw = canvasSide(w, scale);
  const int ch = canvasSide(h, scale);
  std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cw, ch));
  // Cairo reports failure through an error surface, not a null pointer, so the status has to be
  // checked.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = path.string() + ": cannot allocate a canvas";
    return std::nullopt;
  }
  {
    // The scope ends the drawing context before the pixels are read.
    std::unique_ptr<cairo_t, ContextDestroy> cr(cairo_create(surface.get()));
    // Uses the unrounded size, so the drawing isn't stretched to the rounded canvas; a 50.1-wide
    // drawing leaves the rest of its 51st column transparent.
    RsvgRectangle viewport{0.0, 0.0, w * scale, h * scale};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &err)) {
      error = path.string() + ": " + takeError(err);
      return std::nullopt;
    }
  }
  // Cairo requires a flush before its pixel memory is read directly.
  cairo_surface_flush(surface.get());

  // Cairo holds premultiplied native-endian ARGB; the atlas keeps straight RGBA.
  Image image(cw, ch);
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < ch; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < cw; ++x) {
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24;
      std::uint8_t* out = image.pixel(x, y);
      // Fully transparent pixels have no colour to recover, and the division below would be by
      // zero.
      if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      const unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      // Undoes the premultiplication, with a / 2 added to round to nearest: r = 64 at a = 128
      // gives (16320 + 64) / 128 = 128. The cap keeps the result within a byte.
      out[0] = static_cast<std::uint8_t>(std::min(255u, (r * 255 + a / 2) / a));
      out[1] = static_cast<std::uint8_t>(std::min(255u, (g * 255 + a / 2) / a));
      out[2] = static_cast<std::uint8_t>(std::min(255u, (b * 255 + a / 2) / a));
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  return image;
}

}  // namespace atlaspack
