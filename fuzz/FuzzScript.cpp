// Fuzz target: the headless runner's script parser. A script is either refused with a message naming
// its line, or every command it yields is one the runner can play.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runner/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = volt::Script::parse(text, error);
    if (!script) {
        if (error.find("line") == std::string::npos) std::abort();
        return 0;
    }
    int line = 0;
    for (const auto& c : *script) {
        if (c.line <= line) std::abort();  // in order, one command a line
        line = c.line;
        using Op = volt::ScriptCommand::Op;
        if ((c.op == Op::Frames || c.op == Op::Wait) && c.count < 0) std::abort();
        if ((c.op == Op::Wait || c.op == Op::Screenshot) && c.text.empty()) std::abort();
        if (c.hasPoint && (c.x != c.x || c.y != c.y)) std::abort();  // no NaN positions
    }
    return 0;
}
