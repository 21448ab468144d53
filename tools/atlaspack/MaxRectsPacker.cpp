#include "tools/atlaspack/MaxRectsPacker.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace atlaspack {

namespace {

// Shared edges count as inside, so two equal rectangles contain each other; splitFree() relies on
// this to spot duplicates.
bool contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

// Rectangles that merely touch along an edge do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Splits every free rectangle that overlaps `used` into the up to four maximal pieces around it.
void splitFree(std::vector<Rect>& free, const Rect& used) {
  std::vector<Rect> out;
  out.reserve(free.size() + 8);
  for (const Rect& f : free) {
    if (!overlaps(f, used)) {
      out.push_back(f);
      continue;
    }
    // Each piece keeps the full height or width of f, so pieces share corners. A free 100x100 at
    // 0,0 with 30x20 used at 0,0 leaves {30,0,70,100} and {0,20,100,80}.
    if (used.x > f.x) out.push_back({f.x, f.y, used.x - f.x, f.height});
    if (used.right() < f.right()) out.push_back({used.right(), f.y, f.right() - used.right(), f.height});
    if (used.y > f.y) out.push_back({f.x, f.y, f.width, used.y - f.y});
    if (used.bottom() < f.bottom()) out.push_back({f.x, used.bottom(), f.width, f.bottom() - used.bottom()});
  }
  // Drop rectangles contained in another (keep the first of two equal ones).
  std::vector<Rect> pruned;
  pruned.reserve(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    bool redundant = false;
    for (std::size_t j = 0; j < out.size() && !redundant; ++j) {
      if (i == j || !contains(out[j], out[i])) continue;
      const bool equal = contains(out[i], out[j]);
      redundant = !equal || j < i;
    }
    if (!redundant) pruned.push_back(out[i]);
  }
  free.swap(pruned);
}

}  // namespace

std::optional<std::vector<Rect>> MaxRectsPacker::pack(const std::vector<Size>& sizes, int binWidth, int binHeight,
                                                      int padding) {
  // Padding goes right and below every rectangle; widening the bin by the padding lets the
  // last column and row touch the real edge.
  std::vector<Rect> free{{0, 0, binWidth + padding, binHeight + padding}};
  std::vector<Rect> places;
  places.reserve(sizes.size());
  for (const Size& s : sizes) {
    // In a 64-wide bin with padding 2, two 31-wide requests take 33 each of the 66; the second
    // ends at 33 + 31 = 64, the real edge.
    const int w = s.width + padding, h = s.height + padding;
    std::tuple<int, int, int, int> best{INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    std::optional<Rect> chosen;
    for (const Rect& f : free) {
      if (f.width < w || f.height < h) continue;
      const int leftW = f.width - w, leftH = f.height - h;
      // The smaller leftover decides, then the larger one, then topmost, then leftmost. A full tie
      // means the same x and y, so the order of the free list can't change the place chosen.
      std::tuple<int, int, int, int> score{std::min(leftW, leftH), std::max(leftW, leftH), f.y, f.x};
      if (score < best) {
        best = score;
        chosen = Rect{f.x, f.y, w, h};
      }
    }
    if (!chosen) return std::nullopt;
    splitFree(free, *chosen);
    places.push_back({chosen->x, chosen->y, s.width, s.height});
  }
  return places;
}

namespace {
// The sheet of a packing: its bin cut to where the placements (and the padding their edges bleed
// into) end, since rows and columns past them would be texture memory that nothing draws.
MaxRectsPacker::Layout cutToUse(MaxRectsPacker::Layout l, int padding) {
  int usedW = 1, usedH = 1;
  for (const Rect& r : l.places) {
    usedW = std::max(usedW, r.right() + padding);
    usedH = std::max(usedH, r.bottom() + padding);
  }
  l.width = std::min(usedW, l.width);
  l.height = std::min(usedH, l.height);
  return l;
}
}  // namespace

std::optional<MaxRectsPacker::Layout> MaxRectsPacker::layout(const std::vector<Size>& sizes, int padding,
                                                             int preferredSide, int maxSide) {
  std::int64_t area = 0;
  int widest = 1, tallest = 1;
  for (const Size& s : sizes) {
    area += static_cast<std::int64_t>(s.width + padding) * (s.height + padding);
    widest = std::max(widest, s.width);
    tallest = std::max(tallest, s.height);
  }

  struct Candidate {
    int w, h;
  };
  std::vector<Candidate> candidates;
  for (int w = 16; w <= maxSide; w *= 2)
    for (int h = 16; h <= maxSide; h *= 2)
      if (w >= widest && h >= tallest && static_cast<std::int64_t>(w + padding) * (h + padding) >= area)
        candidates.push_back({w, h});
  auto rank = [preferredSide](const Candidate& c) {
    const bool oversize = c.w > preferredSide || c.h > preferredSide;
    const std::int64_t pixels = static_cast<std::int64_t>(c.w) * c.h;
    return std::tuple<bool, std::int64_t, int, int>{oversize, pixels, std::abs(c.w - c.h), -c.w};
  };
  std::sort(candidates.begin(), candidates.end(),
            [&](const Candidate& a, const Candidate& b) { return rank(a) < rank(b); });

  auto sheetArea = [](const Layout& l) { return static_cast<std::int64_t>(l.width) * l.height; };
  // The sheet is cut to what its placements cover, so among the bins within the preferred side the
  // one whose placements cover the least area wins: the smallest power-of-two bin that holds
  // everything, or for each power-of-two width the shortest bin the packing manages (found by
  // halving, which a packing that fits one height but not a taller one can mislead: hence both).
  std::optional<Layout> best;
  std::int64_t bestArea = 0;
  for (const Candidate& c : candidates) {
    if (c.w > preferredSide || c.h > preferredSide) break;
    if (auto places = pack(sizes, c.w, c.h, padding)) {
      best = cutToUse(Layout{c.w, c.h, std::move(*places)}, padding);
      bestArea = sheetArea(*best);
      break;
    }
  }
  for (int w = 16; w <= preferredSide && w <= maxSide; w *= 2) {
    if (w < widest) continue;
    const int top = std::min(preferredSide, maxSide);
    auto fits = [&](int h) { return pack(sizes, w, h, padding); };
    auto atTop = fits(top);
    if (!atTop) continue;
    int lo = tallest, hi = top; // fits at hi
    std::vector<Rect> places = std::move(*atTop);
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (auto p = fits(mid)) {
        hi = mid;
        places = std::move(*p);
      } else {
        lo = mid + 1;
      }
    }
    Layout l = cutToUse(Layout{w, hi, std::move(places)}, padding);
    const std::int64_t used = sheetArea(l);
    if (!best || used < bestArea) {
      best = std::move(l);
      bestArea = used;
    }
  }
  if (best) return best;
  for (const Candidate& c : candidates) {
    if (auto places = pack(sizes, c.w, c.h, padding)) return cutToUse(Layout{c.w, c.h, std::move(*places)}, padding);
  }
  return std::nullopt;
}

}  // namespace atlaspack
