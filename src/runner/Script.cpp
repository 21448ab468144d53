/*
 * Turns script text into a list of typed commands. load reads a whole file and hands it to parse,
 * which cuts comments, splits each line into words and picks a branch by the first word. The first
 * bad line ends the parse and drops the commands gathered before it, so a caller gets the complete
 * list or none.
 */
#include "runner/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace volt {

namespace {
// The end pointer must reach the end of the word, so 12x fails, as does a number that overflows. A
// minus sign is accepted, hence the separate range checks in parse.
bool toInt(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
bool toFloat(const std::string& s, float& out) {
    std::istringstream in(s);
    in >> out;
    // The end-of-stream test rejects a word like 3k, where the 3 is read and the k is left over.
    return !in.fail() && in.eof() && std::isfinite(out);
}
} // namespace

std::optional<std::vector<ScriptCommand>> Script::parse(const std::string& text, std::string& error) {
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        auto hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        // Blank and comment-only lines yield no command, but lineNo has already counted them, so
        // error messages and c.line match the file.
        if (w.empty()) continue;

        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        // count starts at 1 here, and a wait without a number keeps it.
        ScriptCommand c{};
        c.line = lineNo;
        const std::string& op = w[0];
        // at is the index of the X word. With at 1, a lone down passes because the point is
        // optional, down 10 20 sets hasPoint, and down 10 fails. hasPoint tells a missing point
        // from 0 0.
        auto point = [&](std::size_t at, bool required) -> bool {
            if (w.size() == at) return !required;
            if (w.size() != at + 2) return false;
            if (!toFloat(w[at], c.x) || !toFloat(w[at + 1], c.y)) return false;
            c.hasPoint = true;
            return true;
        };
        if (op == "frames") {
            c.op = ScriptCommand::Op::Frames;
            if (w.size() != 2 || !toInt(w[1], c.count) || c.count < 0) return fail("frames needs a count");
        } else if (op == "wait") {
            c.op = ScriptCommand::Op::Wait;
            if (w.size() < 2 || w.size() > 3) return fail("wait needs an event name and an optional count");
            c.text = w[1];
            if (w.size() == 3 && (!toInt(w[2], c.count) || c.count < 1)) return fail("bad wait count " + w[2]);
        } else if (op == "down") {
            c.op = ScriptCommand::Op::Down;
            if (!point(1, false)) return fail("down takes an optional X Y");
        } else if (op == "move") {
            c.op = ScriptCommand::Op::Move;
            if (!point(1, true)) return fail("move needs X Y");
        } else if (op == "up") {
            c.op = ScriptCommand::Op::Up;
            if (!point(1, false)) return fail("up takes an optional X Y");
        } else if (op == "tap") {
            c.op = ScriptCommand::Op::Tap;
            if (!point(1, true)) return fail("tap needs X Y");
        } else if (op == "back") {
            c.op = ScriptCommand::Op::Back;
            if (w.size() != 1) return fail("back takes nothing");
        } else if (op == "key" || op == "keydown" || op == "keyup") {
            c.op = op == "key" ? ScriptCommand::Op::Key : op == "keydown" ? ScriptCommand::Op::KeyDown : ScriptCommand::Op::KeyUp;
            if (w.size() != 2 || !toInt(w[1], c.count)) return fail(op + " needs a key code");
        } else if (op == "screenshot") {
            c.op = ScriptCommand::Op::Screenshot;
            if (w.size() != 2) return fail("screenshot needs a file name");
            c.text = w[1];
        } else if (op == "quit") {
            c.op = ScriptCommand::Op::Quit;
            if (w.size() != 1) return fail("quit takes nothing");
        } else {
            return fail("unknown command " + op);
        }
        out.push_back(c);
    }
    return out;
}

std::optional<std::vector<ScriptCommand>> Script::load(const std::string& path, std::string& error) {
    // Binary mode may leave carriage returns in the text; parse drops them as white space. An
    // empty file gives an empty list, not nullopt.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), error);
}

} // namespace volt
