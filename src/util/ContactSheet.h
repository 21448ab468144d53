#pragma once

#include <string>

namespace engine {
class App;
}

// Draws every texture of one baked atlas in a labelled grid and saves it as a PNG, so the art
// can be judged as the game draws it (trim frames, half-size twin and all).
class ContactSheet {
public:
    // `atlasPath` is below the media folder without extension ("comun", "clasico/clasico-ld").
    static bool render(engine::App& app, const std::string& mediaDir, const std::string& atlasPath,
                       const std::string& outPng, std::string* error);
};
