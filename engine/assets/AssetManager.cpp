/*
 * Turns queued file paths into textures and atlases that can be looked up by name. enqueue groups
 * files by base name, startJobs begins decoding their pictures, and finishJob, on the calling
 * thread, makes the texture and then the atlas cut from it. loadQueue runs this through the
 * main-thread queue, where step carries on from finished_ each time it is posted; loadQueueNow
 * does the same work in one call without touching that state. Results land in textures_ and
 * atlases_, which the lookup and removal methods share.
 */
#include "engine/assets/AssetManager.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <system_error>

#include "engine/assets/PicturePrefetch.h"
#include "engine/assets/PngDecode.h"
#include "engine/platform/MainThreadQueue.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
// What the decoders and uploads freed goes back to the system once a queue is done, instead of
// waiting in the allocator's heaps (one for each thread that decoded).
void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The size test comes first because the unsigned subtraction would wrap around for a string
// shorter than the suffix.
bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// False only when the file cannot be opened. An empty file succeeds with an empty string: the
// failed insertion marks ss, which nobody checks.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}
} // namespace

// A zero, negative or NaN scale becomes 1, since none of them compares greater than 0.
AssetManager::AssetManager(float scaleFactor)
    : scaleFactor_(scaleFactor > 0 ? scaleFactor : 1), alive_(std::make_shared<bool>(true)) {}

AssetManager::~AssetManager() {
    *alive_ = false;
    // Destroying a std::thread that is still joinable ends the program, so decodes still held in
    // jobs_ are waited for here.
    for (auto& j : jobs_)
        if (j->thread.joinable()) j->thread.join();
}

// The dot is searched only after the last slash, so dots in directories do not count: "v1.2/hero"
// gives "hero" and "a/hero.big.png" gives "hero.big".
std::string AssetManager::baseName(std::string_view path) {
    std::size_t slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = file.find_last_of('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

// Directories play no part in the match: "a/hud.png" and "b/hud.xml" share one item, and a later
// "c/hud.png" replaces the first picture path while keeping its place in the queue. Everything not
// ending in lowercase ".xml" is taken as a picture.
void AssetManager::enqueue(const std::string& path) {
    std::string name = baseName(path);
    bool isXml = endsWith(path, ".xml");
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Item& i) { return i.name == name; });
    if (it == queue_.end()) {
        queue_.push_back(Item{name, "", ""});
        it = queue_.end() - 1;
    }
    (isXml ? it->xmlPath : it->picturePath) = path;
}

void AssetManager::reportError(const std::string& message) const {
    std::fprintf(stderr, "assets: %s\n", message.c_str());
    if (onError_) onError_(message);
}

std::vector<std::unique_ptr<AssetManager::Job>> AssetManager::startJobs(std::vector<Item> items) const {
    std::vector<std::unique_ptr<Job>> jobs;
    // Asked once here and handed to the workers as a plain number.
    const int side = Texture::maxSide();
    for (auto& item : items) {
        auto job = std::make_unique<Job>();
        job->item = std::move(item);
        // Nothing to decode ahead of time: finishJob reads the header itself, or the item is only
        // a description.
        if (decoding_ == Decoding::OnFirstDraw || job->item.picturePath.empty()) {
            job->done = true;
        } else if (takePrefetched(*job, side)) {
            job->done = true;
        } else {
            // The Job lives on the heap, so this pointer stays valid while the vector of
            // unique_ptrs grows or is moved.
            Job* j = job.get();
            auto decode = [j, side] {
                j->pixels = PngDecode::decodeFile(j->item.picturePath, side, &j->error);
                // Set last: whoever sees done as true also sees the finished pixels and error.
                j->done = true;
            };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
            // A browser build without threads decodes in place.
            decode();
#else
            try {
                job->thread = std::thread([decode] {
                    decode();
                    // The decoder may have left SDL's per-thread error text behind; this thread is
                    // not SDL's, so SDL would never free it.
                    SDL_TLSCleanup();
                });
            } catch (const std::system_error&) {
                decode(); // no thread to be had: decode in place
            }
#endif
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

// True means the prefetch settled the picture, even if it failed and left only an error; false
// tells startJobs to decode it.
bool AssetManager::takePrefetched(Job& job, int maxSide) const {
    if (!PicturePrefetch::take(job.item.picturePath, job.pixels, job.error)) return false;
    // The prefetch was not given the limit, so it is applied here. With a limit of 4096, a 5000 x
    // 100 picture is refused.
    if (job.pixels && (job.pixels->w > maxSide || job.pixels->h > maxSide)) {
        job.error = "cannot read picture " + job.item.picturePath + ": the picture is " +
                    std::to_string(job.pixels->w) + " x " + std::to_string(job.pixels->h) +
                    " pixels, more than the largest texture (" + std::to_string(maxSide) + ")";
        job.pixels.reset();
    }
    return true;
}

void AssetManager::finishJob(Job& job) {
    // Where a picture still being decoded is waited for; pixels and error may be read only after
    // this.
    if (job.thread.joinable()) job.thread.join();
    const Item& item = job.item;
    std::shared_ptr<Texture> sheet;
    if (!item.picturePath.empty()) {
        std::string err;
        if (decoding_ == Decoding::OnFirstDraw)
            sheet = Texture::fromFileOnFirstDraw(item.picturePath, scaleFactor_, &err);
        else if (job.pixels && (sheet = Texture::fromSurface(job.pixels.get(), scaleFactor_, &err)))
            sheet->root()->setReloadSource(Texture::fileSource(item.picturePath, Texture::maxSide()));
        else
            err = job.error;
        // The pixels are on the renderer now (or never will be): the decoded copy goes.
        const bool decoded = job.pixels != nullptr;
        job.pixels.reset();
        if (!sheet) {
            // An upload error gets the path put in front; other errors are passed on as they are.
            reportError(decoded ? item.picturePath + ": " + err : err);
            return;
        }
        // Registered before the description is read, so the picture stays available by name even
        // if its atlas fails.
        textures_[item.name] = sheet;
    }
    if (!item.xmlPath.empty()) {
        // Only a picture from the same item counts; a texture loaded earlier under this name is
        // not looked up.
        if (!sheet) {
            reportError("atlas description " + item.xmlPath + " has no picture");
            return;
        }
        std::string xml;
        if (!readFile(item.xmlPath, xml)) {
            reportError("cannot read " + item.xmlPath);
            return;
        }
        std::string err;
        auto atlas = TextureAtlas::parse(sheet, xml, &err);
        if (!atlas) {
            reportError(item.xmlPath + ": " + err);
            return;
        }
        atlases_[item.name] = atlas;
    }
}

void AssetManager::loadQueue(std::function<void(double)> onProgress) {
    // The new callback is dropped, but queue_ is kept for a later call.
    if (loading_) return;
    loading_ = true;
    onProgress_ = std::move(onProgress);
    std::vector<Item> items = std::move(queue_);
    queue_.clear();
    // The decoding starts now; the results are taken over from the next turn of the loop on.
    jobs_ = startJobs(std::move(items));
    finished_ = 0;
    post();
}

void AssetManager::post() {
    // Held weakly, so a turn that comes after the manager is gone finds the flag expired and never
    // touches this.
    std::weak_ptr<bool> alive = alive_;
    MainThreadQueue::instance().post([this, alive] {
        if (auto a = alive.lock(); a && *a) step(a);
    });
}

void AssetManager::step(std::shared_ptr<bool> alive) {
    // Reports after each picture, in queue order; the callback may start the next queue, which then
    // runs from the next turn on.
    std::function<void(double)> cb = onProgress_;
    // Taken into a local so that a loadQueue call from the last callback can fill jobs_ anew.
    std::vector<std::unique_ptr<Job>> jobs = std::move(jobs_);
    jobs_.clear();
    const std::size_t total = jobs.size();
    if (total == 0) {
        loading_ = false;
        onProgress_ = nullptr;
        if (cb) cb(1.0);
        return;
    }
    while (finished_ < total) {
        Job& job = *jobs[finished_];
        // Only OverTurns gives up the turn; otherwise finishJob blocks. A picture decoded early
        // still waits for those before it: with finished_ at 2, the next turn starts again at
        // jobs[2].
        if (!job.done && decoding_ == Decoding::OverTurns) {
            // Not decoded yet: the loop goes on (the loading screen moves) and this looks again next turn.
            jobs_ = std::move(jobs);
            post();
            return;
        }
        finishJob(job);
        ++finished_;
        // Kept in a local because the callback may start another queue, which sets finished_ back
        // to 0. loading_ is cleared before the callback for the same reason, or that call would be
        // ignored.
        const bool last = finished_ == total;
        if (last) {
            loading_ = false;
            onProgress_ = nullptr;
            releaseFreedMemory();
        }
        // Counts items, not files, and failed ones too: two picture and description pairs report
        // 0.5 and then 1.
        if (cb) cb(double(finished_) / double(total));
        if (!*alive) return; // the callback released this manager
        if (last) return;
    }
}

// Decodes in parallel but takes results over in queue order, with no progress reports. It uses its
// own job list, so a loadQueue in progress keeps its place.
void AssetManager::loadQueueNow() {
    std::vector<Item> items = std::move(queue_);
    queue_.clear();
    auto jobs = startJobs(std::move(items));
    for (auto& j : jobs) finishJob(*j);
}

// Atlases are asked first, in name order, so a texture inside an atlas hides a standalone one of
// the same name.
std::shared_ptr<Texture> AssetManager::getTexture(std::string_view name) const {
    for (auto& [n, atlas] : atlases_)
        if (auto t = atlas->getTexture(name)) return t;
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

// Appends to out without clearing it. The stable sort keeps equal names in the order of their
// atlases.
void AssetManager::getTextures(std::string_view prefix, std::vector<std::shared_ptr<Texture>>& out) const {
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> found;
    for (auto& [n, atlas] : atlases_)
        for (auto& name : atlas->getNames(prefix)) found.emplace_back(name, atlas->getTexture(name));
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& f : found) out.push_back(f.second);
}

std::vector<std::shared_ptr<Texture>> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    getTextures(prefix, out);
    return out;
}

// A name found in two atlases is listed twice.
std::vector<std::string> AssetManager::getTextureNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto& [n, atlas] : atlases_)
        for (auto& name : atlas->getNames(prefix)) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetManager::getTextureAtlasNames() const {
    std::vector<std::string> out;
    for (auto& [n, a] : atlases_) out.push_back(n);
    return out;
}

// Replaces an entry of the same name without disposing the old texture; only this manager's
// reference to it goes.
void AssetManager::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    textures_[name] = std::move(texture);
}

// The atlas must not be null, as the lookups call into every entry.
void AssetManager::addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas) {
    atlases_[name] = std::move(atlas);
}

void AssetManager::removeTexture(std::string_view name, bool dispose) {
    auto it = textures_.find(name);
    if (it == textures_.end()) return;
    if (dispose && it->second && it->second->root()) it->second->root()->dispose();
    textures_.erase(it);
}

// A loaded atlas also has its sheet in textures_ under the same name; that entry stays until
// removeTexture or purge.
void AssetManager::removeTextureAtlas(std::string_view name, bool dispose) {
    auto it = atlases_.find(name);
    if (it == atlases_.end()) return;
    if (dispose) it->second->dispose();
    atlases_.erase(it);
}

// Leaves queue_ and running jobs alone, so a load in progress still adds its results afterwards.
void AssetManager::purge() {
    for (auto& [n, a] : atlases_) a->dispose();
    for (auto& [n, t] : textures_)
        if (t && t->root()) t->root()->dispose();
    atlases_.clear();
    textures_.clear();
}

} // namespace engine
