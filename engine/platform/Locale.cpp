/*
 * Answers with a forced language list when one is set and otherwise asks SDL afresh on each call.
 * The forced list sits in a function-local static behind one mutex, so it may be set and read on
 * different threads.
 */
#include "engine/platform/Locale.h"

#include <mutex>

#include <SDL.h>

namespace engine {

namespace {
std::mutex& overrideMutex() {
    static std::mutex m;
    return m;
}
std::optional<std::vector<std::string>>& overrideValue() {
    static std::optional<std::vector<std::string>> v;
    return v;
}
}  // namespace

std::vector<std::string> Locale::queryPlatform() {
    std::vector<std::string> result;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return result;
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string tag = l->language;
        // SDL may leave country null, and the bare language is then the tag: "es" with "MX" gives
        // "es-MX".
        if (l->country && *l->country) tag += std::string("-") + l->country;
        result.push_back(std::move(tag));
    }
    SDL_free(locales);
    return result;
}

void Locale::setOverride(std::optional<std::vector<std::string>> languages) {
    std::lock_guard lock(overrideMutex());
    overrideValue() = std::move(languages);
}

std::vector<std::string> Locale::preferredLanguages() {
    {
        std::lock_guard lock(overrideMutex());
        if (overrideValue()) return *overrideValue();
    }
    return queryPlatform();
}

}  // namespace engine
