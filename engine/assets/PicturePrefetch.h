#pragma once

#include "engine/assets/PngDecode.h"

#include <string>

namespace engine {

// Pictures decoded ahead of need, on worker threads, before anything could take them over: the
// start-up pictures decode while the window and its renderer are still being made. The asset
// manager takes a prefetched picture instead of decoding its file again.
//
// Main thread only. A picture taken is forgotten; clear() drops whatever was never taken.
class PicturePrefetch {
public:
    // Starts decoding the PNG file (no larger than PngDecode::kMaxSide); a path started before is
    // left alone.
    static void start(const std::string& path);
    // True when the path was started: waits for its decoding to end, then `pixels` is the picture,
    // or null with the reason in `error`.
    static bool take(const std::string& path, SurfacePtr& pixels, std::string& error);
    // Waits for every decoding still going and drops what nobody took.
    static void clear();
    static bool empty();
};

} // namespace engine
