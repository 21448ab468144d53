#pragma once

#include "engine/assets/TextureAtlas.h"
#include "engine/display/Texture.h"

#include <atomic>
#include <functional>
#include <thread>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Loads pictures and atlas descriptions by path and hands out textures by name.
//
// Pictures are decoded on worker threads, all of a queue at once; what is done with the pixels
// (textures, atlases, the progress callback) happens on the main thread. How a queue waits for its
// pictures is a setting: within one turn of the loop (the default), over as many turns as the
// decoding takes (a window, so that the loading screen goes on moving), or not at all, reading only
// each picture's header and decoding it the first time it is drawn (runs that draw little).
//
// Every file is named by its base name without extension ("media/comun-ld.png" -> "comun-ld");
// a picture and an atlas description of the same name form one atlas. Loading runs on the main
// loop, everything queued within one turn of the loop, and reports its progress from 0 to 1 to the
// callback on the main thread after each picture; a queue with nothing in it reports 1 on the next frame. A file that
// is missing or broken is reported through the error handler (and stderr) and yields nothing.
class AssetManager {
public:
    explicit AssetManager(float scaleFactor = 1);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    float scaleFactor() const { return scaleFactor_; }

    enum class Decoding { WithinTurn, OverTurns, OnFirstDraw };
    void setDecoding(Decoding d) { decoding_ = d; }
    Decoding decoding() const { return decoding_; }

    void enqueue(const std::string& path);
    std::size_t numQueuedAssets() const { return queue_.size(); }
    bool isLoading() const { return loading_; }
    // Starts processing the queue. Calls made while a queue is processed are ignored (loads are
    // strictly sequential; wait for the ratio 1).
    void loadQueue(std::function<void(double ratio)> onProgress);
    // Loads everything queued right now, synchronously (tools and tests).
    void loadQueueNow();

    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    // All textures of every atlas whose names start with the prefix, in name order.
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix) const;
    void getTextures(std::string_view prefix, std::vector<std::shared_ptr<Texture>>& out) const;
    std::vector<std::string> getTextureNames(std::string_view prefix = {}) const;
    std::shared_ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;
    std::vector<std::string> getTextureAtlasNames() const;

    void addTexture(const std::string& name, std::shared_ptr<Texture> texture);
    void addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas);
    // Release by name, freeing graphics memory when `dispose` is set.
    void removeTexture(std::string_view name, bool dispose = true);
    void removeTextureAtlas(std::string_view name, bool dispose = true);
    void purge();

    // Receives every loading error (the message names the file).
    void setErrorHandler(std::function<void(const std::string&)> handler) { onError_ = std::move(handler); }

    static std::string baseName(std::string_view path);

private:
    struct Item {
        std::string name;
        std::string picturePath;
        std::string xmlPath;
    };
    // One picture (with its description) on its way: decoded by its thread, taken over on the main thread.
    struct Job {
        Item item;
        SurfacePtr pixels;
        std::string error;
        std::thread thread;
        std::atomic<bool> done{false};
    };
    std::vector<std::unique_ptr<Job>> startJobs(std::vector<Item> items) const;
    // A picture PicturePrefetch decoded already (waiting for it if need be); false when none was started.
    bool takePrefetched(Job& job, int maxSide) const;
    void finishJob(Job& job);
    void step(std::shared_ptr<bool> alive);
    void post();
    void reportError(const std::string& message) const;

    float scaleFactor_;
    std::vector<Item> queue_;
    std::vector<std::unique_ptr<Job>> jobs_;
    std::size_t finished_ = 0;
    Decoding decoding_ = Decoding::WithinTurn;
    bool loading_ = false;
    std::function<void(double)> onProgress_;
    std::function<void(const std::string&)> onError_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<TextureAtlas>, std::less<>> atlases_;
    std::shared_ptr<bool> alive_;
};

} // namespace engine
