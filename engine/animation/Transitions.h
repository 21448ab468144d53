#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An easing curve: maps the linear progress of a tween (0..1) to the eased progress.
// Every built-in curve gives exactly 0 at 0 and exactly 1 at 1; between them the back and
// elastic curves overshoot.
using Transition = std::function<double(double)>;

// The easing curves, callable directly or found by name ("linear", "easeIn", "easeOutBounce", ...).
class Transitions {
public:
    static double linear(double p);

    // Cubic.
    static double easeIn(double p);
    static double easeOut(double p);
    static double easeInOut(double p);
    static double easeOutIn(double p);

    // Overshooting, s = 1.70158.
    static double easeInBack(double p);
    static double easeOutBack(double p);
    static double easeInOutBack(double p);
    static double easeOutInBack(double p);

    // Period 0.3, amplitude 1.
    static double easeInElastic(double p);
    static double easeOutElastic(double p);
    static double easeInOutElastic(double p);
    static double easeOutInElastic(double p);

    static double easeInBounce(double p);
    static double easeOutBounce(double p);
    static double easeInOutBounce(double p);
    static double easeOutInBounce(double p);

    // The curve registered under this name, or nothing when no curve has that name.
    static std::optional<Transition> find(std::string_view name);

    // Registers a custom curve. Fails (returns false) for an empty name, an empty function or the
    // name of a built-in curve; a custom curve registered again under its name is replaced.
    static bool registerTransition(std::string name, Transition curve);

    // Every registered name, in alphabetical order.
    static std::vector<std::string> names();
};

} // namespace engine
