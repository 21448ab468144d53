/*
 * Pixel work on RGBA images with straight alpha: finding the visible part, halving, copying and
 * spreading colour into transparent pixels. Colours are averaged by alpha throughout, so hidden
 * colour does not tint visible edges. bleedEdges changes colour only where alpha is 0, and is
 * meant to run once the copying is done.
 */
#include "tools/atlaspack/ImageOps.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace atlaspack {

Rect ImageOps::opaqueBounds(const Image& image) {
  int left = image.width, top = image.height, right = -1, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.pixel(x, y)[3] != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  // No visible pixel was found; one pixel is returned so that the size is never zero.
  if (right < 0) return Rect{0, 0, 1, 1};
  return Rect{left, top, right - left + 1, bottom - top + 1};
}

// Odd sides round up, so 5 becomes 3. One pixel of red 200 and alpha 255 among three transparent
// ones gives alpha 64 and still red 200.
Image ImageOps::halve(const Image& image) {
  Image out((image.width + 1) / 2, (image.height + 1) / 2);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      unsigned sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const int sx = 2 * x + dx, sy = 2 * y + dy;
          if (sx >= image.width || sy >= image.height) continue;  // outside counts as transparent
          const std::uint8_t* p = image.pixel(sx, sy);
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
          sum[3] += p[3];
        }
      }
      std::uint8_t* o = out.pixel(x, y);
      o[3] = static_cast<std::uint8_t>((sum[3] + 2) / 4);
      // An alpha sum of 1 rounds to 0; clearing the colour too also avoids dividing by zero.
      if (sum[3] == 0 || o[3] == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>((sum[c] + sum[3] / 2) / sum[3]);
    }
  }
  return out;
}

// Replaces pixels without blending or clipping: the area must lie inside src and its target inside
// dst.
void ImageOps::blit(const Image& src, const Rect& area, Image& dst, int dx, int dy) {
  for (int y = 0; y < area.height; ++y) {
    const std::uint8_t* from = src.pixel(area.x, area.y + y);
    std::copy(from, from + static_cast<std::size_t>(area.width) * 4, dst.pixel(dx, dy + y));
  }
}

void ImageOps::bleedEdges(Image& image, const Rect& inner) {
  // The place plus a one-pixel margin, cut at the image border, which is what filtered sampling at
  // an edge can touch.
  Rect area{std::max(0, inner.x - 1), std::max(0, inner.y - 1), 0, 0};
  area.width = std::min(image.width, inner.right() + 1) - area.x;
  area.height = std::min(image.height, inner.bottom() + 1) - area.y;
  if (area.width <= 0 || area.height <= 0) return;

  // Breadth-first growth from the visible pixels: each ring takes the alpha-weighted mean colour
  // of its already coloured 8-neighbours.
  const int w = area.width, h = area.height;
  // 0 is untouched, 1 has colour, 2 is queued. Marking on queueing keeps a pixel from entering the
  // frontier twice.
  std::vector<std::uint8_t> done(static_cast<std::size_t>(w) * h, 0);
  std::vector<int> frontier;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (image.pixel(area.x + x, area.y + y)[3] != 0) done[static_cast<std::size_t>(y) * w + x] = 1;

  auto pending = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && !done[static_cast<std::size_t>(y) * w + x];
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!done[static_cast<std::size_t>(y) * w + x]) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (pending(x + dx, y + dy)) {
            frontier.push_back((y + dy) * w + (x + dx));
            done[static_cast<std::size_t>(y + dy) * w + (x + dx)] = 2;  // queued
          }
    }
  }
  std::vector<int> next;
  while (!frontier.empty()) {
    for (int index : frontier) {
      const int x = index % w, y = index / w;
      unsigned sum[3] = {0, 0, 0}, weight = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          // Pixels of the current ring are still 2 and are ignored, so the result does not depend
          // on the order within the ring.
          if (done[static_cast<std::size_t>(ny) * w + nx] != 1) continue;
          const std::uint8_t* p = image.pixel(area.x + nx, area.y + ny);
          const unsigned wt = p[3] ? p[3] : 1;  // bled pixels still carry colour
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * wt;
          weight += wt;
        }
      }
      std::uint8_t* o = image.pixel(area.x + x, area.y + y);
      if (weight > 0)
        for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>((sum[c] + weight / 2) / weight);
      o[3] = 0;
    }
    // Only now, with the whole ring coloured, may it feed the next one.
    for (int index : frontier) done[static_cast<std::size_t>(index)] = 1;
    next.clear();
    for (int index : frontier) {
      const int x = index % w, y = index / w;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (pending(x + dx, y + dy)) {
            next.push_back((y + dy) * w + (x + dx));
            done[static_cast<std::size_t>(y + dy) * w + (x + dx)] = 2;
          }
    }
    frontier.swap(next);
  }
}

}  // namespace atlaspack
