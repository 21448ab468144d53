/*
 * Checks the easing curves that Transitions finds by name against a table of known values, and the
 * rules for adding curves to the same registry. One test looks up the curve of each table row and
 * samples it at five points. The other registers a curve, finds it, replaces it and then tries
 * registrations that must be refused. The registry is reached through static calls, so a curve
 * registered by one test can still be there for a later one in the same process.
 */
#include "engine/animation/Transitions.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::Transitions;

namespace {

// Values at 0.25, 0.5 and 0.75, worked out separately from the curve definitions
// (e.g. easeInElastic(0.5) = -2^-5 * sin(-0.575 * 2pi / 0.3) = -1/32 * sin(pi/6)).
struct CurveCase {
    const char* name;
    double q1, half, q3;
};

const CurveCase kCurves[] = {
    {"linear", 0.25, 0.5, 0.75},
    {"easeIn", 0.015625, 0.125, 0.421875},
    {"easeOut", 0.578125, 0.875, 0.984375},
    {"easeInOut", 0.0625, 0.5, 0.9375},
    {"easeOutIn", 0.4375, 0.5, 0.5625},
    {"easeInBack", -0.0641365625, -0.0876975, 0.1825903125},
    {"easeOutBack", 0.8174096875, 1.0876975, 1.0641365625},
    {"easeInOutBack", -0.04384875, 0.5, 1.04384875},
    {"easeOutInBack", 0.54384875, 0.5, 0.45615125},
    {"easeInElastic", -0.00552427172802, -0.015625, 0.0883883476483},
    {"easeOutElastic", 0.911611652352, 1.015625, 1.00552427173},
    {"easeInOutElastic", -0.0078125, 0.5, 1.0078125},
    {"easeOutInElastic", 0.5078125, 0.5, 0.4921875},
    {"easeInBounce", 0.02734375, 0.234375, 0.52734375},
    {"easeOutBounce", 0.47265625, 0.765625, 0.97265625},
    {"easeInOutBounce", 0.1171875, 0.5, 0.8828125},
    {"easeOutInBounce", 0.3828125, 0.5, 0.6171875},
};

} // namespace

TEST(Transitions, EveryCurveMatchesItsTableAndIsExactAtBothEnds)
{
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.name);
        auto curve = Transitions::find(c.name);
        ASSERT_TRUE(curve.has_value());
        // The two ends are compared exactly, while the inner points get a tolerance of 1e-10
        // because some table values are rounded decimals.
        EXPECT_EQ((*curve)(0.0), 0.0);
        EXPECT_NEAR((*curve)(0.25), c.q1, 1e-10);
        EXPECT_NEAR((*curve)(0.5), c.half, 1e-10);
        EXPECT_NEAR((*curve)(0.75), c.q3, 1e-10);
        EXPECT_EQ((*curve)(1.0), 1.0);
    }
    // At least this many, not exactly, because names() also lists custom curves such as testSquare
    // once the other test has run.
    EXPECT_GE(Transitions::names().size(), std::size(kCurves));
}

TEST(Transitions, UnknownNamesAreReportedAndCustomCurvesCanBeRegistered)
{
    EXPECT_FALSE(Transitions::find("easeSideways").has_value());
    EXPECT_FALSE(Transitions::find("").has_value());
    // Lookup is case sensitive: easeIn exists, EASEIN does not.
    EXPECT_FALSE(Transitions::find("EASEIN").has_value());

    EXPECT_TRUE(Transitions::registerTransition("testSquare", [](double p) { return p * p; }));
    auto square = Transitions::find("testSquare");
    ASSERT_TRUE(square.has_value());
    EXPECT_DOUBLE_EQ((*square)(0.5), 0.25);
    auto names = Transitions::names();
    EXPECT_NE(std::find(names.begin(), names.end(), "testSquare"), names.end());

    // A custom curve can be replaced; built-in curves and empty entries cannot be registered.
    EXPECT_TRUE(Transitions::registerTransition("testSquare", [](double p) { return p; }));
    EXPECT_DOUBLE_EQ((*Transitions::find("testSquare"))(0.5), 0.5);
    EXPECT_FALSE(Transitions::registerTransition("easeIn", [](double p) { return p; }));
    // The refused curve left the built-in one in place: 0.5 cubed is 0.125, where the identity
    // would give 0.5.
    EXPECT_DOUBLE_EQ((*Transitions::find("easeIn"))(0.5), 0.125);
    EXPECT_FALSE(Transitions::registerTransition("", [](double p) { return p; }));
    EXPECT_FALSE(Transitions::registerTransition("testEmpty", nullptr));
    EXPECT_FALSE(Transitions::find("testEmpty").has_value());
}
