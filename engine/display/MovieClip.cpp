/*
 * Plays a list of textures, each with its own duration, as one image. currentTime_ is a position
 * on the timeline made of the frame durations laid end to end, and currentFrame_ is the frame to
 * show; seeking sets both. advanceTime moves the time on, steps through the frames it passes and
 * sends the complete event at the end of the last one, where it either wraps round or stops.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>

namespace engine {

std::shared_ptr<MovieClip> MovieClip::create(std::vector<std::shared_ptr<Texture>> textures, float fps) {
    return std::shared_ptr<MovieClip>(new MovieClip(std::move(textures), fps));
}

// A rate of zero or less falls back to 12, which gives each frame 1/12 second.
MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> textures, float fps)
    : Image(textures.empty() ? nullptr : textures.front()), fps_(fps > 0 ? fps : 12) {
    for (auto& t : textures) frames_.push_back({t, 1.0 / fps_});
}

void MovieClip::addFrame(std::shared_ptr<Texture> texture, double duration) {
    addFrameAt(numFrames(), std::move(texture), duration);
}

void MovieClip::addFrameAt(int index, std::shared_ptr<Texture> texture, double duration) {
    index = std::clamp(index, 0, numFrames());
    if (duration < 0) duration = 1.0 / fps_;
    bool wasEmpty = frames_.empty();
    frames_.insert(frames_.begin() + index, Frame{std::move(texture), duration});
    // The first frame gives the clip its size; frames added later leave the size alone.
    if (wasEmpty) {
        setTexture(frames_[0].texture);
        readjustSize();
    }
}

void MovieClip::removeFrameAt(int index) {
    if (index < 0 || index >= numFrames()) return;
    frames_.erase(frames_.begin() + index);
    if (currentFrame_ >= numFrames()) currentFrame_ = std::max(0, numFrames() - 1);
    currentTime_ = std::min(currentTime_, totalTime());
    showFrame();
}

std::shared_ptr<Texture> MovieClip::frameTexture(int index) const {
    return index >= 0 && index < numFrames() ? frames_[index].texture : nullptr;
}

void MovieClip::setFrameTexture(int index, std::shared_ptr<Texture> texture) {
    if (index < 0 || index >= numFrames()) return;
    frames_[index].texture = std::move(texture);
    if (index == currentFrame_) showFrame();
}

double MovieClip::frameDuration(int index) const {
    return index >= 0 && index < numFrames() ? frames_[index].duration : 0;
}

void MovieClip::setFrameDuration(int index, double seconds) {
    if (index < 0 || index >= numFrames()) return;
    frames_[index].duration = std::max(0.0, seconds);
}

void MovieClip::setFps(float fps) {
    if (fps <= 0) return;
    // Durations and position scale together, so the clip stays at the same point of the same
    // frame: going from 12 to 24 turns 0.5 s into 0.25 s.
    double ratio = fps_ / fps;
    for (auto& f : frames_) f.duration *= ratio;
    currentTime_ *= ratio;
    fps_ = fps;
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

// A clip that has run out without looping is not playing, even though playing_ stays set.
bool MovieClip::isPlaying() const { return playing_ && (loop_ || currentTime_ < totalTime()); }

bool MovieClip::isComplete() const { return !loop_ && !frames_.empty() && currentTime_ >= totalTime(); }

double MovieClip::totalTime() const {
    double t = 0;
    for (auto& f : frames_) t += f.duration;
    return t;
}

double MovieClip::frameStart(int index) const {
    double t = 0;
    for (int i = 0; i < index && i < numFrames(); ++i) t += frames_[i].duration;
    return t;
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    currentFrame_ = std::clamp(frame, 0, numFrames() - 1);
    currentTime_ = frameStart(currentFrame_);
    showFrame();
}

void MovieClip::showFrame() {
    // Swaps the picture without marking a jump, so a moving clip can still be drawn between steps.
    if (!frames_.empty()) showAnimationFrame(frames_[currentFrame_].texture);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || frames_.empty() || seconds <= 0) return;
    const double total = totalTime();
    if (total <= 0) return;

    // A looping clip that ended exactly on its last frame starts over.
    if (loop_ && currentTime_ >= total) {
        currentTime_ = 0;
        currentFrame_ = 0;
    }
    // A finished clip stops here, so the complete event is not sent again.
    if (currentTime_ >= total) return;

    // Keep this clip alive while "complete" listeners run.
    auto self = weak_from_this().lock();
    currentTime_ += seconds;
    double frameEnd = frameStart(currentFrame_) + frames_[currentFrame_].duration;
    // A small tolerance keeps sums of frame steps (1/24 + 1/24 ...) from landing just short of a frame end.
    constexpr double kEpsilon = 1e-9;
    // One long step may pass several frames: with four frames of 0.25 s, 0.6 s from the start
    // moves frameEnd to 0.5, then 0.75, and ends in frame 2.
    while (currentTime_ + kEpsilon >= frameEnd) {
        if (currentFrame_ == numFrames() - 1) {
            if (loop_) {
                // Time beyond the end carries over: 1.1 s in a clip of 1 s resumes at 0.1 s.
                currentTime_ -= total;
                currentFrame_ = 0;
                frameEnd = frames_[0].duration;
                showFrame();
                dispatchEventWith(Event::COMPLETE);
                if (!playing_ || frames_.empty()) return;
                if (frameEnd <= 0) break;
            } else {
                // Set to the exact total, since the tolerance may enter the loop slightly early
                // and isComplete() compares without one.
                currentTime_ = total;
                showFrame();
                dispatchEventWith(Event::COMPLETE);
                return;
            }
        } else {
            currentFrame_++;
            frameEnd += frames_[currentFrame_].duration;
        }
    }
    showFrame();
}

} // namespace engine
