// Sprite groups: members placed relative to the group, moved with it, given its scale, alpha
// and visibility; insert, remove with and without splicing, recycling, sorting by y, and dead
// members left out of all of it.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/group/FlxSpriteGroup.h>
#include <flixel/util/FlxSort.h>

#include <gtest/gtest.h>

using flixel::FlxSprite;
using flixel::group::FlxSpriteGroup;
using flixel::math::FlxPoint;

namespace {

std::shared_ptr<FlxSprite> box(double x, double y, int w = 10, int h = 10) {
    auto s = std::make_shared<FlxSprite>(x, y);
    s->makeGraphic(w, h);
    return s;
}

class SpriteGroupTest : public testing_support::GameTest {
protected:
    HeadlessGame game{[] { return std::make_shared<flixel::FlxState>(); }};
};

TEST_F(SpriteGroupTest, MembersArePlacedRelativeAndMoveWithTheGroup) {
    FlxSpriteGroup g(100, 50);
    auto a = g.add(box(5, 7));
    auto b = g.add(box(-20, 0, 30, 40));
    EXPECT_EQ(a->getPosition(), (FlxPoint{105, 57}));
    EXPECT_EQ(b->getPosition(), (FlxPoint{80, 50}));
    EXPECT_EQ(g.width, 35);  // from b's left edge (80) to a's right edge (115)
    EXPECT_EQ(g.height, 40);

    g.setX(130);
    EXPECT_EQ(a->x, 135);
    EXPECT_EQ(b->x, 110);
    g.setPosition(0, 0);
    EXPECT_EQ(a->getPosition(), (FlxPoint{5, 7}));

    // A direct write (as a tween or the group's velocity makes) follows at the next update.
    g.y = 10;
    g.update(1.0 / 60);
    EXPECT_EQ(a->y, 17);
    g.velocity.x = 60;
    g.update(1.0 / 60);
    EXPECT_NEAR(a->x, 6, 1e-9);
}

TEST_F(SpriteGroupTest, ScaleAlphaAndVisibilityAreHandedToMembers) {
    FlxSpriteGroup g;
    auto a = g.add(box(0, 0));
    auto b = g.add(box(0, 0));
    b->scale.set(3, 3);  // a member's own scale lasts until the group's changes
    g.update(0);
    EXPECT_EQ(b->scale, (FlxPoint{3, 3}));

    g.setScale(0.5, 2);
    EXPECT_EQ(a->scale, (FlxPoint{0.5, 2}));
    EXPECT_EQ(b->scale, (FlxPoint{0.5, 2}));

    g.setAlpha(0);
    EXPECT_EQ(a->alpha, 0);
    g.setAlpha(1);
    EXPECT_EQ(a->alpha, 1);
    g.setAlpha(7);  // kept within 0..1
    EXPECT_EQ(g.alpha, 1);

    g.setVisible(false);
    EXPECT_FALSE(a->visible);
    g.setVisible(true);
    EXPECT_TRUE(b->visible);

    // A member added to a faded group takes the group's alpha.
    g.setAlpha(0.5);
    auto c = g.add(box(0, 0));
    EXPECT_EQ(c->alpha, 0.5);
}

TEST_F(SpriteGroupTest, InsertRemoveAndRecycleKeepTheOrder) {
    FlxSpriteGroup g(10, 0);
    auto a = g.add(box(0, 0));
    auto b = g.add(box(0, 0));
    auto c = g.insert(1, box(1, 0));
    EXPECT_EQ(g.members(), (std::vector<std::shared_ptr<FlxSprite>>{a, c, b}));
    EXPECT_EQ(c->x, 11);

    g.remove(c);
    EXPECT_EQ(g.length(), 3);  // an empty slot stays
    EXPECT_EQ(g.members()[1], nullptr);
    g.remove(a, true);
    EXPECT_EQ(g.members(), (std::vector<std::shared_ptr<FlxSprite>>{nullptr, b}));

    // A dead member is revived where it was instead of making a new one.
    b->kill();
    int made = 0;
    auto again = g.recycle([&] {
        ++made;
        return box(0, 0);
    });
    EXPECT_EQ(again, b);
    EXPECT_TRUE(b->alive && b->exists);
    auto fresh = g.recycle([&] {
        ++made;
        return box(0, 0);
    });
    EXPECT_EQ(made, 1);
    EXPECT_EQ(g.members()[0], fresh);  // fills the empty slot
    EXPECT_EQ(fresh->x, 10);
}

TEST_F(SpriteGroupTest, SortByYAndDeadMembersTakeNoPart) {
    FlxSpriteGroup g;
    auto low = g.add(box(0, 300));
    auto high = g.add(box(0, 100));
    auto mid = g.add(box(0, 200));
    g.sort(flixel::util::FlxSort::byY, flixel::util::FlxSort::ASCENDING);
    EXPECT_EQ(g.members(), (std::vector<std::shared_ptr<FlxSprite>>{high, mid, low}));
    g.sortByY(flixel::util::FlxSort::DESCENDING);
    EXPECT_EQ(g.members().front(), low);
    // A plain group sorts the same way.
    flixel::group::FlxTypedGroup<FlxSprite> plain;
    plain.add(low);
    plain.add(high);
    plain.sort(flixel::util::FlxSort::byY, flixel::util::FlxSort::ASCENDING);
    EXPECT_EQ(plain.members.front(), high);

    mid->kill();
    g.setPosition(50, 0);
    g.setAlpha(0.25);
    EXPECT_EQ(mid->x, 0);
    EXPECT_EQ(mid->alpha, 1);
    EXPECT_EQ(low->x, 50);
    EXPECT_EQ(g.height, 210);  // 100 .. 310 without the dead one in the bounds

    mid->velocity.x = 600;
    g.update(0.1);
    EXPECT_EQ(mid->x, 0);  // not updated
    EXPECT_EQ(g.countLiving(), 2);
}

}  // namespace
