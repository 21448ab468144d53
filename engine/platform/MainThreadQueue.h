#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main loop from any thread (audio callbacks, loaders). The loop drains the
// queue once per frame; tasks posted while a drain runs wait for the next frame, so a task that
// re-posts itself runs once per frame.
class MainThreadQueue {
public:
    MainThreadQueue() {
        // Room for a busy frame's tasks, so posting does not allocate.
        tasks_.reserve(256);
        running_.reserve(256);
    }
    static MainThreadQueue& instance();

    void post(std::function<void()> task);
    // A task that calls `fn` with an object it keeps alive until then. Unlike a std::function
    // holding a shared pointer, posting one allocates nothing.
    void post(void (*fn)(const std::shared_ptr<void>& arg), std::shared_ptr<void> arg);
    // Runs the tasks that were queued before the call; returns how many ran.
    std::size_t drain();
    std::size_t pending() const;
    void clear();

private:
    struct Task {
        std::function<void()> fn;
        void (*call)(const std::shared_ptr<void>&) = nullptr;
        std::shared_ptr<void> arg;
    };
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
    std::vector<Task> running_;
};

} // namespace engine
