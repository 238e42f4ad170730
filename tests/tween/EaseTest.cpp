// Every ease: exact ends, the textbook value at the middle, and no jump where a piecewise
// curve changes formula or next to the pinned ends.

#include <flixel/tweens/FlxEase.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using flixel::tweens::FlxEase;

namespace {

// One row per curve. The name goes into the trace, since a failing check inside the shared loops
// would not otherwise say which ease it was.
struct EaseCase {
    const char* name;
    // A plain function pointer, so an ease must be a free or static function with no captured
    // state.
    double (*ease)(double);
    double mid;  // value at 0.5
};

// The middles follow from the formulas. quadIn gives 0.5 squared, 0.25, and quadOut 1 - 0.25 =
// 0.75; expoIn gives 2^-5 = 0.03125. smoothStepIn is the first half of the smoothstep curve scaled
// up: 2 * (3 * 0.25^2 - 2 * 0.25^3) = 0.3125. The back pair lies outside 0..1 because those curves
// overshoot.
const std::vector<EaseCase> EASES = {
    {"linear", FlxEase::linear, 0.5},
    {"quadIn", FlxEase::quadIn, 0.25},
    {"quadOut", FlxEase::quadOut, 0.75},
    {"quadInOut", FlxEase::quadInOut, 0.5},
    {"cubeIn", FlxEase::cubeIn, 0.125},
    {"cubeOut", FlxEase::cubeOut, 0.875},
    {"cubeInOut", FlxEase::cubeInOut, 0.5},
    {"quartIn", FlxEase::quartIn, 0.0625},
    {"quartOut", FlxEase::quartOut, 0.9375},
    {"quartInOut", FlxEase::quartInOut, 0.5},
    {"quintIn", FlxEase::quintIn, 0.03125},
    {"quintOut", FlxEase::quintOut, 0.96875},
    {"quintInOut", FlxEase::quintInOut, 0.5},
    {"smoothStepIn", FlxEase::smoothStepIn, 0.3125},
    {"smoothStepOut", FlxEase::smoothStepOut, 0.6875},
    {"smoothStepInOut", FlxEase::smoothStepInOut, 0.5},
    {"smootherStepIn", FlxEase::smootherStepIn, 0.20703125},
    {"smootherStepOut", FlxEase::smootherStepOut, 0.79296875},
    {"smootherStepInOut", FlxEase::smootherStepInOut, 0.5},
    {"sineIn", FlxEase::sineIn, 1 - std::sqrt(0.5)},
    {"sineOut", FlxEase::sineOut, std::sqrt(0.5)},
    {"sineInOut", FlxEase::sineInOut, 0.5},
    {"bounceIn", FlxEase::bounceIn, 0.234375},
    {"bounceOut", FlxEase::bounceOut, 0.765625},
    {"bounceInOut", FlxEase::bounceInOut, 0.5},
    {"circIn", FlxEase::circIn, 1 - std::sqrt(0.75)},
    {"circOut", FlxEase::circOut, std::sqrt(0.75)},
    {"circInOut", FlxEase::circInOut, 0.5},
    {"expoIn", FlxEase::expoIn, 0.03125},
    {"expoOut", FlxEase::expoOut, 0.96875},
    {"expoInOut", FlxEase::expoInOut, 0.5},
    {"backIn", FlxEase::backIn, -0.0876975},
    {"backOut", FlxEase::backOut, 1.0876975},
    {"backInOut", FlxEase::backInOut, 0.5},
    {"elasticIn", FlxEase::elasticIn, 0},
    {"elasticOut", FlxEase::elasticOut, 1},
    {"elasticInOut", FlxEase::elasticInOut, 0.5},
};

TEST(EaseTest, EndsAreExactAndTheMiddleIsTheStandardValue) {
    for (const auto& c : EASES) {
        SCOPED_TRACE(c.name);
        // The ends are compared without tolerance: the bare expo formula gives 2^-10, about 0.001,
        // at 0, so a curve like that has to pin its ends.
        EXPECT_EQ(c.ease(0), 0.0);
        EXPECT_EQ(c.ease(1), 1.0);
        EXPECT_NEAR(c.ease(0.5), c.mid, 1e-9);
    }
}

// For circInOut at 1e-12 from the middle, each half is about 1e-6 away from 0.5, so the two
// samples differ by about 2e-6 and pass the 1e-5 limit. A wider gap would make the steep but
// continuous curve look broken.
TEST(EaseTest, CurvesAreContinuousAtTheirMiddleAndNextToTheEnds) {
    for (const auto& c : EASES) {
        SCOPED_TRACE(c.name);
        // circInOut meets its halves with a vertical tangent, hence the narrow gap.
        EXPECT_NEAR(c.ease(0.5 - 1e-12), c.ease(0.5 + 1e-12), 1e-5);
        // expo and elastic approach their ends as 2^-10, by design of the curve.
        EXPECT_NEAR(c.ease(1e-9), 0.0, 2e-3);
        // The limit is about twice 2^-10, enough for the small step beside a pinned end but not
        // for a wrong formula.
        EXPECT_NEAR(c.ease(1 - 1e-9), 1.0, 2e-3);
    }
}

TEST(EaseTest, InAndOutMirrorEachOther) {
    // out(t) = 1 - in(1 - t) for every family whose Out is the mirrored In.
    const std::vector<std::pair<double (*)(double), double (*)(double)>> pairs = {
        {FlxEase::quadIn, FlxEase::quadOut},
        {FlxEase::cubeIn, FlxEase::cubeOut},
        {FlxEase::quartIn, FlxEase::quartOut},
        {FlxEase::quintIn, FlxEase::quintOut},
        {FlxEase::sineIn, FlxEase::sineOut},
        {FlxEase::circIn, FlxEase::circOut},
        {FlxEase::expoIn, FlxEase::expoOut},
        {FlxEase::backIn, FlxEase::backOut},
        {FlxEase::elasticIn, FlxEase::elasticOut},
        {FlxEase::bounceIn, FlxEase::bounceOut},
        {FlxEase::smoothStepIn, FlxEase::smoothStepOut},
        {FlxEase::smootherStepIn, FlxEase::smootherStepOut},
    };
    for (size_t i = 0; i < pairs.size(); ++i) {
        // The trace shows the index in the list, counted from 0: a failure under 7 is the back
        // pair.
        SCOPED_TRACE(i);
        // The points lie on both sides of the middle, so each branch of a two-part curve is
        // reached. For quad at 0.3, out is 0.51 and 1 - in(0.7) is 1 - 0.49, the same.
        for (double t : {0.1, 0.3, 0.7, 0.9})
            EXPECT_NEAR(pairs[i].second(t), 1 - pairs[i].first(1 - t), 1e-12);
    }
}

}  // namespace
