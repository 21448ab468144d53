/*
 * Decodes each requested PNG on its own thread, or inline where threads are unavailable, and hands
 * the result over once. start() lists a record, the worker fills it, and take() joins the worker
 * before moving the result out. The list has no lock; workers touch only their own record.
 */
#include "engine/assets/PicturePrefetch.h"

#include <SDL_image.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

namespace {

struct Prefetched {
    std::string path;
    SurfacePtr pixels;
    std::string error;
    std::atomic<bool> done{false};
    std::thread thread;
};

std::vector<std::unique_ptr<Prefetched>>& pending() {
    static std::vector<std::unique_ptr<Prefetched>> p;
    return p;
}

std::vector<std::unique_ptr<Prefetched>>::iterator find(const std::string& path) {
    auto& p = pending();
    for (auto it = p.begin(); it != p.end(); ++it)
        if ((*it)->path == path) return it;
    return p.end();
}

void decode(Prefetched& f) {
    f.pixels = PngDecode::decodeFile(f.path, PngDecode::kMaxSide, &f.error);
    f.done = true;
}

} // namespace

void PicturePrefetch::start(const std::string& path) {
    // A failed decode also stays listed, so its path is not retried until take() or clear()
    // removes it.
    if (find(path) != pending().end()) return;
    // The decoder's own set-up is not for several threads at once: it is done here, once.
    IMG_Init(IMG_INIT_PNG);
    auto f = std::make_unique<Prefetched>();
    f->path = path;
    // Stays valid when the list grows or erases, since only the owning pointers move.
    Prefetched* raw = f.get();
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    decode(*raw);
#else
    try {
        f->thread = std::thread([raw] {
            decode(*raw);
            SDL_TLSCleanup(); // SDL's per-thread error text, which SDL would never free on this thread
        });
    } catch (const std::system_error&) {
        decode(*raw);
    }
#endif
    pending().push_back(std::move(f));
}

bool PicturePrefetch::take(const std::string& path, SurfacePtr& pixels, std::string& error) {
    auto it = find(path);
    if (it == pending().end()) return false;
    std::unique_ptr<Prefetched> f = std::move(*it);
    pending().erase(it);
    // Joining makes the worker's writes visible here; a record decoded inline has no thread to
    // join.
    if (f->thread.joinable()) f->thread.join();
    pixels = std::move(f->pixels);
    error = std::move(f->error);
    return true;
}

void PicturePrefetch::clear() {
    // Destroying a joinable std::thread terminates the program, so every join precedes the
    // clearing.
    for (auto& f : pending())
        if (f->thread.joinable()) f->thread.join();
    pending().clear();
}

bool PicturePrefetch::empty() { return pending().empty(); }

} // namespace engine
