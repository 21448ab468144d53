#pragma once

#include "engine/events/Event.h"

#include <memory>

namespace volt {

// "complete" sent by the vehicle, the jack and the horse on themselves when an animation that the
// round controller waits for has ended. `data` is an optional payload for the listener.
class AnimationCompleteEvent : public engine::Event {
public:
    static constexpr std::string_view COMPLETE = engine::Event::COMPLETE;

    explicit AnimationCompleteEvent(std::shared_ptr<void> data = nullptr)
        : engine::Event(COMPLETE, false), data_(std::move(data)) {}

    const std::shared_ptr<void>& data() const { return data_; }

private:
    std::shared_ptr<void> data_;
};

} // namespace volt
