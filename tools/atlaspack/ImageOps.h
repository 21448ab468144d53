#pragma once

#include "tools/atlaspack/Image.h"

namespace atlaspack {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
};

// Pixel operations the packer needs on straight-alpha pictures.
class ImageOps {
 public:
  // Smallest rectangle holding every pixel with alpha > 0; an empty picture gives a 1x1 rect at 0,0.
  static Rect opaqueBounds(const Image& image);

  // Half-size copy (2x2 box filter in premultiplied space), sides rounded up.
  static Image halve(const Image& image);

  // Copies `area` of `src` to (dx, dy) of `dst`.
  static void blit(const Image& src, const Rect& area, Image& dst, int dx, int dy);

  // Gives every fully transparent pixel of `area` in `image` (and a 1-pixel ring around it, where
  // it lies inside the image and is transparent) the colour of its nearest visible pixels, keeping
  // alpha 0, so filtering at shape edges never blends towards black.
  static void bleedEdges(Image& image, const Rect& area);
};

}  // namespace atlaspack
