#pragma once

#include <optional>
#include <string>
#include <vector>

namespace volt {

// A headless input script: one command a line, '#' starts a comment.
//   frames N | wait EVENT [N] | down [X Y] | move X Y | up [X Y] | tap X Y | back | key CODE
//   | keydown CODE | keyup CODE | screenshot FILE.png | quit
// `key` presses and releases a key within the frame; keydown and keyup hold it across frames.
struct ScriptCommand {
    enum class Op { Frames, Wait, Down, Move, Up, Tap, Back, Key, KeyDown, KeyUp, Screenshot, Quit } op;
    int line = 0;
    long long count = 1;      // frames N, wait's N, key code
    std::string text;         // wait's event name, screenshot's file
    bool hasPoint = false;
    float x = 0, y = 0;
};

class Script {
public:
    // Parses the text; on an error returns nullopt and `error` names the line.
    static std::optional<std::vector<ScriptCommand>> parse(const std::string& text, std::string& error);
    static std::optional<std::vector<ScriptCommand>> load(const std::string& path, std::string& error);
};

} // namespace volt
