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
    };

    // Nothing is recorded unless a path is given.
    void open(std::string path, std::uint64_t ticksPerSecond, std::uint64_t nowTicks);
    bool isOpen() const { return !path_.empty(); }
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
};

} // namespace engine
