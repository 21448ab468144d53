#pragma once

#include "runner/Script.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class App;
}

namespace volt {

// Plays a script against the running application on its virtual clock; with a sound device open,
// each frame waits until the mixer has mixed the frame's time (AudioDevice::stepMixer). Exit
// status: 0 when the run ended normally (end of script, quit, or the frame limit), 2 for a script
// that cannot go on (a wait that never came), with a message naming the line. The end of the run
// is logged as "run_end" with the number of commands started, whether the game quit, and the status.
class HeadlessRunner {
public:
    HeadlessRunner(engine::App& app, std::vector<ScriptCommand> commands, long long maxFrames);
    int run(std::string& error);

    // Called around every frame the runner advances (measurements, tests).
    void setFrameObserver(std::function<void(bool beforeFrame)> observer) { observer_ = std::move(observer); }

private:
    int play(std::string& error);
    // Advances one frame; false once the frame limit is reached.
    bool frame();

    engine::App& app_;
    std::vector<ScriptCommand> commands_;
    long long maxFrames_;
    float lastX_, lastY_;
    bool down_ = false;
    std::size_t played_ = 0;
    std::function<void(bool)> observer_;
};

} // namespace volt
