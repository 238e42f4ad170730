// The animation controller: which frames an animation takes, how play restarts or keeps an
// animation, frame rate 0, mirroring, the frame setter, pause, and when the finish callback
// fires against the headless fixed clock.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"
#include "support/Sheets.h"

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/animation/FlxAnimationController.h>

#include <gtest/gtest.h>

using flixel::FlxG;

namespace {

using Sprite = flixel::FlxSprite;

std::vector<std::string> frameNamesOf(const flixel::FlxSprite& s,
                                      const flixel::animation::FlxAnimation& a) {
    std::vector<std::string> out;
    for (int i : a.frames)
        out.push_back(s.frames->frames[size_t(i)]->name);
    return out;
}

class AnimationTest : public testing_support::GameTest {
protected:
    // A sprite with the frames named.
    std::shared_ptr<Sprite> spriteWith(const std::vector<std::string>& names) {
        auto s = std::make_shared<Sprite>();
        s->setFrames(sheets::framesNamed(names));
        return s;
    }
    // Advances a sprite by whole 1/60-second steps.
    static void step(flixel::FlxSprite& s, int frames) {
        for (int i = 0; i < frames; ++i)
            s.update(1.0 / 60);
    }
};

TEST_F(AnimationTest, PrefixTakesFramesThatStartWithItOrderedByTheirNumber) {
    // Sheet order scrambled; "idle10" must follow "idle9", equal numbers keep sheet order;
    // case matters; a name that only contains the prefix somewhere else is not taken.
    auto s = spriteWith({"idle10", "idle2", "Idle3", "idle9", "idle0", "my idle1", "idle1",
                         "idle  loud0000", "speech bubble middle0000",
                         "speech bubble Middle loud open0000"});
    s->animation.addByPrefix("idle", "idle");
    auto idle = s->animation.getByName("idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(frameNamesOf(*s, *idle), (std::vector<std::string>{"idle0", "idle  loud0000", "idle1",
                                                                 "idle2", "idle9", "idle10"}));

    s->animation.addByPrefix("bubble", "speech bubble middle");
    EXPECT_EQ(frameNamesOf(*s, *s->animation.getByName("bubble")),
              (std::vector<std::string>{"speech bubble middle0000"}));

    haxe::Log::Capture log;
    s->animation.addByPrefix("none", "IDLE");
    EXPECT_FALSE(s->animation.exists("none"));
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(AnimationTest, IndicesPickPositionsAmongThePrefixFrames) {
    auto s = spriteWith(
        {"danceLeft0003", "danceLeft0001", "danceLeft0000", "danceLeft0002", "other0000"});
    s->animation.addByIndices("left", "danceLeft", {3, 0, 7, 1}, "", 24, false);
    EXPECT_EQ(frameNamesOf(*s, *s->animation.getByName("left")),
              (std::vector<std::string>{"danceLeft0003", "danceLeft0000", "danceLeft0001"}));
    s->animation.add("raw", {4, 0, 99});
    EXPECT_EQ(frameNamesOf(*s, *s->animation.getByName("raw")),
              (std::vector<std::string>{"other0000", "danceLeft0003"}));
    s->animation.addByIndices("missing", "danceLeft", {9});
    EXPECT_FALSE(s->animation.exists("missing"));
}

TEST_F(AnimationTest, PlayWithoutForceKeepsARunningAnimationButRestartsAFinishedOne) {
    auto s = spriteWith(sheets::numbered("hey", 4));
    s->animation.addByPrefix("hey", "hey", 10, false);
    s->animation.play("hey");
    step(*s, 12);  // 0.2 s: frame 2
    EXPECT_EQ(s->animation.curAnim->curFrame(), 2);
    s->animation.play("hey");
    EXPECT_EQ(s->animation.curAnim->curFrame(), 2);
    s->animation.play("hey", true);
    EXPECT_EQ(s->animation.curAnim->curFrame(), 0);

    step(*s, 30);
    EXPECT_TRUE(s->animation.finished());
    EXPECT_EQ(s->animation.curAnim->curFrame(), 3);
    s->animation.play("hey");  // finished: starts again
    EXPECT_FALSE(s->animation.finished());
    EXPECT_EQ(s->animation.curAnim->curFrame(), 0);

    // Reversed from a start frame counts down; an unknown name changes nothing.
    s->animation.play("hey", true, true, 1);
    EXPECT_EQ(s->animation.curAnim->curFrame(), 2);
    EXPECT_EQ(s->frame->name, "hey0002");
    haxe::Log::Capture log;
    s->animation.play("nope", true);
    EXPECT_EQ(s->animation.name(), "hey");
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(AnimationTest, LoopingNeverFinishesAndFrameRateZeroStaysPut) {
    auto s = spriteWith(sheets::numbered("loop", 3));
    s->animation.addByPrefix("loop", "loop", 30, true);
    s->animation.addByPrefix("still", "loop", 0, false);
    s->animation.play("loop");
    step(*s, 4);  // 2 frames at 30 fps
    EXPECT_EQ(s->animation.curAnim->curFrame(), 2);
    step(*s, 2);
    EXPECT_EQ(s->animation.curAnim->curFrame(), 0);
    EXPECT_FALSE(s->animation.finished());

    s->animation.play("still", false, false, 1);
    step(*s, 600);
    EXPECT_EQ(s->animation.curAnim->curFrame(), 1);
    EXPECT_FALSE(s->animation.finished());
}

TEST_F(AnimationTest, FrameSetterClampsAndWorksWhilePaused) {
    auto s = spriteWith(sheets::numbered("sign", 5));
    s->animation.addByPrefix("sign", "sign", 0, false);
    s->animation.play("sign");
    s->animation.pause();
    auto& anim = *s->animation.curAnim;
    struct Case {
        int set, expect;
    } cases[] = {{3, 3}, {9, 4}, {-2, 0}, {4, 4}};
    for (const auto& c : cases) {
        anim.setCurFrame(c.set);
        EXPECT_EQ(anim.curFrame(), c.expect) << c.set;
        EXPECT_EQ(s->frame->name, "sign000" + std::to_string(c.expect));
        EXPECT_EQ(s->animation.frameIndex(), c.expect);
    }

    // Paused, time does not move it; resumed, it does.
    anim.frameRate = 10;
    anim.setCurFrame(0);
    step(*s, 30);
    EXPECT_EQ(anim.curFrame(), 0);
    s->animation.resume();
    step(*s, 6);
    EXPECT_EQ(anim.curFrame(), 1);
    // Start frames past the end clamp too.
    s->animation.play("sign", true, false, 50);
    EXPECT_EQ(anim.curFrame(), 4);
}

TEST_F(AnimationTest, AnimationTimeScaleSpeedsAnimationsUp) {
    auto s = spriteWith(sheets::numbered("run", 8));
    s->animation.addByPrefix("run", "run", 10, false);
    s->animation.play("run");
    FlxG::animationTimeScale = 2;
    step(*s, 6);  // 0.1 s at double speed: two frames
    EXPECT_EQ(s->animation.curAnim->curFrame(), 2);
}

// The finish callback on the real frame loop: the fifth frame of a 24 fps animation is shown
// from 4/24 s and must stay a full 1/24 s, so the callback comes at the first step at or after
// 5/24 s (13 steps of 1/60 s: 0.2167 s) and not at 12 (0.2 s).
class FinishState : public flixel::FlxState {
public:
    std::shared_ptr<Sprite> sprite;
    std::vector<std::pair<std::string, int>> finishes;  // name, update count
    int updates = 0;

    void create() override {
        flixel::FlxState::create();
        sprite = std::make_shared<Sprite>();
        sprite->setFrames(sheets::framesNamed(sheets::numbered("door closing", 5)));
        sprite->animation.addByPrefix("close", "door closing", 24, false);
        sprite->animation.finishCallback = [this](const std::string& name) {
            finishes.emplace_back(name, updates);
        };
        sprite->animation.play("close");
        add(sprite);
    }
    void update(double elapsed) override {
        ++updates;
        flixel::FlxState::update(elapsed);
    }
};

TEST_F(AnimationTest, FinishCallbackFiresOnceAfterTheLastFrameHasBeenShownItsFullTime) {
    HeadlessGame game([] { return std::make_shared<FinishState>(); });
    game.frames(12);
    auto& state = static_cast<FinishState&>(*FlxG::state);
    EXPECT_TRUE(state.finishes.empty());
    EXPECT_EQ(state.sprite->frame->name, "door closing0004");
    EXPECT_FALSE(state.sprite->animation.finished());
    game.frames(1);
    ASSERT_EQ(state.finishes.size(), 1u);
    EXPECT_EQ(state.finishes[0], (std::pair<std::string, int>{"close", 13}));
    EXPECT_TRUE(state.sprite->animation.finished());
    game.frames(60);
    EXPECT_EQ(state.finishes.size(), 1u);
}

TEST_F(AnimationTest, CallbackMayStartAnotherAnimation) {
    auto s = spriteWith({"checking0000", "checking0001", "checked0000"});
    s->animation.addByPrefix("checking", "checking", 60, false);
    s->animation.addByPrefix("checked", "checked", 60, false);
    std::vector<std::string> seen;
    s->animation.finishCallback = [&](const std::string& name) {
        seen.push_back(name);
        if (name == "checking")
            s->animation.play("checked", true);
    };
    s->animation.play("checking");
    step(*s, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"checking"}));
    EXPECT_EQ(s->animation.name(), "checked");
    EXPECT_EQ(s->frame->name, "checked0000");
    step(*s, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"checking", "checked"}));
}

}  // namespace
