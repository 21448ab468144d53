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
// Texts are viewed, not copied (a field lives only as long as the call that logs it), except a
// temporary std::string, which the value keeps.
struct LogValue {
    enum class Kind { Number, Text, Bool, Raw } kind;
    double number = 0;
    bool flag = false;

    std::string_view text() const { return owned_ ? std::string_view(kept_) : view_; }

    LogValue(double n) : kind(Kind::Number), number(n) {}
    LogValue(int n) : kind(Kind::Number), number(n) {}
    LogValue(long n) : kind(Kind::Number), number(double(n)) {}
    LogValue(long long n) : kind(Kind::Number), number(double(n)) {}
    LogValue(unsigned n) : kind(Kind::Number), number(n) {}
    LogValue(std::size_t n) : kind(Kind::Number), number(double(n)) {}
    LogValue(bool b) : kind(Kind::Bool), flag(b) {}
    LogValue(const char* s) : kind(Kind::Text), view_(s) {}
    LogValue(std::string_view s) : kind(Kind::Text), view_(s) {}
    LogValue(const std::string& s) : kind(Kind::Text), view_(s) {}
    LogValue(std::string&& s) : kind(Kind::Text), kept_(std::move(s)), owned_(true) {}
    static LogValue raw(std::string json) {
        LogValue v(std::move(json));
        v.kind = Kind::Raw;
        return v;
    }

private:
    std::string_view view_;
    std::string kept_;
    bool owned_ = false;
};

// The game's event log: one JSON object a line, each with the frame and the event name, written
// when a sink is attached (the headless runner's --events); listeners can wait for events by name.
// A line is built in one buffer that is kept from line to line, so logging allocates nothing once
// each event name has been seen.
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
    static void begin(std::string_view event);
    static void field(std::string_view key, const LogValue& value);
    static void end();
};

} // namespace volt
