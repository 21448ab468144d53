#pragma once

#include <optional>
#include <string>
#include <vector>

namespace volt {

// The command line of the game.
struct RunOptions {
    bool headless = false;
    int width = 1280, height = 720; // the device screen in pixels
    bool sizeGiven = false;         // else a window takes the size it had last time
    int fps = 24;
    bool fpsGiven = false;          // else the product settings' frame rate
    std::optional<unsigned long long> seed;
    std::string mediaDir;           // empty: media/ next to the executable
    std::string dataDir;            // empty: the user's private data folder
    std::string lang;               // empty: the system's preferred languages
    std::string start;              // "clasico" or "terror": start a game at once
    bool emptyField = false;
    std::string script;
    std::string events;             // a file, or "-" for standard output
    long long maxFrames = 200000;
    bool maxFramesGiven = false;
    bool exitAtMenu = false;        // end after the first frame that shows a screen, telling the time
    bool checkMedia = false;
    std::string sheetAtlas, sheetOut;
    bool fullscreen = false;
    std::optional<bool> smooth;     // else as the window was left (on by default)
    bool help = false, version = false;

    // Parses argv; on a bad argument returns nullopt and sets `error`.
    static std::optional<RunOptions> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
    // What each option does (after the usage, for --help).
    static const char* helpText();
};

} // namespace volt
