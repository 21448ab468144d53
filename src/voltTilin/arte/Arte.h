#pragma once

#include "engine/assets/AssetManager.h"

#include <functional>
#include <memory>
#include <string>

namespace volt {

// The game's one asset store and the loading of its art groups: fonts, common and menu art at
// start, the menu art again after each game, one stage atlas per game.
class Arte {
public:
    // The folder that holds media/ contents (fuente.png, comun.png ...).
    static void setMediaDir(std::string dir);
    static const std::string& mediaDir();

    // The store; created by init with VoltMain::scaleFactor.
    static engine::AssetManager& assets();
    static bool hasAssets();

    // Queues the font sheet, the common and the menu art; at completion registers the fonts and
    // calls `onComplete` (the root controller's init).
    static void init(std::function<void()> onComplete);
    // Starts decoding the pictures init() loads, before there is a window to show them (they decode
    // while it opens); init() takes them over.
    static void prefetchInicio();
    static void unloadMain();
    static void loadMain(std::function<void()> onComplete);
    static void loadEscenario(const std::string& escenario, std::function<void()> onComplete);
    static void unloadEscenario();
    // Drops the store (end of the application, tests).
    static void dispose();

    static void registraFuentes();

private:
    static std::string escenario_;
};

} // namespace volt
