/*
 * Gathers timing rows and optional pictures in memory and puts them on disk only at close, which
 * keeps file writing out of the measured presents. open comes first, since a non-empty path is
 * what enables captureFrom, note and record. For each present, shotFor runs before record: it
 * leaves the picture's number in pendingShot_, and record moves that into the row.
 */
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

void PresentLog::captureFrom(std::string dir, std::uint64_t fromFrame, int count, int w, int h) {
    if (!isOpen() || count <= 0 || w <= 0 || h <= 0) return;
    shotDir_ = std::move(dir);
    shotFrom_ = fromFrame;
    shotW_ = w;
    shotH_ = h;
    shots_.assign(std::size_t(count), std::vector<std::uint8_t>(std::size_t(w) * std::size_t(h) * 4));
}

std::uint8_t* PresentLog::shotFor(std::uint64_t frame, int w, int h) {
    pendingShot_ = -1;
    // The buffers were sized for shotW_ x shotH_, so a larger picture would overrun them.
    if (shots_.empty() || frame < shotFrom_ || shotsTaken_ >= int(shots_.size()) || w != shotW_ || h != shotH_)
        return nullptr;
    pendingShot_ = shotsTaken_++;
    return shots_[std::size_t(pendingShot_)].data();
}

bool PresentLog::writeShots() {
    bool ok = true;
    for (int i = 0; i < shotsTaken_; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/present-%03d.ppm", i);
        std::FILE* f = std::fopen((shotDir_ + name).c_str(), "wb");
        if (!f) return false;
        std::fprintf(f, "P6\n%d %d\n255\n", shotW_, shotH_);
        const auto& px = shots_[std::size_t(i)];
        // P6 holds three bytes a pixel, so the fourth is skipped: a 2 x 1 picture writes bytes 0-2
        // and 4-6.
        for (std::size_t p = 0; p + 3 < px.size(); p += 4) std::fwrite(&px[p], 1, 3, f);
        ok = std::fclose(f) == 0 && ok;
    }
    shots_.clear();
    return ok;
}

void PresentLog::note(const std::string& line) {
    if (isOpen()) notes_.push_back(line);
}

void PresentLog::record(std::uint64_t nowTicks, const Present& p) {
    // A full log drops further presents rather than reallocating mid-measurement.
    if (!isOpen() || presents_.size() >= presents_.capacity()) return;
    Present r = p;
    r.seconds = double(nowTicks - start_) / double(freq_);
    r.shot = pendingShot_;
    // Cleared so a later present without a picture does not claim this one.
    pendingShot_ = -1;
    presents_.push_back(r);
}

bool PresentLog::close() {
    if (!isOpen()) return true;
    std::FILE* f = std::fopen(path_.c_str(), "w");
    // Cleared before the check, so the log counts as closed even when fopen failed.
    path_.clear();
    if (!f) return false;
    for (const auto& n : notes_) std::fprintf(f, "# %s\n", n.c_str());
    std::fprintf(f, "# seconds frame steps blend blended draw_us shot\n");
    for (const auto& p : presents_)
        std::fprintf(f, "%.6f %llu %d %.4f %d %.1f %d\n", p.seconds, static_cast<unsigned long long>(p.frame), p.steps,
                     double(p.blend), p.blended, p.drawMicros, p.shot);
    presents_.clear();
    const bool shotsOk = writeShots();
    return std::fclose(f) == 0 && shotsOk;
}

} // namespace engine
