#pragma once

#include "engine/display/Image.h"

#include "voltTilin/MainGame.h"

#include <memory>
#include <string>

namespace engine {
class App;
}

namespace volt {

// The entry of the game: measures the device screen into the logical stage size and the art
// definition, shows the studio logo over everything and starts the root controller.
class VoltMain {
public:
    // Logical stage size in points; all layout is computed from these.
    static int screenWidth;
    static int screenHeight;
    // Scale factor of the asset store (0.5 in low definition) and the matching atlas suffix.
    static float scaleFactor;
    static std::string hd;
    static VoltMain* main;

    struct Medida {
        int width, height;
        float scaleFactor;
        std::string hd;
    };
    // The logical size and definition for a device screen of w x h pixels.
    static Medida medir(int deviceWidth, int deviceHeight);

    // Measures the screen and fixes the class-wide values; call before the application starts.
    static void configura(int deviceWidth, int deviceHeight);

    // Shows the logo (from the media folder) in device pixels above the stage and creates the
    // root controller under it.
    VoltMain(engine::App& app, const std::string& mediaDir, MainGame::Opciones opciones = {});
    ~VoltMain();

    // Takes the logo off the screen.
    void removeSplash();

private:
    [[maybe_unused]] engine::App& app_;
    std::shared_ptr<engine::Sprite> splash_;
};

} // namespace volt
