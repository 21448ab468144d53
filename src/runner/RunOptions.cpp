/*
 * Turns the argument list into a RunOptions value in one left-to-right pass, and holds the two
 * texts that describe the options. An option that takes a value pulls the next argument through a
 * small lambda that moves the loop index on, so the loop does not meet that value as an option.
 * The first bad argument ends the pass with nullopt and a message in the caller's string. After
 * the pass, a last step switches on headless mode for the options that depend on it.
 */
#include "runner/RunOptions.h"

#include <charconv>
#include <cstdio>

namespace volt {

namespace {
// True only when the whole string is one number that fits T: from_chars skips no blanks and takes
// no plus sign, and the end pointer must reach the end of the text. "24" passes; "24fps", "+24"
// and "" fail. "24fps" still leaves 24 in `out`, so a caller must drop the value when this returns
// false.
template <typename T>
bool toNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
} // namespace

// The pieces join into one literal with static lifetime, so the caller must not free it. A new
// option has to be added by hand in parse, here and in helpText.
const char* RunOptions::usage() {
    return "usage: volt [--headless] [--size WxH] [--fps N] [--seed N] [--media DIR] [--data-dir DIR]\n"
           "            [--lang es|en] [--start clasico|terror] [--empty-field] [--script FILE]\n"
           "            [--events FILE|-] [--max-frames N] [--fullscreen]\n"
           "            [--smooth | --no-smooth] [--exit-at-menu]\n"
           "       volt --check-media [--media DIR]\n"
           "       volt --contact-sheet ATLAS OUT.png [--size WxH] [--media DIR]\n"
           "       volt --help | --version\n";
}

// The limits and defaults quoted here are plain text: a change to the 1 to 240 check in parse, or
// to a default in the header, must be repeated here.
const char* RunOptions::helpText() {
    return "Options:\n"
           "  --size WxH          the screen in pixels (default: the last window size, else 1280x720);\n"
           "                      the logical stage is measured from it\n"
           "  --fullscreen        start in full screen (F11 or Alt+Enter toggles it)\n"
           "  --smooth, --no-smooth  draw motion between gameplay frames at the display's refresh rate,\n"
           "                      or show each frame as it is; a window remembers the choice (default on)\n"
           "  --fps N             gameplay frame rate, 1 to 240 (default: the product settings' 24)\n"
           "  --seed N            seed of the game's random source (repeatable runs)\n"
           "  --media DIR         the baked media folder (default: found next to the executable)\n"
           "  --data-dir DIR      where the save, key and settings files live (default: the user's data folder)\n"
           "  --lang es|en        language of the texts (default: the system's preferred languages)\n"
           "  --headless          no window: the game on a virtual clock of exactly 1/fps a frame\n"
           "  --start STAGE       start a game on clasico or terror at once\n"
           "  --empty-field       no pickups and no special on the road\n"
           "  --script FILE       headless input script (frames, wait, down, move, up, tap, back, key,\n"
           "                      keyup, screenshot, quit)\n"
           "  --events FILE|-     write the event log, one JSON object a line\n"
           "  --max-frames N      end a headless run after N frames (default 200000)\n"
           "  --exit-at-menu      end the run after the first frame that shows the menu, and print on\n"
           "                      standard error how long the start took\n"
           "  --check-media       list what the game needs that the media folder lacks\n"
           "  --contact-sheet ATLAS OUT.png   draw every texture of an atlas into a picture\n"
           "  --help              this text;  --version  the version\n"
           "Keys: mouse, Space or Enter = the finger; Escape or Backspace = back; arrows or Tab choose a\n"
           "button; F11 or Alt+Enter = full screen. Game controller: A = finger, B or Back = back,\n"
           "Start = pause, d-pad or left stick choose a button.\n";
}

// `args` must not hold the program name, because the first element is already read as an option.
// When an option is repeated the last one wins: "--fps 30 --fps 60" gives 60. `error` is written
// only on failure.
std::optional<RunOptions> RunOptions::parse(const std::vector<std::string>& args, std::string& error) {
    RunOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The ++i is what consumes the value. `a` stays bound to the option's own string, so
        // messages can still name it afterwards. Any next argument counts as the value, even one
        // that starts with a dash, which is how "--events -" works.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        // Only sets a flag; the pass goes on, so a bad argument after --help still makes the whole
        // parse fail.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--size") {
            auto v = value("WxH");
            if (!v) return std::nullopt;
            auto x = v->find('x');
            // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails
            // because "720x2" is not a whole number. 16384 itself is still accepted.
            if (x == std::string::npos || !toNumber(v->substr(0, x), o.width) || !toNumber(v->substr(x + 1), o.height) ||
                o.width <= 0 || o.height <= 0 || o.width > 16384 || o.height > 16384) {
                error = "bad --size " + *v + " (want WxH, e.g. 1280x720)";
                return std::nullopt;
            }
            o.sizeGiven = true;
        } else if (a == "--fps") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            if (!toNumber(*v, o.fps) || o.fps < 1 || o.fps > 240) {
                error = "bad --fps " + *v + " (1 to 240)";
                return std::nullopt;
            }
            o.fpsGiven = true;
        } else if (a == "--seed") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            // Needs no initial value, as it is read only after toNumber succeeds. A minus sign is
            // refused because the type is unsigned. The seed is optional, so a given 0 differs
            // from no seed.
            unsigned long long s;
            if (!toNumber(*v, s)) {
                error = "bad --seed " + *v;
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--media") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            o.mediaDir = *v;
        } else if (a == "--data-dir") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--lang") {
            auto v = value("es or en");
            if (!v) return std::nullopt;
            // The match is exact, so "ES" is refused.
            if (*v != "es" && *v != "en") {
                error = "bad --lang " + *v + " (es or en)";
                return std::nullopt;
            }
            o.lang = *v;
        } else if (a == "--start") {
            auto v = value("clasico or terror");
            if (!v) return std::nullopt;
            if (*v != "clasico" && *v != "terror") {
                error = "bad --start " + *v + " (clasico or terror)";
                return std::nullopt;
            }
            o.start = *v;
        } else if (a == "--empty-field") {
            o.emptyField = true;
        } else if (a == "--script") {
            auto v = value("a file");
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--events") {
            auto v = value("a file or -");
            if (!v) return std::nullopt;
            o.events = *v;
        } else if (a == "--max-frames") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            // 0 is accepted: a HeadlessRunner with that limit advances no frame.
            if (!toNumber(*v, o.maxFrames) || o.maxFrames < 0) {
                error = "bad --max-frames " + *v;
                return std::nullopt;
            }
            o.maxFramesGiven = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--smooth" || a == "--no-smooth") {
            // Being optional, `smooth` has a third state, unset, when neither option is given.
            o.smooth = a == "--smooth";
        } else if (a == "--exit-at-menu") {
            o.exitAtMenu = true;
        } else if (a == "--check-media") {
            o.checkMedia = true;
        } else if (a == "--contact-sheet") {
            // The two calls each move the index on, so their order fixes the order of the
            // arguments: atlas first, then picture. With just one argument left, the second call
            // reports the missing file.
            auto v = value("an atlas and a file");
            if (!v) return std::nullopt;
            o.sheetAtlas = *v;
            auto w = value("a file");
            if (!w) return std::nullopt;
            o.sheetOut = *w;
            o.headless = true;
        } else {
            // There are no positional arguments, so a stray word ends here too.
            error = "unknown argument " + a;
            return std::nullopt;
        }
    }
    // Done after the loop so that the order of the options does not matter. The maxFramesGiven
    // flag is needed because "--max-frames 200000" equals the default and could not be told apart
    // by its value.
    if (!o.headless && (!o.script.empty() || o.maxFramesGiven)) {
        // A script or a frame limit only makes sense on the virtual clock.
        o.headless = true;
    }
    return o;
}

} // namespace volt
