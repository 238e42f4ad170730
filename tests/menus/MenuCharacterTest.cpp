// The story menu's figures read from their character files: the animations a file gives, the
// mirror, scale and offset, the default figure for an unknown name, and hiding.

#include "MenuCharacter.h"

#include "support/FakeAssets.h"
#include "support/GameTest.h"

#include <flixel/animation/FlxAnimationController.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::FakeAssets;
using testing_support::numbered;

class MenuCharacterTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        std::vector<std::string> frames = numbered("Figure idle", 4);
        for (const std::string& f : numbered("Figure yay", 3))
            frames.push_back(f);
        files_.addSparrow("default", "menucharacters/sheet", frames, 100, 80);
        file("hero", R"({"image": "sheet", "idle_anim": "Figure idle", "confirm_anim": "Figure yay",
                         "scale": 1, "position": [0, 0], "flipX": false})");
    }

    void file(const std::string& name, const std::string& json) {
        files_.add("default", "images/menucharacters/" + name + ".json", json);
    }

    FakeAssets files_;
};

TEST_F(MenuCharacterTest, TheFileGivesTheAnimationsMirrorScaleAndOffset) {
    struct Case {
        const char* json;
        bool confirm;
        bool flipped;
        double scale;
        double offsetX, offsetY;
    };
    const Case cases[] = {
        {R"({"image": "sheet", "idle_anim": "Figure idle", "confirm_anim": "Figure yay",
             "scale": 1, "position": [100, -20], "flipX": true})",
         true, true, 1, 100, -20},
        // A confirm equal to the idle, or matching no frame, gives no confirm animation.
        {R"({"image": "sheet", "idle_anim": "Figure idle", "confirm_anim": "Figure idle",
             "scale": 0.5, "position": [7, 8]})",
         false, false, 0.5, 7, 8},
        {R"({"image": "sheet", "idle_anim": "Figure idle", "confirm_anim": "nothing",
             "scale": 2, "position": [1]})",
         false, false, 2, 1, 0},
        // No scale keeps the figure's own size.
        {R"({"image": "sheet", "idle_anim": "Figure idle", "position": [0, 0]})", false, false, 1,
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        file("fig", c.json);
        // A mirrored figure before must not leave its mirror behind.
        MenuCharacter figure(50, "");
        figure.flipX = true;
        figure.changeCharacter("fig");
        EXPECT_TRUE(figure.visible);
        EXPECT_EQ(figure.character, "fig");
        EXPECT_EQ(figure.hasConfirmAnimation, c.confirm);
        EXPECT_EQ(figure.animation.exists("confirm"), c.confirm);
        ASSERT_TRUE(figure.animation.curAnim);
        EXPECT_EQ(figure.animation.curAnim->name, "idle");
        EXPECT_EQ(figure.animation.curAnim->frames.size(), 4u);
        EXPECT_EQ(figure.flipX, c.flipped);
        EXPECT_DOUBLE_EQ(figure.scale.x, c.scale);
        EXPECT_DOUBLE_EQ(figure.width, 100 * c.scale);
        // The offset is the file's, after any hitbox refresh.
        EXPECT_DOUBLE_EQ(figure.offset.x, c.offsetX);
        EXPECT_DOUBLE_EQ(figure.offset.y, c.offsetY);
    }
}

TEST_F(MenuCharacterTest, AnUnknownNameShowsTheDefaultAndAnEmptyNameHides) {
    MenuCharacter figure(0, "nobody");
    EXPECT_EQ(figure.character, "nobody");
    EXPECT_TRUE(figure.visible);
    EXPECT_TRUE(figure.hasConfirmAnimation);

    figure.changeCharacter("");
    EXPECT_FALSE(figure.visible);
    figure.changeCharacter("hero");
    EXPECT_TRUE(figure.visible);

    // A name that would leave the folder is an unknown name.
    figure.changeCharacter("../hero");
    EXPECT_TRUE(figure.visible);
    EXPECT_EQ(figure.character, "../hero");

    // The name shown already changes nothing, even after the figure was hidden by hand.
    figure.visible = false;
    figure.changeCharacter("../hero");
    EXPECT_FALSE(figure.visible);
}

TEST_F(MenuCharacterTest, AnUnusableFileHidesTheFigure) {
    for (const char* json : {"not json", "[1, 2]", R"({"idle_anim": "Figure idle"})",
                             R"({"image": "missing", "idle_anim": "Figure idle"})",
                             R"({"image": "../sheet", "idle_anim": "Figure idle"})",
                             R"({"image": "sheet", "idle_anim": 3})"}) {
        SCOPED_TRACE(json);
        file("bad", json);
        MenuCharacter figure(0, "hero");
        figure.changeCharacter("bad");
        EXPECT_FALSE(figure.visible);
        EXPECT_FALSE(figure.hasConfirmAnimation);
    }
}

}  // namespace
