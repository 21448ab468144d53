#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class DisplayObject;

// The display objects that listen for the enter-frame event, so that a stage can send it to them
// without walking its whole tree every frame.
//
// An object is in the registry while it has an enter-frame listener (DisplayObject keeps that up to
// date); the stage picks those on it and puts them in display order. The version changes whenever the
// registry or the shape of any display list changes, which is when a stage sorts its list again.
// Main thread only, like the display list.
class EnterFrameRegistry {
public:
    static void add(DisplayObject* object);
    static void remove(DisplayObject* object);
    // A container gained, lost or reordered children.
    static void touch() { ++version_; }
    static std::uint64_t version() { return version_; }

    // The registered objects whose root is `root`, in display order (a parent before its children,
    // earlier children before later ones), into `out` (cleared first).
    static void collect(const DisplayObject* root, std::vector<DisplayObject*>& out);

private:
    static std::vector<DisplayObject*>& objects();
    static inline std::uint64_t version_ = 0;
};

} // namespace engine
