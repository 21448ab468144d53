#pragma once

#include <optional>
#include <vector>

#include "tools/atlaspack/ImageOps.h"

namespace atlaspack {

// MaxRects bin packing (best short side fit), no rotation. Results depend only on the order
// and sizes of the requests, so the caller's sort decides the layout.
class MaxRectsPacker {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  // Places every size in a bin of binWidth x binHeight, each followed by `padding` pixels of gap
  // on its right and bottom (not needed at the bin's far edges). Returns the top-left corners in
  // request order, or nothing when they do not all fit.
  static std::optional<std::vector<Rect>> pack(const std::vector<Size>& sizes, int binWidth, int binHeight,
                                               int padding);

  // Chooses the sheet: among the bins with both sides at most preferredSide (the smallest power-of-two
  // bin that holds everything, and for each power-of-two width the shortest bin that does), the one
  // whose placements cover the least area, else the smallest power-of-two bin up to maxSide; the
  // sheet is the bin cut to what its placements (and their padding) use. Returns the sheet size and
  // placements, or nothing when even maxSide x maxSide is too small.
  struct Layout {
    int width = 0;
    int height = 0;
    std::vector<Rect> places;
  };
  static std::optional<Layout> layout(const std::vector<Size>& sizes, int padding, int preferredSide, int maxSide);
};

}  // namespace atlaspack
