/*
 * Computes the easing curves that shape tween progress and keeps the table that maps names to
 * them. The cubic, back, elastic and bounce families each have an in and an out curve, and the
 * in-out and out-in variants join those two at the midpoint. Lookup, registration and listing
 * share one registry, which starts with the built-in curves and then takes custom ones.
 */
#include "engine/animation/Transitions.h"

#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace engine {

namespace {

constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

using Curve = double (*)(double);

// First half runs `first` at double speed over 0..0.5, second half runs `second` over 0.5..1.
double combine(Curve first, Curve second, double p)
{
    // At exactly 0.5 the second curve takes over at its own 0. For easeInOut, p = 0.25 gives 0.5 *
    // 0.125 = 0.0625, and p = 0.75 gives 0.5 * 0.875 + 0.5 = 0.9375.
    if (p < 0.5)
        return 0.5 * first(p * 2.0);
    return 0.5 * second(p * 2.0 - 1.0) + 0.5;
}

struct Registry {
    // The transparent comparator lets find() look up a string_view without building a std::string.
    std::map<std::string, Transition, std::less<>> curves;
    // Names that registerTransition refuses, kept apart because custom curves share the map above.
    std::set<std::string, std::less<>> builtIn;

    Registry()
    {
        const std::pair<const char*, Curve> table[] = {
            {"linear", &Transitions::linear},
            {"easeIn", &Transitions::easeIn},
            {"easeOut", &Transitions::easeOut},
            {"easeInOut", &Transitions::easeInOut},
            {"easeOutIn", &Transitions::easeOutIn},
            {"easeInBack", &Transitions::easeInBack},
            {"easeOutBack", &Transitions::easeOutBack},
            {"easeInOutBack", &Transitions::easeInOutBack},
            {"easeOutInBack", &Transitions::easeOutInBack},
            {"easeInElastic", &Transitions::easeInElastic},
            {"easeOutElastic", &Transitions::easeOutElastic},
            {"easeInOutElastic", &Transitions::easeInOutElastic},
            {"easeOutInElastic", &Transitions::easeOutInElastic},
            {"easeInBounce", &Transitions::easeInBounce},
            {"easeOutBounce", &Transitions::easeOutBounce},
            {"easeInOutBounce", &Transitions::easeInOutBounce},
            {"easeOutInBounce", &Transitions::easeOutInBounce},
        };
        for (const auto& [name, curve] : table) {
            curves.emplace(name, curve);
            builtIn.emplace(name);
        }
    }
};

// Everything runs on the main thread, so a plain function-local registry is enough.
Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

double Transitions::linear(double p) { return p; }

double Transitions::easeIn(double p) { return p * p * p; }

double Transitions::easeOut(double p)
{
    // q runs from -1 to 0, which turns the cubic around: p = 0.5 gives -0.125 + 1 = 0.875.
    const double q = p - 1.0;
    return q * q * q + 1.0;
}

double Transitions::easeInOut(double p) { return combine(easeIn, easeOut, p); }
double Transitions::easeOutIn(double p) { return combine(easeOut, easeIn, p); }

// The back curves are pinned at both ends: the formulas miss 0 and 1 by a rounding error there.
double Transitions::easeInBack(double p)
{
    if (p == 0.0 || p == 1.0)
        return p;
    const double s = kBackOvershoot;
    // Negative while p is below s / (s + 1), about 0.63, so the value first backs away from its
    // target: p = 0.5 gives about -0.088.
    return p * p * ((s + 1.0) * p - s);
}

double Transitions::easeOutBack(double p)
{
    if (p == 0.0 || p == 1.0)
        return p;
    const double s = kBackOvershoot;
    const double q = p - 1.0;
    return q * q * ((s + 1.0) * q + s) + 1.0;
}

double Transitions::easeInOutBack(double p) { return combine(easeInBack, easeOutBack, p); }
double Transitions::easeOutInBack(double p) { return combine(easeOutBack, easeInBack, p); }

double Transitions::easeInElastic(double p)
{
    // The decaying factor is still 2^-10 at p = 0, so without this the curve would start near
    // -0.0005 instead of 0.
    if (p == 0.0 || p == 1.0)
        return p;
    const double q = p - 1.0;
    // A quarter period of phase shift puts the sine at its extreme where q is 0, so the swing ends
    // at full size, on 1.
    const double s = kElasticPeriod / 4.0;
    return -std::pow(2.0, 10.0 * q) * std::sin((q - s) * (2.0 * std::numbers::pi) / kElasticPeriod);
}

double Transitions::easeOutElastic(double p)
{
    if (p == 0.0 || p == 1.0)
        return p;
    const double s = kElasticPeriod / 4.0;
    return std::pow(2.0, -10.0 * p) * std::sin((p - s) * (2.0 * std::numbers::pi) / kElasticPeriod) + 1.0;
}

double Transitions::easeInOutElastic(double p) { return combine(easeInElastic, easeOutElastic, p); }
double Transitions::easeOutInElastic(double p) { return combine(easeOutElastic, easeInElastic, p); }

double Transitions::easeInBounce(double p) { return 1.0 - easeOutBounce(1.0 - p); }

double Transitions::easeOutBounce(double p)
{
    constexpr double s = 7.5625;
    constexpr double d = 2.75;
    // Four parabolas of equal steepness meet at height 1. Each later one is shifted to its own low
    // point, and these rise from 0.75 to 0.9375 to 0.984375 as the bounces shrink.
    if (p < 1.0 / d)
        return s * p * p;
    if (p < 2.0 / d) {
        p -= 1.5 / d;
        return s * p * p + 0.75;
    }
    if (p < 2.5 / d) {
        p -= 2.25 / d;
        return s * p * p + 0.9375;
    }
    p -= 2.625 / d;
    return s * p * p + 0.984375;
}

double Transitions::easeInOutBounce(double p) { return combine(easeInBounce, easeOutBounce, p); }
double Transitions::easeOutInBounce(double p) { return combine(easeOutBounce, easeInBounce, p); }

std::optional<Transition> Transitions::find(std::string_view name)
{
    auto& curves = registry().curves;
    if (auto it = curves.find(name); it != curves.end())
        return it->second;
    // A hit returns a copy, so a caller's curve is unaffected when the name is registered again
    // later.
    return std::nullopt;
}

bool Transitions::registerTransition(std::string name, Transition curve)
{
    if (name.empty() || !curve)
        return false;
    Registry& r = registry();
    // Checked before anything is moved or stored, so a refused call leaves the registry unchanged.
    if (r.builtIn.contains(name))
        return false;
    r.curves.insert_or_assign(std::move(name), std::move(curve));
    return true;
}

std::vector<std::string> Transitions::names()
{
    std::vector<std::string> out;
    // The map orders keys by character code, so a custom name starting with a capital comes before
    // "easeIn".
    for (const auto& entry : registry().curves)
        out.push_back(entry.first);
    return out;
}

} // namespace engine
