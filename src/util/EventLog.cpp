#include "util/EventLog.h"

#include <cmath>
#include <cstdio>

namespace volt {

namespace {
std::ostream* g_sink = nullptr;
std::function<std::uint64_t()> g_frame;
std::map<std::string, std::uint64_t, std::less<>> g_counts;
} // namespace

void EventLog::setSink(std::ostream* out) { g_sink = out; }
void EventLog::setFrameSource(std::function<std::uint64_t()> frame) { g_frame = std::move(frame); }
bool EventLog::enabled() { return g_sink != nullptr; }

std::uint64_t EventLog::count(std::string_view event) {
    auto it = g_counts.find(event);
    return it == g_counts.end() ? 0 : it->second;
}

void EventLog::reset() { g_counts.clear(); }

std::string EventLog::quote(std::string_view s) {
    std::string out = "\"";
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
    return out + "\"";
}

std::string EventLog::number(double n) {
    if (!std::isfinite(n)) return "null";
    if (n == std::floor(n) && std::fabs(n) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", n);
        return buf;
    }
    // Shortest text that reads back as the same double.
    char buf[40];
    for (int prec = 15; prec <= 17; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, n);
        if (std::strtod(buf, nullptr) == n) break;
    }
    return buf;
}

std::string EventLog::array(const std::vector<double>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + number(v[i]);
    return s + "]";
}

std::string EventLog::array(const std::vector<std::string>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + quote(v[i]);
    return s + "]";
}

void EventLog::write(std::string_view event, const std::vector<std::pair<std::string, LogValue>>& fields) {
    g_counts[std::string(event)]++;
    if (!g_sink) return;
    std::string line = "{\"frame\":" + number(double(g_frame ? g_frame() : 0)) + ",\"event\":" + quote(event);
    for (auto& [k, v] : fields) {
        line += "," + quote(k) + ":";
        switch (v.kind) {
        case LogValue::Kind::Number: line += number(v.number); break;
        case LogValue::Kind::Text: line += quote(v.text); break;
        case LogValue::Kind::Bool: line += v.flag ? "true" : "false"; break;
        case LogValue::Kind::Raw: line += v.text; break;
        }
    }
    line += "}\n";
    *g_sink << line;
    g_sink->flush();
}

void EventLog::log(std::string_view event, std::initializer_list<std::pair<const char*, LogValue>> fields) {
    std::vector<std::pair<std::string, LogValue>> f;
    for (auto& p : fields) f.emplace_back(p.first, p.second);
    write(event, f);
}

void EventLog::log(std::string_view event, const std::vector<std::pair<std::string, LogValue>>& fields) {
    write(event, fields);
}

} // namespace volt
