#include "engine/display/EnterFrameRegistry.h"

#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Where an object sits: the child index at every level from the root down. Objects deeper than the
// key holds are ordered by their first kMaxDepth levels.
constexpr int kMaxDepth = 64;
struct Key {
    DisplayObject* object;
    int depth;
    std::array<int, kMaxDepth> path;
};

void fillKey(Key& k) {
    int n = 0;
    for (const DisplayObject* o = k.object; o->parent(); o = o->parent()) ++n;
    k.depth = std::min(n, kMaxDepth);
    // Level n - 1 - i is i steps above the object; only the levels nearest the root are kept.
    int level = n - 1;
    for (const DisplayObject* o = k.object; o->parent(); o = o->parent(), --level)
        if (level < kMaxDepth) k.path[level] = o->parent()->getChildIndex(o);
}

bool before(const Key& a, const Key& b) {
    const int n = std::min(a.depth, b.depth);
    for (int i = 0; i < n; ++i)
        if (a.path[i] != b.path[i]) return a.path[i] < b.path[i];
    return a.depth < b.depth; // an ancestor comes before its descendants
}

} // namespace

std::vector<DisplayObject*>& EnterFrameRegistry::objects() {
    // Never destroyed: display objects held by statics may leave the registry at exit.
    static auto* all = [] {
        auto* v = new std::vector<DisplayObject*>();
        v->reserve(256);
        return v;
    }();
    return *all;
}

void EnterFrameRegistry::add(DisplayObject* object) {
    objects().push_back(object);
    touch();
}

void EnterFrameRegistry::remove(DisplayObject* object) {
    auto& all = objects();
    auto it = std::find(all.begin(), all.end(), object);
    if (it == all.end()) return;
    *it = all.back();
    all.pop_back();
    touch();
}

void EnterFrameRegistry::collect(const DisplayObject* root, std::vector<DisplayObject*>& out) {
    static auto* keyStore = [] {
        auto* v = new std::vector<Key>();
        v->reserve(256);
        return v;
    }();
    std::vector<Key>& keys = *keyStore;
    if (out.capacity() < objects().capacity()) out.reserve(objects().capacity());
    keys.clear();
    for (DisplayObject* o : objects()) {
        if (o->root() != root) continue;
        keys.push_back(Key{o, 0, {}});
        fillKey(keys.back());
    }
    std::sort(keys.begin(), keys.end(), before);
    out.clear();
    for (const Key& k : keys) out.push_back(k.object);
}

} // namespace engine
