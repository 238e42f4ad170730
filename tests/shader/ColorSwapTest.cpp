// The colour-swap and wave-distortion holders and their parameters.

#include "ColorSwap.h"
#include "WiggleEffect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using V = std::vector<float>;

// Checks the two shader holders through the parameter values they write, without drawing anything.
// ColorSwap packs hue, saturation and brightness, in that order, into the three floats of a single
// uTime parameter, so a setter has to leave the other two components alone. WiggleEffect fills in
// just its clock and leaves speed, frequency, amplitude and pattern to its user.
TEST(ColorSwap, StartsNeutral) {
    ColorSwap swap;
    ASSERT_NE(swap.shader, nullptr);
    EXPECT_EQ(swap.shader->uTime().value, (V{0, 0, 0}));
    EXPECT_EQ(swap.shader->awesomeOutline().value, std::vector<bool>{false});
    EXPECT_EQ(swap.hue(), 0.0f);
    EXPECT_EQ(swap.saturation(), 0.0f);
    EXPECT_EQ(swap.brightness(), 0.0f);
    EXPECT_EQ(swap.shader->uTime().type, openfl::display::ShaderParameterType::FLOAT3);
}

// The setters run one after another on the same holder, so each comparison of the whole vector
// also shows that components written earlier survived.
TEST(ColorSwap, EachSetterWritesItsOwnComponent) {
    ColorSwap swap;
    EXPECT_EQ(swap.setHue(0.5f), 0.5f);
    EXPECT_EQ(swap.shader->uTime().value, (V{0.5f, 0, 0}));
    EXPECT_EQ(swap.setSaturation(-1.0f), -1.0f);
    EXPECT_EQ(swap.setBrightness(0.25f), 0.25f);
    EXPECT_EQ(swap.shader->uTime().value, (V{0.5f, -1.0f, 0.25f}));
    // The hue is kept as given (the program wraps it), whole turns and negatives included.
    EXPECT_EQ(swap.setHue(1.25f), 1.25f);
    EXPECT_EQ(swap.hue(), 1.25f);
    EXPECT_EQ(swap.setHue(-0.25f), -0.25f);
    EXPECT_EQ(swap.shader->uTime().value, (V{-0.25f, -1.0f, 0.25f}));
}

// With a shared shader, setting the hue for one sprite would recolour the other.
TEST(ColorSwap, HoldersDoNotShareShaders) {
    ColorSwap a, b;
    a.setHue(0.3f);
    EXPECT_NE(a.shader, b.shader);
    EXPECT_EQ(b.shader->uTime().value, (V{0, 0, 0}));
}

TEST(WiggleEffect, OnlyTheClockIsSet) {
    WiggleEffect effect;
    ASSERT_NE(effect.shader, nullptr);
    // V{0} is a list holding one zero, not an empty list, so the clock has a value while the
    // parameters below have none.
    EXPECT_EQ(effect.shader->uTime().value, V{0});
    EXPECT_TRUE(effect.shader->uSpeed().value.empty());
    EXPECT_TRUE(effect.shader->uFrequency().value.empty());
    EXPECT_TRUE(effect.shader->uWaveAmplitude().value.empty());
    EXPECT_TRUE(effect.shader->effectType().value.empty());
    EXPECT_EQ(effect.shader->effectType().type, openfl::display::ShaderParameterType::INT);
}

}  // namespace
