#include "engine/platform/PresentLog.h"

#include <cstdio>

namespace engine {

namespace {
// An hour at 60 presents a second.
constexpr std::size_t kRoom = 60 * 60 * 60;
}

void PresentLog::open(std::string path, std::uint64_t ticksPerSecond, std::uint64_t nowTicks) {
    path_ = std::move(path);
    freq_ = ticksPerSecond > 0 ? ticksPerSecond : 1;
    start_ = nowTicks;
    presents_.reserve(kRoom);
}

void PresentLog::note(const std::string& line) {
    if (isOpen()) notes_.push_back(line);
}

void PresentLog::record(std::uint64_t nowTicks, const Present& p) {
    if (!isOpen() || presents_.size() >= presents_.capacity()) return;
    Present r = p;
    r.seconds = double(nowTicks - start_) / double(freq_);
    presents_.push_back(r);
}

bool PresentLog::close() {
    if (!isOpen()) return true;
    std::FILE* f = std::fopen(path_.c_str(), "w");
    path_.clear();
    if (!f) return false;
    for (const auto& n : notes_) std::fprintf(f, "# %s\n", n.c_str());
    std::fprintf(f, "# seconds frame steps blend blended draw_us\n");
    for (const auto& p : presents_)
        std::fprintf(f, "%.6f %llu %d %.4f %d %.1f\n", p.seconds, static_cast<unsigned long long>(p.frame), p.steps,
                     double(p.blend), p.blended, p.drawMicros);
    presents_.clear();
    return std::fclose(f) == 0;
}

} // namespace engine
