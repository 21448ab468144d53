#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace volt {

// One field of a logged event: a number, a text, a flag, or a ready-made JSON value (arrays).
struct LogValue {
    enum class Kind { Number, Text, Bool, Raw } kind;
    double number = 0;
    std::string text;
    bool flag = false;

    LogValue(double n) : kind(Kind::Number), number(n) {}
    LogValue(int n) : kind(Kind::Number), number(n) {}
    LogValue(long n) : kind(Kind::Number), number(double(n)) {}
    LogValue(long long n) : kind(Kind::Number), number(double(n)) {}
    LogValue(unsigned n) : kind(Kind::Number), number(n) {}
    LogValue(std::size_t n) : kind(Kind::Number), number(double(n)) {}
    LogValue(bool b) : kind(Kind::Bool), flag(b) {}
    LogValue(const char* s) : kind(Kind::Text), text(s) {}
    LogValue(std::string s) : kind(Kind::Text), text(std::move(s)) {}
    static LogValue raw(std::string json) {
        LogValue v(0);
        v.kind = Kind::Raw;
        v.text = std::move(json);
        return v;
    }
};

// The game's event log: one JSON object a line, each with the frame and the event name, written
// when a sink is attached (the headless runner's --events); listeners can wait for events by name.
class EventLog {
public:
    static void setSink(std::ostream* out);
    static void setFrameSource(std::function<std::uint64_t()> frame);
    static bool enabled();

    static void log(std::string_view event, std::initializer_list<std::pair<const char*, LogValue>> fields = {});
    static void log(std::string_view event, const std::vector<std::pair<std::string, LogValue>>& fields);

    // How many events of the name were logged so far.
    static std::uint64_t count(std::string_view event);
    static void reset();

    static std::string quote(std::string_view text);
    static std::string number(double n);
    // A JSON array of numbers or texts.
    static std::string array(const std::vector<double>& v);
    static std::string array(const std::vector<std::string>& v);

private:
    static void write(std::string_view event, const std::vector<std::pair<std::string, LogValue>>& fields);
};

} // namespace volt
