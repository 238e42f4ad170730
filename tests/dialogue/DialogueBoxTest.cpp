/*
 * Runs a whole dialogue box through short scripts and checks its bubble, its portraits and how it
 * closes. A script is parsed in memory and handed to the constructor, which already starts the
 * first line. After that a test moves on with startNextDialog() or by feeding update() fixed steps
 * of 1/60 s, then reads the box's public members. The bubble sheet and portrait files have to
 * exist before a box is built, so SetUp writes them.
 */
#include "dialogue/DialogueFixture.h"

#include "DialogueBoxVorne.h"
#include "support/InputFixture.h"

#include <flixel/FlxG.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <haxe/Json.h>

#include <gtest/gtest.h>

namespace {

const char* const kBubblePrefixes[] = {
    "speech bubble normal",     "Speech Bubble Normal Open",     "AHH speech bubble",
    "speech bubble loud open",  "speech bubble middle",          "Speech Bubble Middle Open",
    "AHH Speech Bubble middle", "speech bubble Middle loud open"};

}  // namespace

class DialogueBoxTest : public DialogueFixture {
protected:
    void SetUp() override {
        DialogueFixture::SetUp();
        useGameSize();
        std::vector<std::string> frames;
        for (const char* prefix : kBubblePrefixes) {
            const auto more = character_test::numbered(prefix, 3);
            frames.insert(frames.end(), more.begin(), more.end());
        }
        addSheet("speech_bubble", frames, 100, 50);
        addThreeFacePortrait("lefty", "left");
        addThreeFacePortrait("righty", "right");
        addThreeFacePortrait("middy", "center");
    }

    static DialogueScript script(const std::string& json) {
        return DialogueScript(haxe::Json::parse(json));
    }

private:
};

TEST_F(DialogueBoxTest, BubbleFollowsSpeakerAndKind) {
    DialogueBoxVorne box(script(R"({"dialogue": [
        {"portrait": "lefty", "expression": "talk"},
        {"portrait": "lefty", "expression": "talk", "boxState": "normal"},
        {"portrait": "lefty", "expression": "talk", "boxState": "angry", "speed": -1},
        {"portrait": "righty", "expression": "talk", "boxState": "angry"},
        {"portrait": "middy", "expression": "talk", "boxState": "shouting"}]})"));
    // Five lines but three speakers: a portrait is made once per name, in order of first
    // appearance, so lefty is 0, righty 1 and middy 2. No update() runs in this test, so no
    // animation advances by itself.
    ASSERT_EQ(box.arrayCharacters.size(), 3u);
    auto& bubble = *box.box;
    EXPECT_TRUE(bubble.visible);

    // The first line opens the bubble; a left speaker flips it.
    EXPECT_EQ(bubble.animation.name(), "normalOpen");
    EXPECT_TRUE(bubble.flipX);
    EXPECT_EQ(box.lastCharacter, 0);
    EXPECT_DOUBLE_EQ(box.arrayCharacters[0]->animation.curAnim->frameRate, 24);

    // Same speaker, same kind: the bubble keeps its animation where it is.
    bubble.animation.curAnim->setCurFrame(2);
    box.startNextDialog();
    EXPECT_EQ(bubble.animation.name(), "normalOpen");
    // A restarted animation would stand at frame 0 here, which is why the test moved it to 2
    // first.
    EXPECT_EQ(bubble.animation.curAnim->curFrame(), 2);

    // Same speaker, new kind: straight to the kind's loop, flip unchanged.
    box.startNextDialog();
    EXPECT_EQ(bubble.animation.name(), "angry");
    EXPECT_TRUE(bubble.flipX);
    // The talking rate follows the line's speed: 24 where none is given, 48 for this line's -1.
    EXPECT_DOUBLE_EQ(box.arrayCharacters[0]->animation.curAnim->frameRate, 48);

    // New speaker on the right: the opening again, not flipped.
    box.startNextDialog();
    EXPECT_EQ(box.lastCharacter, 1);
    EXPECT_EQ(bubble.animation.name(), "angryOpen");
    EXPECT_FALSE(bubble.flipX);

    // A centre speaker uses the centre bubbles; an unknown kind is "normal".
    box.startNextDialog();
    EXPECT_EQ(box.lastCharacter, 2);
    EXPECT_EQ(bubble.animation.name(), "center-normalOpen");
    EXPECT_FALSE(bubble.flipX);
    EXPECT_EQ(box.currentText, 5);
}

// A bare sprite is enough, as updateBoxOffsets is static; the animation and flipX have to be set
// before the call. The y offset runs 75, 0, 40 on one sprite, so a call replaces the old offset
// instead of adding to it.
TEST_F(DialogueBoxTest, BubbleOffsetsByAnimationAndFlip) {
    flixel::FlxSprite bubble;
    bubble.setFrames(Paths::sparrowFrames("speech_bubble"));
    bubble.animation.addByPrefix("angryOpen", "speech bubble loud open", 24, false);
    bubble.animation.play("angryOpen");
    DialogueBoxVorne::updateBoxOffsets(bubble);
    EXPECT_DOUBLE_EQ(bubble.offset.x, 50);
    EXPECT_DOUBLE_EQ(bubble.offset.y, 75);
    bubble.animation.addByPrefix("center-normal", "speech bubble middle", 24);
    bubble.animation.addByPrefix("center-angry", "AHH Speech Bubble middle", 24);
    bubble.animation.play("center-normal");
    bubble.flipX = true;
    DialogueBoxVorne::updateBoxOffsets(bubble);
    EXPECT_DOUBLE_EQ(bubble.offset.x, 10);
    EXPECT_DOUBLE_EQ(bubble.offset.y, 0);
    bubble.animation.play("center-angry");
    bubble.flipX = false;
    DialogueBoxVorne::updateBoxOffsets(bubble);
    EXPECT_DOUBLE_EQ(bubble.offset.x, 50);
    EXPECT_DOUBLE_EQ(bubble.offset.y, 40);
}

TEST_F(DialogueBoxTest, PortraitsStartHiddenOutsideTheirRestingPlace) {
    DialogueBoxVorne box(script(R"({"dialogue": [{"portrait": "lefty"}, {"portrait": "righty"},
        {"portrait": "middy"}]})"));
    ASSERT_EQ(box.arrayCharacters.size(), 3u);
    const auto& left = *box.arrayCharacters[0];
    const auto& right = *box.arrayCharacters[1];
    const auto& centre = *box.arrayCharacters[2];
    // Position [5, 7] from the portrait file is added to every place.
    EXPECT_DOUBLE_EQ(left.startingPos, DialogueBoxVorne::LEFT_CHAR_X + 5);
    EXPECT_DOUBLE_EQ(left.x, left.startingPos - 600);
    EXPECT_DOUBLE_EQ(right.startingPos, 1280 - right.width + DialogueBoxVorne::RIGHT_CHAR_X + 5);
    EXPECT_DOUBLE_EQ(right.x, right.startingPos + 600);
    // For the side portraits startingPos is an x, for the centre one a y. The centre portrait
    // waits below the bottom edge, at 720 + 50 + 7 = 777.
    EXPECT_DOUBLE_EQ(centre.startingPos, DialogueBoxVorne::DEFAULT_CHAR_Y + 7);
    EXPECT_DOUBLE_EQ(centre.y, 720 + 50 + 7);
    for (const auto& portrait : box.arrayCharacters)
        EXPECT_DOUBLE_EQ(portrait->alpha, 0.00001);

    // The speaker slides in and shows; the others stay hidden but never reach alpha 0.
    for (int i = 0; i < 60; ++i)
        box.update(1.0 / 60);
    // Sixty steps make one second, enough for the slide to land on the resting place itself and
    // not just near it. The right portrait has not had its turn and still waits 600 away.
    EXPECT_DOUBLE_EQ(left.x, left.startingPos);
    EXPECT_DOUBLE_EQ(left.alpha, 1);
    EXPECT_DOUBLE_EQ(right.alpha, 0.00001);
    EXPECT_DOUBLE_EQ(right.x, right.startingPos + 600);
}

// An empty list, a list holding only null and a missing list count the same: dialogueEnded is
// already set after construction. finishThing is assigned later and still runs, so the call comes
// from update(). The loop allows 180 frames, three seconds.
TEST_F(DialogueBoxTest, ScriptWithoutLinesClosesAndFinishes) {
    for (const char* json : {R"({"dialogue": []})", R"({"dialogue": [null]})", "{}"}) {
        SCOPED_TRACE(json);
        DialogueBoxVorne box(script(json));
        int finished = 0;
        box.finishThing = [&] { ++finished; };
        EXPECT_TRUE(box.dialogueEnded);
        for (int i = 0; i < 180 && box.alive; ++i)
            box.update(1.0 / 60);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(box.alive);
        EXPECT_FALSE(box.box);
        EXPECT_FALSE(box.bgFade);
    }
}

TEST_F(DialogueBoxTest, AcceptSkipsTypingAdvancesAndCloses) {
    using Key = flixel::input::keyboard::FlxKey;
    inputtest::soloPlayerOne();
    auto accept = [](DialogueBoxVorne& box) {
        inputtest::frame();
        inputtest::press(Key::ENTER);
        box.update(1.0 / 60);
        inputtest::release(Key::ENTER);
    };

    DialogueBoxVorne box(
        script(R"({"dialogue": [{"portrait": "lefty"}, {"portrait": "righty"}]})"));
    int skips = 0, nexts = 0, finished = 0;
    box.skipDialogueThing = [&] { ++skips; };
    box.nextDialogueThing = [&] { ++nexts; };
    box.finishThing = [&] { ++finished; };

    accept(box);  // the first frame after creation handles no input
    EXPECT_EQ(box.currentText, 1);
    EXPECT_EQ(skips, 0);

    // An accept either completes the typing or moves on, depending on how far the text has come,
    // so the loop waits for dialogueEnded instead of counting presses.
    for (int i = 0; i < 10 && !box.dialogueEnded; ++i)
        accept(box);
    EXPECT_TRUE(box.dialogueEnded);
    EXPECT_EQ(box.currentText, 2);
    // One for two lines: going from the first to the second calls nextDialogueThing, closing after
    // the last does not.
    EXPECT_EQ(nexts, 1);
    EXPECT_FALSE(box.daText);

    for (int i = 0; i < 10; ++i)
        accept(box);  // not handled while closing
    for (int i = 0; i < 180 && box.alive; ++i)
        box.update(1.0 / 60);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(box.arrayCharacters.empty());

    // Pairs with soloPlayerOne() above. The checks in between are EXPECTs, which carry on after a
    // failure, so this line is still reached.
    inputtest::noPlayers();
}

// Without a text the line is a single space, so one second is ample to type it. The x offset 3
// comes from the idle_offsets [3, 4] of "talk"; the talking form would give 1.
TEST_F(DialogueBoxTest, SpeakerTurnsIdleOnceTheLineHasTyped) {
    DialogueBoxVorne box(script(R"({"dialogue": [{"portrait": "lefty", "expression": "talk"}]})"));
    auto& speaker = *box.arrayCharacters[0];
    EXPECT_EQ(speaker.animation.name(), "talk");
    for (int i = 0; i < 60; ++i)
        box.update(1.0 / 60);
    EXPECT_TRUE(box.daText->finishedText);
    EXPECT_EQ(speaker.animation.name(), "talk-IDLE");
    EXPECT_DOUBLE_EQ(speaker.offset.x, 3);
    // The opening has finished: the bubble loops its kind.
    EXPECT_EQ(box.box->animation.name(), "normal");
}
