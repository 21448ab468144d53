#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main loop from any thread (audio callbacks, loaders). The loop drains the
// queue once per frame; tasks posted while a drain runs wait for the next frame, so a task that
// re-posts itself runs once per frame.
class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    void post(std::function<void()> task);
    // Runs the tasks that were queued before the call; returns how many ran.
    std::size_t drain();
    std::size_t pending() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    std::vector<std::function<void()>> running_;
};

} // namespace engine
