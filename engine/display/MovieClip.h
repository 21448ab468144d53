#pragma once

#include "engine/animation/Animatable.h"
#include "engine/display/Image.h"

#include <memory>
#include <vector>

namespace engine {

// An image that plays a list of textures. Each frame has its own duration (1/fps unless set);
// the clip advances when a juggler advances it. Reaching the last frame's end dispatches
// Event::COMPLETE; a looping clip then starts again, a non-looping one stays on its last frame.
class MovieClip : public Image, public Animatable {
public:
    static std::shared_ptr<MovieClip> create(std::vector<std::shared_ptr<Texture>> textures, float fps = 12);

    int numFrames() const { return int(frames_.size()); }
    void addFrame(std::shared_ptr<Texture> texture, double duration = -1);
    void addFrameAt(int index, std::shared_ptr<Texture> texture, double duration = -1);
    void removeFrameAt(int index);
    std::shared_ptr<Texture> frameTexture(int index) const;
    void setFrameTexture(int index, std::shared_ptr<Texture> texture);
    double frameDuration(int index) const;
    void setFrameDuration(int index, double seconds);

    float fps() const { return fps_; }
    // Changes the default frame rate; every frame's duration scales with it.
    void setFps(float fps);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    // Pauses and rewinds to the first frame.
    void stop();
    bool isPlaying() const;
    // True when a non-looping clip has reached the end of its last frame.
    bool isComplete() const;

    int currentFrame() const { return currentFrame_; }
    void setCurrentFrame(int frame);
    double currentTime() const { return currentTime_; }
    double totalTime() const;

    void advanceTime(double seconds) override;

protected:
    MovieClip(std::vector<std::shared_ptr<Texture>> textures, float fps);

private:
    struct Frame {
        std::shared_ptr<Texture> texture;
        double duration;
    };
    double frameStart(int index) const;
    void showFrame();

    std::vector<Frame> frames_;
    float fps_;
    bool loop_ = true;
    bool playing_ = true;
    int currentFrame_ = 0;
    double currentTime_ = 0;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

} // namespace engine
