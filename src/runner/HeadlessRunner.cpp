#include "runner/HeadlessRunner.h"

#include "engine/audio/AudioDevice.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/platform/App.h"
#include "util/EventLog.h"

namespace volt {

using engine::TouchPhase;

HeadlessRunner::HeadlessRunner(engine::App& app, std::vector<ScriptCommand> commands, long long maxFrames)
    : app_(app), commands_(std::move(commands)), maxFrames_(maxFrames) {
    lastX_ = app.stage().stageWidth() / 2;
    lastY_ = app.stage().stageHeight() / 2;
}

bool HeadlessRunner::frame() {
    if ((long long)app_.frameCount() >= maxFrames_) return false;
    if (observer_) observer_(true);
    app_.step();
    // With a sound device open (a run that records what it plays, say), the mixer mixes at least
    // this frame's time of output before the next frame, however busy the machine is.
    engine::AudioDevice::instance().stepMixer(app_.frameTime() * 1000.0);
    if (observer_) observer_(false);
    return true;
}

int HeadlessRunner::run(std::string& error) {
    const int status = play(error);
    // How far the script got: tools that feed random input count what was played.
    EventLog::log("run_end", {{"commands", played_}, {"quit", app_.quitRequested()}, {"status", status}});
    return status;
}

int HeadlessRunner::play(std::string& error) {
    if (commands_.empty()) {
        // Without a script the game runs on its own until the frame limit or a quit.
        while (!app_.quitRequested() && frame()) {
        }
        return 0;
    }
    for (const ScriptCommand& c : commands_) {
        if (app_.quitRequested()) return 0;
        // Counted before it is carried out, so a command that fails or meets the frame limit is
        // included.
        ++played_;
        // A touch without a position is at the screen centre.
        lastX_ = c.hasPoint ? c.x : app_.stage().stageWidth() / 2;
        lastY_ = c.hasPoint ? c.y : app_.stage().stageHeight() / 2;
        switch (c.op) {
        case ScriptCommand::Op::Frames:
            for (long long i = 0; i < c.count; ++i)
                if (!frame()) return 0;
            break;
        case ScriptCommand::Op::Wait: {
            // Counts from now: with 3 such events already logged and a count of 2, the target is
            // 5, so earlier events do not satisfy the wait.
            const std::uint64_t target = EventLog::count(c.text) + std::uint64_t(c.count);
            while (EventLog::count(c.text) < target) {
                // A quit or the frame limit before the target is a failure here, while in frames
                // and tap the limit ends the run with status 0.
                if (app_.quitRequested() || !frame()) {
                    error = "script line " + std::to_string(c.line) + ": wait " + c.text + " did not happen within " +
                            std::to_string(maxFrames_) + " frames";
                    return 2;
                }
            }
            break;
        }
        case ScriptCommand::Op::Down:
            app_.injectTouch(TouchPhase::Began, lastX_, lastY_);
            down_ = true;
            break;
        case ScriptCommand::Op::Move:
            app_.injectTouch(TouchPhase::Moved, lastX_, lastY_);
            break;
        case ScriptCommand::Op::Up:
            app_.injectTouch(TouchPhase::Ended, lastX_, lastY_);
            down_ = false;
            break;
        case ScriptCommand::Op::Tap:
            app_.injectTouch(TouchPhase::Began, lastX_, lastY_);
            // One frame passes between press and release, so that the game runs with the finger
            // down; at the frame limit the release is not sent.
            if (!frame()) return 0;
            app_.injectTouch(TouchPhase::Ended, lastX_, lastY_);
            break;
        case ScriptCommand::Op::Back:
            app_.injectKey(engine::KeyCode::BACK);
            break;
        case ScriptCommand::Op::Key:
            app_.injectKey(int(c.count), true);
            app_.injectKey(int(c.count), false);
            break;
        case ScriptCommand::Op::KeyDown:
            app_.injectKey(int(c.count), true);
            break;
        case ScriptCommand::Op::KeyUp:
            app_.injectKey(int(c.count), false);
            break;
        case ScriptCommand::Op::Screenshot: {
            std::string err;
            if (!app_.screenshot(c.text, &err)) {
                error = "script line " + std::to_string(c.line) + ": " + err;
                return 2;
            }
            break;
        }
        case ScriptCommand::Op::Quit:
            return 0;
        }
    }
    return 0;
}

} // namespace volt
