// The train stage's glow and sparks over small fixture images: the glow's sinking and its bop,
// the sparks' random set-up and their fade.

#include "support/CharacterFixture.h"

#include "ClientPrefs.h"
#include "HarborGlowGradient.h"
#include "HarborGlowParticle.h"

#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Drives a gradient and a particle by hand with chosen time steps and checks their public fields
// after each one. The fixture registers two small images and seeds the shared random generator, so
// a run draws the same particle values each time. The gradient tests follow one cycle: full
// height, sinking, parked at y -5000, then restored by a bop. The particle tests first sample the
// random ranges, then overwrite the drawn values so that the fade can be worked out exactly.
// Preferences are static, so they are set before the object is built and put back afterwards.
class HarborGlowTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        addImage("images/harbor/gradient.png", 8, 16);
        addImage("images/harbor/particle.png", 4, 4);
        flixel::FlxG::random.setInitialSeed(12345);
    }
    void TearDown() override {
        ClientPrefs::flashing = true;
        CharacterFixture::TearDown();
    }
};

TEST_F(HarborGlowTest, GradientStartsAtFullSize) {
    ClientPrefs::globalAntialiasing = false;
    HarborGlowGradient glow(-100, 250);
    EXPECT_NEAR(glow.width, 2000, 1e-6);
    EXPECT_NEAR(glow.height, 400, 1e-6);
    EXPECT_DOUBLE_EQ(glow.x, -100);
    EXPECT_DOUBLE_EQ(glow.originalY, 250);
    EXPECT_EQ(glow.scrollFactor, flixel::math::FlxPoint(0, 0.75));
    EXPECT_FALSE(glow.antialiasing);
    ClientPrefs::globalAntialiasing = true;
}

TEST_F(HarborGlowTest, GradientSinksWithItsBottomFixedThenParks) {
    HarborGlowGradient glow(0, 100);
    glow.intendedAlpha = 0.7;
    const double bottom = 100 + 400;
    int frames = 0;
    double lastHeight = glow.height;
    // The cap of 100 ends the loop if the glow never parks, and the frame count below then fails
    // instead of the test hanging.
    while (glow.y != -5000 && frames < 100) {
        glow.update(1.0 / 60);
        ++frames;
        // The parking frame drops height and alpha by other rules, so the per-frame checks must
        // not see it.
        if (glow.y == -5000)
            break;
        // 16.67 pixels a frame, rounded half up to whole pixels.
        EXPECT_NEAR(lastHeight - glow.height, 17, 1e-6) << "frame " << frames;
        EXPECT_NEAR(glow.y + glow.height, bottom, 1e-6) << "frame " << frames;
        EXPECT_DOUBLE_EQ(glow.alpha, 0.7);
        lastHeight = glow.height;
    }
    // 400 - 23 x 17 = 9 pixels are left; the 24th frame would take them below zero.
    EXPECT_EQ(frames, 24);
    EXPECT_DOUBLE_EQ(glow.alpha, 0);
    glow.update(1.0 / 60);
    EXPECT_DOUBLE_EQ(glow.y, -5000);
    EXPECT_DOUBLE_EQ(glow.alpha, 0);

    // A bop brings back all three: full height, the starting y of 100 and the intended alpha of
    // 0.7.
    glow.bop();
    EXPECT_NEAR(glow.height, 400, 1e-6);
    EXPECT_DOUBLE_EQ(glow.y, 100);
    EXPECT_DOUBLE_EQ(glow.alpha, 0.7);
}

TEST_F(HarborGlowTest, GradientRoundsHalfUp) {
    HarborGlowGradient glow(0, 0);
    glow.update(0.0995);  // 400 - 99.5 = 300.5 -> 301
    EXPECT_NEAR(glow.height, 301, 1e-6);
    // The bottom stays at 400, so y is 400 - 301 = 99.
    EXPECT_NEAR(glow.y, 99, 1e-6);
}

TEST_F(HarborGlowTest, ParticleSetUpStaysInItsRanges) {
    for (bool flashing : {true, false}) {
        ClientPrefs::flashing = flashing;
        for (int i = 0; i < 40; ++i) {
            HarborGlowParticle p(10, 20, 0xFF8040);
            SCOPED_TRACE(testing::Message() << "flashing " << flashing << " #" << i);
            EXPECT_EQ(p.color, 0xFF8040u);
            EXPECT_DOUBLE_EQ(p.x, 10);
            EXPECT_GE(p.lifeTime, 0.6);
            EXPECT_LE(p.lifeTime, 0.9);
            EXPECT_GE(p.decay, flashing ? 0.8 : 0.4);
            // With flashing off, both the decay range and the starting alpha are halved.
            EXPECT_LE(p.decay, flashing ? 1.0 : 0.5);
            EXPECT_DOUBLE_EQ(p.alpha, flashing ? 1 : 0.5);
            EXPECT_GE(p.originalScale, 0.75);
            EXPECT_LE(p.originalScale, 1);
            EXPECT_EQ(p.scale, flixel::math::FlxPoint(p.originalScale, p.originalScale));
            EXPECT_GE(p.scrollFactor.x, 0.3);
            EXPECT_LE(p.scrollFactor.x, 0.75);
            EXPECT_GE(p.scrollFactor.y, 0.65);
            EXPECT_LE(p.scrollFactor.y, 0.75);
            EXPECT_GE(p.velocity.x, -40);
            EXPECT_LE(p.velocity.x, 40);
            EXPECT_GE(p.velocity.y, -250);
            EXPECT_LE(p.velocity.y, -175);
            EXPECT_GE(p.acceleration.x, -10);
            EXPECT_LE(p.acceleration.x, 10);
            EXPECT_DOUBLE_EQ(p.acceleration.y, 25);
        }
    }
}

TEST_F(HarborGlowTest, ParticleRisesThenFadesAndShrinksWithItsAlpha) {
    HarborGlowParticle p(0, 300, 0xFFFFFF);
    p.lifeTime = 0.5;
    p.decay = 1;
    p.originalScale = 0.8;
    p.velocity.set(0, -200);
    p.acceleration.set(0, 25);
    p.update(0.25);
    EXPECT_DOUBLE_EQ(p.alpha, 1);  // still living
    EXPECT_LT(p.y, 300);
    // This step uses up the last 0.25 of life but does not fade yet: alpha is 1 - 1 x 0.5 = 0.5
    // after the next one.
    p.update(0.25);
    EXPECT_DOUBLE_EQ(p.lifeTime, 0.25 - 0.25);
    p.update(0.5);  // life over: fades by decay x elapsed
    EXPECT_DOUBLE_EQ(p.lifeTime, 0);
    EXPECT_NEAR(p.alpha, 0.5, 1e-9);
    EXPECT_NEAR(p.scale.x, 0.4, 1e-9);  // half the original scale at half alpha
    EXPECT_NEAR(p.scale.y, 0.4, 1e-9);
    p.update(2);
    EXPECT_DOUBLE_EQ(p.alpha, 0);  // never below zero, and it stays
    // At alpha zero the scale is no longer recomputed, so it keeps the 0.4 of the previous step
    // rather than shrinking to 0.
    EXPECT_NEAR(p.scale.x, 0.4, 1e-9);
    EXPECT_TRUE(p.exists);
}

TEST_F(HarborGlowTest, SoftParticleFadesAtHalfSpeed) {
    ClientPrefs::flashing = false;
    HarborGlowParticle p(0, 0, 0xFFFFFF);
    const double decay = p.decay;
    // With no life left, the very first update fades.
    p.lifeTime = 0;
    p.update(0.2);
    EXPECT_NEAR(p.alpha, 0.5 - decay * 0.2, 1e-9);
    // The bounds hold whatever decay was drawn: 0.08 to 0.1 lost in 0.2 s, with a little slack for
    // rounding.
    EXPECT_GE(0.5 - p.alpha, 0.4 * 0.2 - 1e-9);
    EXPECT_LE(0.5 - p.alpha, 0.5 * 0.2 + 1e-9);
}

}  // namespace
