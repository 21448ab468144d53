#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A record of a window's presents for measuring its smoothness (scripts/present-stats reads it):
// when each present happened, the gameplay frame it showed, the steps run just before it, the
// blend it was drawn at, whether any object was drawn between steps, and how long drawing the
// stage took. Kept in memory (room made once, nothing allocated per present) and written as a
// text file, one present a line, when the log is closed.
class PresentLog {
public:
    struct Present {
        double seconds;       // since the log was opened
        std::uint64_t frame;  // gameplay frames so far
        int steps;            // steps run since the previous present
        float blend;          // 1: the stepped state
        int blended;          // objects drawn between steps
        double drawMicros;    // drawing the stage (the display list's walk and submission)
        int shot = -1;        // the number of its picture, when kept
    };

    // Nothing is recorded unless a path is given.
    void open(std::string path, std::uint64_t ticksPerSecond, std::uint64_t nowTicks);
    bool isOpen() const { return !path_.empty(); }
    // Also keeps the pictures of `count` presents in a row from the first one that shows gameplay
    // frame `fromFrame` on, w x h RGBA, written as dir/present-NNN.ppm at close (memory made now).
    void captureFrom(std::string dir, std::uint64_t fromFrame, int count, int w, int h);
    // Where to read the present's picture into (w x h RGBA, pitch w * 4), or null for no picture
    // (none due, or the output is no longer the size the room was made for).
    std::uint8_t* shotFor(std::uint64_t frame, int w, int h);
    // A header line ("# key value") written before the presents.
    void note(const std::string& line);
    void record(std::uint64_t nowTicks, const Present& p);
    // Writes the file; returns false when it cannot be written.
    bool close();

private:
    std::string path_;
    std::uint64_t freq_ = 1, start_ = 0;
    std::vector<std::string> notes_;
    std::vector<Present> presents_;
    std::string shotDir_;
    std::uint64_t shotFrom_ = 0;
    int shotW_ = 0, shotH_ = 0, shotsTaken_ = 0, pendingShot_ = -1;
    std::vector<std::vector<std::uint8_t>> shots_;
    bool writeShots();
};

} // namespace engine
