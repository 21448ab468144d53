/*
 * Counts events by name and, while a sink is attached, writes each one as a line of JSON. Both
 * forms of log run begin, then field for each pair, then end; all three work on the same static
 * buffer, so one line must be finished before the next is begun. Counting happens in begin before
 * the sink is looked at, so count works with no sink, while the text building is skipped.
 */
#include "util/EventLog.h"

#include <cmath>
#include <cstdio>

namespace volt {

namespace {
std::ostream* g_sink = nullptr;
std::function<std::uint64_t()> g_frame;
// The transparent comparator lets find take a string_view without building a std::string for the
// lookup.
std::map<std::string, std::uint64_t, std::less<>> g_counts;

// The events of a game are counted from the start, so that the first of each kind logged in a
// frame does not allocate its counter.
void seedCounts() {
    for (const char* n : {"screen", "launch_start", "kick", "launch_end", "pickup", "special_start", "special_end",
                          "purchase", "equip", "tutorial", "game_end", "achievement", "error"})
        g_counts.emplace(n, 0);
}
// Must stay below g_counts: objects in one file are initialised in order of definition, and the
// seeding needs a constructed map.
const bool g_seeded = (seedCounts(), true);
} // namespace

// Only the pointer is kept, so the stream must outlive its use here; null turns writing off.
void EventLog::setSink(std::ostream* out) { g_sink = out; }
void EventLog::setFrameSource(std::function<std::uint64_t()> frame) { g_frame = std::move(frame); }
bool EventLog::enabled() { return g_sink != nullptr; }

std::uint64_t EventLog::count(std::string_view event) {
    auto it = g_counts.find(event);
    return it == g_counts.end() ? 0 : it->second;
}

void EventLog::reset() {
    // Zeroes the values but keeps the keys, so names already seen still need no allocation.
    for (auto& [name, n] : g_counts) n = 0;
}

namespace {
std::string& line() {
    static std::string l = [] {
        std::string s;
        s.reserve(4096);
        return s;
    }();
    return l;
}

void appendQuoted(std::string& out, std::string_view s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
}

void appendNumber(std::string& out, double n) {
    char buf[40];
    // JSON has no spelling for NaN or infinity.
    if (!std::isfinite(n)) {
        out += "null";
        return;
    }
    if (n == std::floor(n) && std::fabs(n) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", n);
    } else {
        // Shortest text that reads back as the same double.
        for (int prec = 15; prec <= 17; ++prec) {
            std::snprintf(buf, sizeof buf, "%.*g", prec, n);
            if (std::strtod(buf, nullptr) == n) break;
        }
    }
    out += buf;
}
} // namespace

std::string EventLog::quote(std::string_view s) {
    std::string out;
    appendQuoted(out, s);
    return out;
}

std::string EventLog::number(double n) {
    std::string out;
    appendNumber(out, n);
    return out;
}

std::string EventLog::array(const std::vector<double>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) s += ',';
        appendNumber(s, v[i]);
    }
    return s + "]";
}

std::string EventLog::array(const std::vector<std::string>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) s += ',';
        appendQuoted(s, v[i]);
    }
    return s + "]";
}

void EventLog::begin(std::string_view event) {
    auto it = g_counts.find(event);
    if (it == g_counts.end()) it = g_counts.emplace(std::string(event), 0).first;
    ++it->second;
    if (!g_sink) return;
    std::string& l = line();
    l.clear();
    l += "{\"frame\":";
    appendNumber(l, double(g_frame ? g_frame() : 0));
    l += ",\"event\":";
    appendQuoted(l, event);
}

void EventLog::field(std::string_view key, const LogValue& v) {
    if (!g_sink) return;
    std::string& l = line();
    l += ',';
    appendQuoted(l, key);
    l += ':';
    switch (v.kind) {
    case LogValue::Kind::Number: appendNumber(l, v.number); break;
    case LogValue::Kind::Text: appendQuoted(l, v.text()); break;
    case LogValue::Kind::Bool: l += v.flag ? "true" : "false"; break;
    // Raw text goes in without quotes or escapes, so it must already be valid JSON, such as the
    // result of array.
    case LogValue::Kind::Raw: l += v.text(); break;
    }
}

void EventLog::end() {
    if (!g_sink) return;
    std::string& l = line();
    l += "}\n";
    g_sink->write(l.data(), std::streamsize(l.size()));
    // Flushed line by line, so a reader of the sink sees an event as soon as it is logged.
    g_sink->flush();
}

void EventLog::log(std::string_view event, std::initializer_list<std::pair<const char*, LogValue>> fields) {
    begin(event);
    for (auto& [k, v] : fields) field(k, v);
    end();
}

void EventLog::log(std::string_view event, const std::vector<std::pair<std::string, LogValue>>& fields) {
    begin(event);
    for (auto& [k, v] : fields) field(k, v);
    end();
}

} // namespace volt
