// Tweens in a manager of their own, stepped by hand: timing, delays, loop kinds, callbacks,
// cancelling, colours, freezing, the property registries and objects that go away.

#include <flixel/FlxCamera.h>
#include <flixel/FlxSprite.h>
#include <flixel/math/FlxPoint.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/tweens/FlxEase.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/tweens/FlxTweenManager.h>
#include <haxe/Exception.h>
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using flixel::FlxSprite;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;
using flixel::tweens::FlxTweenManager;
using flixel::tweens::FlxTweenType;
using flixel::tweens::TweenProperties;

namespace {

// A game-side class with a property written through a setter, as a state's scroll speed is.
class Racer : public FlxSprite {
public:
    double speed() const { return speed_; }
    // Each write is counted, so a test can tell that a tween goes through the setter and how
    // often.
    void setSpeed(double v) {
        speed_ = v;
        ++setterCalls;
    }
    int setterCalls = 0;

private:
    double speed_ = 1;
};

// The pointer only selects the overload for its class; the body never reads it, so a null pointer
// will do.
const TweenProperties<Racer>& tweenProperties(const Racer*) {
    // Built on the first call and kept for the rest of the run, which keeps the returned reference
    // valid.
    static const auto registry = [] {
        TweenProperties<Racer> r("Racer");
        // Without this, a tween that names both "speed" and "alpha" on a Racer would find only the
        // first.
        r.inherit(flixel::tweenProperties(static_cast<const FlxSprite*>(nullptr)));
        r.add(
            "speed", [](const Racer& o) { return o.speed(); },
            [](Racer& o, double v) { o.setSpeed(v); });
        return r;
    }();
    return registry;
}

// A sprite class with no registry of its own.
class Plain : public FlxSprite {};

// GoogleTest makes a new fixture for each test, so no tween carries over from one to the next.
// Time passes for this manager only when a test calls update.
struct Fixture : testing_support::GameTest {
    std::shared_ptr<FlxTweenManager> manager = std::make_shared<FlxTweenManager>();
    void steps(int n, double dt) {
        for (int i = 0; i < n; ++i)
            manager->update(dt);
    }
};

using TweenTest = Fixture;

// The start and target values have mostly no exact binary form, so start plus range times 1 could
// miss the target by a rounding error. The checks still ask for equality.
TEST_F(TweenTest, ReachesItsTargetsExactlyAtItsDurationOnAFixedStep) {
    for (auto ease : {&FlxEase::linear, &FlxEase::cubeInOut, &FlxEase::elasticOut}) {
        auto s = std::make_shared<FlxSprite>(0.1, 7.3);
        s->alpha = 0.3;
        int completes = 0;
        auto t = manager->tween(s, {{"x", 100.3}, {"y", -3.7}, {"alpha", 0.7}}, 1,
                                {.ease = ease, .onComplete = [&](FlxTween&) { ++completes; }});
        // Sixty additions of 1/60 need not sum to exactly 1 in floating point. The tween must
        // still be unfinished after 59 steps and finished after 60, not one frame late.
        steps(59, 1.0 / 60);
        EXPECT_NE(s->x, 100.3);
        EXPECT_FALSE(t->finished);
        EXPECT_EQ(completes, 0);
        steps(1, 1.0 / 60);
        EXPECT_EQ(s->x, 100.3);
        EXPECT_EQ(s->y, -3.7);
        EXPECT_EQ(s->alpha, 0.7);
        EXPECT_TRUE(t->finished);
        EXPECT_EQ(t->percent(), 1);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(manager->size(), 0);  // ONESHOT: gone from the manager
    }
}

TEST_F(TweenTest, LinearMidwayAndZeroDurationFinishOnTheFirstStep) {
    auto s = std::make_shared<FlxSprite>();
    auto t = manager->tween(s, {{"x", 10}}, 2);
    manager->update(0.5);
    EXPECT_DOUBLE_EQ(s->x, 2.5);
    EXPECT_DOUBLE_EQ(t->percent(), 0.25);
    // No ease is given, so the scale equals the plain fraction of time: 0.5 of 2 seconds.
    EXPECT_DOUBLE_EQ(t->scale, 0.25);

    int completes = 0;
    auto z = std::make_shared<FlxSprite>();
    // With a duration of 0 there is no elapsed-over-duration fraction to work with; the first step
    // must go straight to the target and complete once.
    manager->tween(z, {{"alpha", 0}}, 0, {.onComplete = [&](FlxTween&) { ++completes; }});
    manager->update(1.0 / 60);
    EXPECT_EQ(z->alpha, 0);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, StartDelayWaitsAndStartValuesAreReadWhenItEnds) {
    // A flash: up to 0.5 at once, then a delayed fade that must start from 0.5, not 0.4.
    auto s = std::make_shared<FlxSprite>();
    s->alpha = 0.4;
    manager->tween(s, {{"alpha", 0.5}}, 0.075);
    // The counters separate the two callbacks: onStart runs once when the delay is over, onUpdate
    // on each step after the wait, including the one that ends it.
    int starts = 0, updates = 0;
    manager->tween(s, {{"alpha", 0}}, 0.25,
                   {.startDelay = 0.15,
                    .onStart = [&](FlxTween&) { ++starts; },
                    .onUpdate = [&](FlxTween&) { ++updates; }});
    manager->update(0.075);
    EXPECT_DOUBLE_EQ(s->alpha, 0.5);
    EXPECT_EQ(updates, 0);
    manager->update(0.075);  // the delay ends here
    EXPECT_DOUBLE_EQ(s->alpha, 0.5);
    EXPECT_EQ(starts, 1);
    // Half of the 0.25 second fade, so alpha goes from 0.5 to 0.25. Had the start value been read
    // at creation, it would be 0.2 here.
    manager->update(0.125);
    EXPECT_DOUBLE_EQ(s->alpha, 0.25);
    manager->update(0.125);
    EXPECT_EQ(s->alpha, 0);
    EXPECT_EQ(starts, 1);
    // One update on the step that ended the delay, with no progress yet, and one for each of the
    // two 0.125 steps.
    EXPECT_EQ(updates, 3);
}

struct LoopCase {
    const char* name;
    FlxTweenType type;
    double loopDelay;
    std::vector<double> values;  // after each step of 0.25 s
    int completes;
    // Tells whether the manager still holds the tween: 1 for the kinds that can run on or be
    // started again, 0 for those dropped after their pass.
    int sizeAfter;
};

TEST_F(TweenTest, LoopKindsDecideWhatFollowsEachPass) {
    // In the row with a delay, the pass ends on step 4 at 10. The 0.5 second wait takes two steps:
    // the first still shows 10, the second ends the wait and shows the new pass at 0, then 2.5
    // follows. Without a delay, the step after 10 already shows 2.5. PINGPONG completes at each
    // turn, once at 10 and once at 0.
    const std::vector<LoopCase> cases = {
        {"ONESHOT", FlxTweenType::ONESHOT, 0, {2.5, 5, 7.5, 10, 10, 10}, 1, 0},
        {"PERSIST", FlxTweenType::PERSIST, 0, {2.5, 5, 7.5, 10, 10, 10}, 1, 1},
        {"BACKWARD", FlxTweenType::BACKWARD, 0, {7.5, 5, 2.5, 0, 0, 0}, 1, 0},
        {"LOOPING", FlxTweenType::LOOPING, 0, {2.5, 5, 7.5, 10, 2.5, 5, 7.5, 10, 2.5}, 2, 1},
        {"LOOPING+delay", FlxTweenType::LOOPING, 0.5, {2.5, 5, 7.5, 10, 10, 0, 2.5}, 1, 1},
        {"PINGPONG", FlxTweenType::PINGPONG, 0, {2.5, 5, 7.5, 10, 7.5, 5, 2.5, 0, 2.5}, 2, 1},
        {"LOOPING|BACKWARD",
         FlxTweenType::LOOPING | FlxTweenType::BACKWARD,
         0,
         {7.5, 5, 2.5, 0, 7.5},
         1,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A manager for each row, so a looping tween of an earlier row does not count in the size.
        auto m = std::make_shared<FlxTweenManager>();
        std::vector<double> seen;
        int completes = 0;
        auto t = m->num(0, 10, 1,
                        {.type = c.type,
                         .loopDelay = c.loopDelay,
                         .onComplete = [&](FlxTween&) { ++completes; }},
                        [&](double v) { seen.push_back(v); });
        std::vector<double> values;
        for (size_t i = 0; i < c.values.size(); ++i) {
            m->update(0.25);
            values.push_back(t->value);
        }
        // Steps of 0.25 and these values are exact in binary, so the lists can be compared with
        // plain equality.
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(m->size(), c.sizeAfter);
    }
}

TEST_F(TweenTest, APersistentTweenStopsInItsManagerAndRunsAgainOnStart) {
    int completes = 0;
    auto t = manager->num(
        0, 1, 0.5, {.type = FlxTweenType::PERSIST, .onComplete = [&](FlxTween&) { ++completes; }});
    steps(4, 0.25);
    // The pass took two of the four steps; the others must not complete it again.
    EXPECT_TRUE(t->finished);
    EXPECT_FALSE(t->active);
    t->active = true;  // thawing a finished tween does not replay it
    steps(4, 0.25);
    EXPECT_EQ(completes, 1);
    // Only start() replays it, from the beginning: 0.25 of 0.5 seconds gives 0.5.
    t->start();
    manager->update(0.25);
    EXPECT_DOUBLE_EQ(t->value, 0.5);
    manager->update(0.25);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(manager->size(), 1);
}

TEST_F(TweenTest, CancelStopsWithoutCompletingAndCancelTweensOfPicksByObjectAndField) {
    auto s = std::make_shared<FlxSprite>();
    int completes = 0;
    auto t = manager->tween(s, {{"x", 100}}, 1, {.onComplete = [&](FlxTween&) { ++completes; }});
    manager->update(0.5);
    t->cancel();
    steps(3, 0.5);
    EXPECT_DOUBLE_EQ(s->x, 50);
    EXPECT_EQ(completes, 0);
    // A cancelled tween also counts as finished, so this flag does not show that the target was
    // reached; only onComplete tells that.
    EXPECT_TRUE(t->finished);
    EXPECT_EQ(manager->size(), 0);

    auto other = std::make_shared<FlxSprite>();
    auto tx = manager->tween(s, {{"x", 0}}, 1);
    auto ty = manager->tween(s, {{"y", 10}}, 1);
    // A colour tween names no field, so cancelling by "y" passes it by, while cancelling by object
    // alone takes it too.
    auto tc = manager->color(s, 1, 0xFF000000, 0xFFFFFFFF);
    auto to = manager->tween(other, {{"x", 10}}, 1);
    manager->cancelTweensOf(s, {"y"});
    EXPECT_TRUE(ty->finished);
    EXPECT_FALSE(tx->finished);
    EXPECT_FALSE(tc->finished);
    manager->cancelTweensOf(s);
    EXPECT_TRUE(tx->finished);
    EXPECT_TRUE(tc->finished);
    EXPECT_FALSE(to->finished);
    EXPECT_EQ(manager->size(), 1);
}

TEST_F(TweenTest, ACallbackMayCancelOrRestartTweensEndingInTheSameStep) {
    int second = 0, restarts = 0;
    std::shared_ptr<FlxTween> b;
    // The lambda holds b by reference and runs only during a step, by which time the next
    // statement has assigned it. Both tweens end on the same step, so the cancel must still stop
    // the completion of b.
    manager->num(0, 1, 0.5, {.onComplete = [&](FlxTween&) { b->cancel(); }});
    b = manager->num(0, 1, 0.5, {.onComplete = [&](FlxTween&) { ++second; }});
    // A ONESHOT that starts itself again from its own onComplete stays in the manager.
    auto again = manager->num(0, 1, 0.5, {.onComplete = [&](FlxTween& t) {
                                  // The first two completions start it again and the third lets it
                                  // go. Three passes of two steps fit in the eight steps below.
                                  if (++restarts < 3)
                                      t.start();
                              }});
    steps(8, 0.25);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(manager->size(), 0);
}

TEST_F(TweenTest, ColourTweenMovesEachChannelAndSetsTheSpritesColourAndAlpha) {
    auto s = std::make_shared<FlxSprite>();
    auto t = manager->color(s, 1, 0xFF000000, 0x80FF8040);
    manager->update(0.5);
    // Alpha goes halfway from 255 to 128, which is 191.5 and becomes 0xBF; red is 127.5 and
    // becomes 0x7F; green and blue are exactly 0x40 and 0x20.
    EXPECT_EQ(t->color, 0xBF7F4020u);  // halves truncated
    EXPECT_EQ(s->color, 0xBF7F4020u);
    EXPECT_DOUBLE_EQ(s->alpha, 0xBF / 255.0);
    manager->update(0.5);
    EXPECT_EQ(s->color, 0x80FF8040u);
    EXPECT_DOUBLE_EQ(s->alpha, 128 / 255.0);

    // Overshooting eases keep each channel in range; no sprite is fine.
    EXPECT_EQ(flixel::tweens::misc::ColorTween::interpolate(0x10101010, 0xF0F0F0F0, 1.3),
              0xFFFFFFFFu);
    // Each channel would be 16 - 0.3 * 224 = -51.2 and is held at 0; at 1.3 it would be 307.2 and
    // is held at 255. Unclamped, a channel could spill into its neighbours when packed.
    EXPECT_EQ(flixel::tweens::misc::ColorTween::interpolate(0x10101010, 0xF0F0F0F0, -0.3), 0u);
    auto bare = manager->color(nullptr, 1, 0xFF0000FF, 0xFFFF0000, {.ease = FlxEase::backOut});
    manager->update(1);
    EXPECT_EQ(bare->color, 0xFFFF0000u);
}

TEST_F(TweenTest, AngleAndNumberTweensWithTheirOwnValues) {
    auto s = std::make_shared<FlxSprite>();
    auto a = manager->angle(s, 90, 180, 1);
    double last = -1;
    // The setter and the tween's own value must agree: 5 - 10 * 0.25 = 2.5.
    auto n = manager->num(5, -5, 1, {}, [&](double v) { last = v; });
    manager->update(0.25);
    EXPECT_DOUBLE_EQ(s->angle, 112.5);
    EXPECT_DOUBLE_EQ(a->angle, 112.5);
    EXPECT_DOUBLE_EQ(last, 2.5);
    EXPECT_DOUBLE_EQ(n->value, 2.5);
}

TEST_F(TweenTest, AFrozenManagerOrTweenDoesNotAdvance) {
    auto s = std::make_shared<FlxSprite>();
    auto frozen = manager->tween(s, {{"x", 10}}, 1);
    auto running = manager->tween(s, {{"y", 10}}, 1);
    manager->update(0.25);
    manager->active = false;
    // These 2.5 seconds exceed the duration, yet they are lost rather than made up later: the
    // tween goes on from 2.5 after the thaw.
    steps(10, 0.25);
    EXPECT_DOUBLE_EQ(s->x, 2.5);
    manager->active = true;
    frozen->active = false;  // one tween paused, as the play state pauses its own
    manager->update(0.25);
    EXPECT_DOUBLE_EQ(s->x, 2.5);
    EXPECT_DOUBLE_EQ(s->y, 5);
    frozen->active = true;
    manager->update(0.25);
    EXPECT_DOUBLE_EQ(s->x, 5);
}

TEST_F(TweenTest, CompleteAllEndsOneShotsClearForgetsAndForEachVisits) {
    auto s = std::make_shared<FlxSprite>();
    int completes = 0;
    auto count = [&](FlxTween&) { ++completes; };
    manager->tween(s, {{"x", 10}}, 1, {.onComplete = count});
    // Still in its delay when completeAll is called, this one must jump to its target too, without
    // waiting the 3 seconds.
    manager->tween(s, {{"y", 20}}, 1, {.startDelay = 3, .onComplete = count});
    auto loop = manager->num(0, 1, 1, {.type = FlxTweenType::LOOPING, .onComplete = count});
    int visited = 0;
    manager->forEach([&](FlxTween&) { ++visited; });
    EXPECT_EQ(visited, 3);
    manager->completeAll();
    EXPECT_EQ(s->x, 10);
    EXPECT_EQ(s->y, 20);
    // The two one-shots count; a looping tween has no last pass to jump to, so it is left alone.
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(manager->size(), 1);  // the loop goes on

    manager->clear();
    EXPECT_EQ(manager->size(), 0);
    EXPECT_FALSE(loop->active);
    // Four seconds, long enough for the loop to complete several times had clear() left it
    // running.
    steps(8, 0.5);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, PropertiesComeFromTheRegistryOfTheNearestClass) {
    auto r = std::make_shared<Racer>();
    manager->tween(r, {{"speed", 3}, {"alpha", 0}}, 1);
    manager->update(0.5);
    EXPECT_DOUBLE_EQ(r->speed(), 2);
    // A count of 1 also shows that reading the start value does not write the property back.
    EXPECT_EQ(r->setterCalls, 1);  // through the setter, once per step
    EXPECT_DOUBLE_EQ(r->alpha, 0.5);

    // Plain is tweened through the registry of its base class, and a dotted name such as "scale.x"
    // reaches into a member.
    auto p = std::make_shared<Plain>();
    manager->tween(p, {{"scale.x", 2}, {"x", 4}}, 1);
    auto cam = std::make_shared<flixel::FlxCamera>(0, 0, 100, 100, 1);
    manager->tween(cam, {{"zoom", 1.5}}, 1, {.ease = FlxEase::elasticInOut});
    // A member of a shared object, held through its owner.
    auto point = std::shared_ptr<flixel::math::FlxPoint>(p, &p->offset);
    manager->tween(point, {{"y", -8}}, 1);
    auto sound = std::make_shared<flixel::sound::FlxSound>();
    sound->setVolume(0.8);
    manager->tween(sound, {{"volume", 0.2}}, 1);
    // Ends all the tweens above in one step, each with a different kind of target, so each exact
    // value shows that the right registry was used.
    manager->update(1);
    EXPECT_DOUBLE_EQ(sound->volume(), 0.2);
    EXPECT_EQ(p->scale.x, 2);
    EXPECT_EQ(p->x, 4);
    EXPECT_EQ(cam->zoom, 1.5);
    EXPECT_EQ(p->offset.y, -8);

    // A sprite's alpha rests in 0..1 whatever the target.
    auto s = std::make_shared<FlxSprite>();
    manager->tween(s, {{"alpha", -0.4}}, 1);
    manager->update(1);
    EXPECT_EQ(s->alpha, 0);
}

TEST_F(TweenTest, UnknownNamesAndNullObjectsThrowAClearError) {
    auto s = std::make_shared<FlxSprite>();
    // A try block instead of EXPECT_THROW, because the message must name both the class and the
    // misspelt property.
    try {
        manager->tween(s, {{"x", 1}, {"alpah", 0}}, 1);
        FAIL() << "no error";
    } catch (const haxe::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("FlxSprite has no tweenable property \"alpah\""),
                  std::string::npos)
            << e.what();
    }
    // The valid "x" came first in the list, so this shows that a failed call leaves no partly
    // built tween behind.
    EXPECT_EQ(manager->size(), 0);
    // A typed null pointer, so the class is known; the error comes from the call itself, not from
    // a later step.
    EXPECT_THROW(manager->tween(std::shared_ptr<FlxSprite>(), {{"x", 1}}, 1), haxe::Exception);
}

TEST_F(TweenTest, ATweenWhoseObjectIsGoneStopsWithoutTouchingIt) {
    int calls = 0;
    auto count = [&](FlxTween&) { ++calls; };
    auto s = std::make_shared<FlxSprite>();
    auto t = manager->tween(s, {{"x", 100}}, 1, {.onUpdate = count, .onComplete = count});
    auto c = manager->color(s, 1, 0, 0xFFFFFFFF, {.onComplete = count});
    auto a = manager->angle(s, 0, 90, 1, {.onComplete = count});
    // This pointer shares ownership with the sprite but points at its scale, so the member's tween
    // must end when the sprite goes.
    auto member = manager->tween(std::shared_ptr<flixel::math::FlxPoint>(s, &s->scale), {{"x", 3}},
                                 1, {.onComplete = count});
    manager->update(0.25);
    // One call, because only the first of the four tweens has an onUpdate and none has completed
    // yet.
    EXPECT_EQ(calls, 1);
    // This frees the sprite only if the tweens do not own it. The two seconds that follow run past
    // each duration, so a tween still alive would call its onComplete.
    s.reset();  // the last owner lets go: the sprite is freed
    steps(8, 0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager->size(), 0);
    EXPECT_TRUE(t->finished);
    EXPECT_FALSE(t->active);

    // An object the caller owns: cancelTweensOf before it goes.
    auto raw = std::make_unique<flixel::FlxObject>();
    // A raw pointer carries no sign that its object is gone. Without the cancel before the reset,
    // the next step would write to freed memory.
    manager->tween(raw.get(), {{"y", 5}}, 1, {.onComplete = count});
    manager->update(0.5);
    EXPECT_DOUBLE_EQ(raw->y, 2.5);
    manager->cancelTweensOf(raw.get());
    raw.reset();
    steps(4, 0.5);
    EXPECT_EQ(calls, 1);
}

}  // namespace
