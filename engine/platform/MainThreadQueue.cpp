/*
 * Collects tasks under a mutex and runs them in posting order on whichever thread calls drain. Two
 * vectors trade places at each drain, so tasks run without the lock held and may post again.
 */
#include "engine/platform/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(Task{std::move(task), nullptr, nullptr});
}

void MainThreadQueue::post(void (*fn)(const std::shared_ptr<void>&), std::shared_ptr<void> arg) {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(Task{nullptr, fn, std::move(arg)});
}

std::size_t MainThreadQueue::drain() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // running_ must be empty here; the clear at the end of drain leaves it so, with its
        // capacity kept.
        running_.swap(tasks_);
    }
    std::size_t n = running_.size();
    for (auto& t : running_) {
        if (t.call)
            t.call(t.arg);
        else if (t.fn)
            t.fn();
    }
    running_.clear();
    return n;
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.size();
}

void MainThreadQueue::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.clear();
}

} // namespace engine
