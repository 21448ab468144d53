/*
 * Hands an address to the installed opener, or to SDL_OpenURL when there is none, and returns its
 * success. open copies the shared opener under the lock and calls it unlocked, so it may call
 * setOpener.
 */
#include "engine/platform/Url.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include <SDL.h>

namespace engine {

namespace {
std::mutex& openerMutex() {
    static std::mutex m;
    return m;
}
Url::Opener& opener() {
    static Url::Opener o;
    return o;
}

bool openWithPlatform(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    std::fprintf(stderr, "url: cannot open %s: %s\n", address.c_str(), SDL_GetError());
    return false;
}
}  // namespace

bool Url::open(std::string_view address) {
    // The cast to unsigned keeps UTF-8 bytes of 0x80 and above from comparing as negative and
    // being refused.
    if (address.empty() ||
        std::any_of(address.begin(), address.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return false;
    Opener o;
    {
        std::lock_guard lock(openerMutex());
        o = opener();
    }
    const std::string text(address);
    return o ? o(text) : openWithPlatform(text);
}

void Url::setOpener(Opener o) {
    std::lock_guard lock(openerMutex());
    opener() = std::move(o);
}

}  // namespace engine
