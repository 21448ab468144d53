#pragma once

#include <string>
#include <vector>

// Checks the baked media folder against what the game asks for: every atlas (both definitions)
// with its textures and frame series, the fonts, the single pictures and the sounds. Each
// texture must also have visible pixels.
class MediaCheck {
public:
    struct Need {
        std::string atlas; // atlas path below media/ without extension, e.g. "clasico/clasico"
        std::string name;  // texture name, or frame prefix when minFrames > 0
        int minFrames = 0;
    };

    explicit MediaCheck(std::string mediaDir) : mediaDir_(std::move(mediaDir)) {}

    // What the game's screens and rounds look up.
    static const std::vector<Need>& textures();
    static const std::vector<std::string>& files();
    static std::vector<std::string> sounds(const std::string& mediaDir);

    // Runs every check; returns the problems found, one line each (empty: all there).
    std::vector<std::string> run() const;
    // Only whether every file the game opens is there (no decoding; quick enough for every start):
    // the names below the media folder that are missing, or the folder itself when it is not one.
    std::vector<std::string> missingFiles() const;

private:
    // Adds the pictures the shop catalogues ask for (read from the baked .dat files).
    std::vector<Need> catalogueNeeds(std::vector<std::string>& problems) const;
    // Each font parses, carries its face name and has every character the texts use.
    void checkFonts(std::vector<std::string>& problems) const;

    std::string mediaDir_;
};
