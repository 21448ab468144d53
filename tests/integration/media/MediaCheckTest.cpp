#include "util/MediaCheck.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += x + "\n";
    return s;
}
} // namespace

// The baked media hold everything the game asks for, with visible pixels, in both definitions.
TEST(BakedMedia, HasEverythingTheGameAsksFor) {
    auto problems = MediaCheck(VOLT_MEDIA_BUILD_DIR).run();
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(BakedMedia, CheckMediaCommandExitsByResult) {
    std::string ok = std::string(VOLT_BINARY) + " --check-media --media " VOLT_MEDIA_BUILD_DIR " > /dev/null";
    EXPECT_EQ(std::system(ok.c_str()), 0);

    // A media folder with a broken atlas, an empty texture and no sounds.
    fs::path dir = fs::temp_directory_path() / ("media-check-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy(fs::path(VOLT_MEDIA_BUILD_DIR), dir, fs::copy_options::recursive);
    std::ofstream(dir / "voltmain.xml") << "<TextureAtlas><SubTexture";
    fs::remove(dir / "sounds" / "int_boton.mp3");
    std::ofstream(dir / "BestFontEvar20.fnt") << "<font><info face=\"BestFontEvar20\"";
    {
        // Blank out the comun sheet: every texture in it is now empty.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2048, 2048, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, 0);
        IMG_SavePNG(s, (dir / "comun.png").c_str());
        SDL_FreeSurface(s);
    }
    auto problems = MediaCheck(dir.string()).run();
    std::string all = joined(problems);
    EXPECT_NE(all.find("atlas voltmain:"), std::string::npos) << all;
    EXPECT_NE(all.find("comun: texture moneda is empty"), std::string::npos) << all;
    EXPECT_NE(all.find("missing sound int_boton.mp3"), std::string::npos) << all;
    EXPECT_NE(all.find("font BestFontEvar20.fnt does not parse"), std::string::npos) << all;
    EXPECT_EQ(all.find("BestFontEvar70"), std::string::npos) << all; // the other faces are whole
    EXPECT_EQ(all.find("clasico/clasico:"), std::string::npos) << all; // untouched atlases pass

    std::string bad = std::string(VOLT_BINARY) + " --check-media --media " + dir.string() + " > /dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0);
    fs::remove_all(dir);
}
