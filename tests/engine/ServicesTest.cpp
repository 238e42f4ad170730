// The smaller engine services: random numbers, the log, groups and camera follow and effects.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <Log.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxObject.h>
#include <flixel/FlxState.h>
#include <flixel/group/FlxGroup.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>

#include <gtest/gtest.h>

#include <set>

using flixel::FlxG;

namespace {

using ServicesTest = testing_support::GameTest;

TEST_F(ServicesTest, RandomRepeatsFromItsSeedAndKeepsToItsRange) {
    // Both generators start from one seed and must be asked for the same things in the same order.
    // An extra draw from one inside the loop would put the two sequences out of step.
    flixel::math::FlxRandom a(1234), b(1234);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int v = a.int_(1, 6, {3});
        EXPECT_EQ(v, b.int_(1, 6, {3}));
        seen.insert(v);
        const double f = a.float_(-2, 2);
        EXPECT_EQ(f, b.float_(-2, 2));
        EXPECT_GE(f, -2);
        EXPECT_LE(f, 2);
    }
    // In 500 draws each allowed number must have turned up and the excluded 3 never.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 4, 5, 6}));
    EXPECT_FALSE(a.bool_(0));
    EXPECT_TRUE(a.bool_(100));
    EXPECT_EQ(a.int_(5, 5), 5);
    EXPECT_EQ(a.int_(1, 2, {1, 2}), 1);  // nothing left to pick: the range's start
}

TEST_F(ServicesTest, LogLinesNameTheCaller) {
    haxe::Log::Capture capture;
    FlxG::log.warn("missing frames");
    ASSERT_EQ(capture.lines().size(), 1u);
    // The path is that of the file that calls warn, so this text has to change if the file is
    // moved.
    EXPECT_NE(capture.lines()[0].find("tests/engine/ServicesTest.cpp:"), std::string::npos);
    EXPECT_NE(capture.lines()[0].find("missing frames"), std::string::npos);
}

// Counts the calls and does not pass them to the base class, so the numbers show just what the
// group hands on.
class Counted : public flixel::FlxBasic {
public:
    int updates = 0, draws = 0;
    void update(double) override { ++updates; }
    void draw() override { ++draws; }
};

TEST_F(ServicesTest, GroupsKeepSlotsAndSkipDeadMembers) {
    flixel::group::FlxTypedGroup<Counted> group;
    auto a = group.add(std::make_shared<Counted>());
    auto b = group.add(std::make_shared<Counted>());
    auto c = group.add(std::make_shared<Counted>());
    // Without a second argument, removal leaves an empty slot: the length stays 3 and later
    // members keep their index. With true, as below, the slot goes too and the length drops.
    group.remove(b);
    EXPECT_EQ(group.length(), 3);
    auto d = group.add(std::make_shared<Counted>());
    EXPECT_EQ(group.indexOf(d), 1);  // the empty slot is filled first
    group.remove(d, true);
    EXPECT_EQ(group.length(), 2);
    // Inserting moves the others along, so the order is now b, a, c.
    group.insert(0, b);
    EXPECT_EQ(group.indexOf(b), 0);
    EXPECT_EQ(group.add(b), b);  // not twice
    EXPECT_EQ(group.length(), 3);

    // Each member has a different switch turned off: the killed one gets neither call, the
    // inactive one is only drawn and the invisible one only updated.
    a->kill();
    c->active = false;
    b->visible = false;
    group.update(0.1);
    group.draw();
    EXPECT_EQ(a->updates + a->draws, 0);
    EXPECT_EQ(b->updates, 1);
    EXPECT_EQ(b->draws, 0);
    EXPECT_EQ(c->updates, 0);
    EXPECT_EQ(c->draws, 1);
    // A dead member is taken back and revived before the factory is asked for a new one.
    EXPECT_EQ(group.recycle([] { return std::make_shared<Counted>(); }), a);
    EXPECT_TRUE(a->alive && a->exists);
}

TEST_F(ServicesTest, LockOnFollowCentresTheTargetAndEffectsRunTheirCourse) {
    HeadlessGame g([] { return std::make_shared<flixel::FlxState>(); });
    auto point = std::make_shared<flixel::FlxObject>(1000, 500, 1, 1);
    FlxG::camera->follow(point, flixel::FlxCameraFollowStyle::LOCKON, 1);
    g.frames(1);
    // The scroll is 1000 - 639.5 = 360.5, and half a view further, at 1000.5, lies the middle of
    // the one-pixel target.
    EXPECT_DOUBLE_EQ(FlxG::camera->scroll.x, 1000 - (1280 - 1) / 2.0);
    EXPECT_DOUBLE_EQ(FlxG::camera->scroll.y, 500 - ((720 - 1) / 2.0 - 0.25));

    // A slower lerp closes part of the distance each step.
    FlxG::camera->followLerp = 0.5;
    // At a lerp of 0.5, one frame covers 0.5 * 100 = 50 of the new distance.
    point->x += 100;
    const double before = FlxG::camera->scroll.x;
    g.frames(1);
    EXPECT_NEAR(FlxG::camera->scroll.x - before, 50, 1e-9);

    int faded = 0;
    FlxG::camera->fade(0xFF000000, 0.5, false, [&] { ++faded; });
    // Fifteen frames bring the half-second fade to its middle, at about 1/60 second a frame. The
    // 30 that follow run past its end, yet the callback may fire only once.
    g.frames(15);
    EXPECT_NEAR(FlxG::camera->fadeAlpha(), 0.5, 0.02);
    g.frames(30);
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(FlxG::camera->fadeAlpha(), 1);  // a fade out stays until stopFX
    FlxG::camera->stopFX();
    EXPECT_EQ(FlxG::camera->fadeAlpha(), 0);

    int flashed = 0;
    FlxG::camera->flash(0xFFFFFFFF, 0.25, [&] { ++flashed; });
    FlxG::camera->shake(0.05, 0.25);
    // Five frames leave the flash running and 20 more take it past its quarter second. The shake
    // must end at exactly zero, or the picture would stay displaced.
    g.frames(5);
    EXPECT_GT(FlxG::camera->flashAlpha(), 0);
    g.frames(20);
    EXPECT_EQ(flashed, 1);
    EXPECT_EQ(FlxG::camera->shakeOffset(), (flixel::math::FlxPoint{0, 0}));
}

}  // namespace
