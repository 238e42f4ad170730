// State changes through the door on the headless game's fixed clock: the closing door shuts
// before the next state is made, the new state opens its own door, the one-shot skip flags,
// a door abandoned half-way, and resetting a state.

#include <CustomFadeTransition.h>
#include <LoadingState.h>
#include <ManifestResources.h>
#include <MusicBeatState.h>
#include <Paths.h>
#include <StageData.h>
#include "support/GameTest.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxSprite.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/system/frontEnds/SignalFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <lime/utils/Assets.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/HeadlessGame.h"

namespace {

using flixel::FlxG;
using flixel::addons::transition::FlxTransitionableState;

// What the test saw: states made, in order, and for each drawn frame the name of the door
// frame on screen ("" without a door).
struct Record {
    std::vector<std::string> created;
    std::vector<std::string> drawnDoorFrames;
    // The door frame drawn last before each state was made.
    std::vector<std::string> doorBeforeCreate;
};
Record record;

template <const char* Name>
class Room : public MusicBeatState {
public:
    void create() override {
        record.created.push_back(Name);
        record.doorBeforeCreate.push_back(
            record.drawnDoorFrames.empty() ? "" : record.drawnDoorFrames.back());
        MusicBeatState::create();
        // A camera added after the door was asked for: the door must still land on top.
        hud = std::make_shared<flixel::FlxCamera>();
        hud->bgColor = 0;
        FlxG::cameras.add(hud, false);
    }
    std::shared_ptr<flixel::FlxCamera> hud;
};
constexpr char kFirst[] = "First";
constexpr char kSecond[] = "Second";
constexpr char kThird[] = "Third";
using FirstRoom = Room<kFirst>;
using SecondRoom = Room<kSecond>;
using ThirdRoom = Room<kThird>;

std::shared_ptr<CustomFadeTransition> doorOf(flixel::FlxState* state) {
    return state ? std::dynamic_pointer_cast<CustomFadeTransition>(state->subState) : nullptr;
}

std::string doorFrameName(flixel::FlxState* state) {
    auto door = doorOf(state);
    if (!door || !door->transSprite || !door->transSprite->frame)
        return "";
    return door->transSprite->frame->name;
}

// Whether a one-shot of that sound key is playing.
bool soundPlaying(const std::string& key) {
    auto sound = Paths::sound(key);
    if (!sound)
        return false;
    for (const auto& member : FlxG::sound.list.members) {
        auto* playing = dynamic_cast<flixel::sound::FlxSound*>(member.get());
        if (playing && playing->playing() && playing->sound() == sound)
            return true;
    }
    return false;
}

class DoorTransition : public testing_support::GameTest {
protected:
    void SetUp() override {
        record = {};
        lime::utils::Assets::setRootPath(BVP_ASSET_ROOT);
        ManifestResources::init();
        ASSERT_TRUE(lime::utils::Assets::loadLibrary("default"));
        startGame(backend::HeadlessDrawing::None);
    }
    void startGame(backend::HeadlessDrawing drawing) {
        game.reset();
        game = std::make_unique<HeadlessGame>(flixel::FlxGame::factoryOf<FirstRoom>(), 1280, 720,
                                              drawing);
        drawHook = FlxG::signals.postDraw.add(
            [] { record.drawnDoorFrames.push_back(doorFrameName(FlxG::state)); });
    }
    void TearDown() override {
        drawHook.cancel();
        game.reset();
    }
    // Runs frames until `done` holds (at most `limit`); the frames it took.
    int runUntil(const std::function<bool()>& done, int limit = 240) {
        for (int n = 0; n < limit; ++n) {
            if (done())
                return n;
            game->frames(1);
        }
        ADD_FAILURE() << "gave up after " << limit << " frames";
        return limit;
    }
    void settle() {
        runUntil([] { return FlxG::state && !FlxG::state->subState; });
    }
    static int doorFrames(const std::string& prefix) {
        auto door = doorOf(FlxG::state);
        int count = 0;
        for (const auto& frame : door->transSprite->frames->frames)
            count += frame->name.starts_with(prefix);
        return count;
    }

    std::unique_ptr<HeadlessGame> game;
    flixel::util::FlxSubscription drawHook;
};

TEST_F(DoorTransition, TheNextStateIsMadeOnlyOnceTheClosingDoorHasShut) {
    game->frames(1);
    settle();
    ASSERT_EQ(record.created, std::vector<std::string>{"First"});
    auto* first = FlxG::state;

    MusicBeatState::switchState(std::make_shared<SecondRoom>());
    EXPECT_TRUE(CustomFadeTransition::hasFinishCallback());
    game->frames(1);
    auto closing = doorOf(first);
    ASSERT_TRUE(closing);
    EXPECT_FALSE(closing->isTransIn);
    EXPECT_TRUE(soundPlaying("transClose"));
    // Drawn on top of every camera, including the one the state added itself.
    ASSERT_EQ(closing->cameras.size(), 1u);
    EXPECT_EQ(closing->cameras[0], FlxG::cameras.list.back());
    // Fixed to the screen and centred on it.
    EXPECT_EQ(closing->transSprite->scrollFactor.x, 0);
    EXPECT_EQ(closing->transSprite->x, (FlxG::width - closing->transSprite->width) * 0.5);
    EXPECT_EQ(closing->transSprite->y, (FlxG::height - closing->transSprite->height) * 0.5);
    // The sheet's 1280 x 920 frames cover the screen with 100 pixels to spare above and below.
    EXPECT_EQ(closing->transSprite->x, 0);
    EXPECT_EQ(closing->transSprite->y, -100);
    const int closingFrames = doorFrames("door closing");
    ASSERT_GT(closingFrames, 1);

    const int waited = runUntil([] { return record.created.size() == 2; });
    EXPECT_EQ(record.created.back(), "Second");
    // The last door frame on screen before the next state was made was the shut one...
    char last[32];
    std::snprintf(last, sizeof last, "door closing%04d", closingFrames - 1);
    EXPECT_EQ(record.doorBeforeCreate.back(), last);
    // ...after the whole animation had run at 24 frames a second (60 updates a second).
    EXPECT_GE(waited, closingFrames * 60 / 24);
    EXPECT_FALSE(CustomFadeTransition::hasFinishCallback());

    // The new state opens its own door, 100 pixels lower, with no switch attached.
    game->frames(1);
    auto opening = doorOf(FlxG::state);
    ASSERT_TRUE(opening);
    EXPECT_TRUE(opening->isTransIn);
    EXPECT_TRUE(doorFrameName(FlxG::state).starts_with("door opening"));
    EXPECT_EQ(opening->transSprite->offset.y, -100);
    EXPECT_TRUE(soundPlaying("transOpen"));
    settle();
    EXPECT_EQ(record.created, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(DoorTransition, AHeldDoorStaysShutUntilTheNextStateIsReadyThenSwitches) {
    game->frames(1);
    settle();
    bool busy = true;
    CustomFadeTransition::holdShutWhile([&] { return busy; });
    MusicBeatState::switchState(std::make_shared<SecondRoom>());
    game->frames(1);
    auto closing = doorOf(FlxG::state);
    ASSERT_TRUE(closing);
    char shut[32];
    std::snprintf(shut, sizeof shut, "door closing%04d", doorFrames("door closing") - 1);

    // Well past the animation's end, the door is still on screen, shut, and nothing switched.
    game->frames(120);
    EXPECT_EQ(record.created, std::vector<std::string>{"First"});
    EXPECT_EQ(doorOf(FlxG::state), closing);
    EXPECT_EQ(doorFrameName(FlxG::state), shut);

    busy = false;
    runUntil([] { return record.created.size() == 2; }, 5);
    EXPECT_EQ(record.doorBeforeCreate.back(), shut);
    EXPECT_FALSE(CustomFadeTransition::hasFinishCallback());

    // The hold was for that door alone: the next one shuts and switches on time.
    settle();
    busy = true;
    MusicBeatState::switchState(std::make_shared<ThirdRoom>());
    runUntil([] { return record.created.size() == 3; });
    EXPECT_EQ(record.created.back(), "Third");
}

TEST_F(DoorTransition, TheShutDoorCoversTheWholeScreen) {
    // Drawn for real this time, over a background that must not show through.
    startGame(backend::HeadlessDrawing::Offscreen);
    static constexpr uint32_t kBackground = 0xFF00FF00;
    FlxG::cameras.bgColor = kBackground;
    game->frames(1);
    settle();
    FlxG::camera->bgColor = kBackground;
    game->frames(1);

    auto backgroundPixels = [this] {
        int w = 0, h = 0;
        std::vector<uint32_t> px;
        EXPECT_TRUE(game->backend->renderer().readPixels(nullptr, w, h, px));
        EXPECT_EQ(w * h, 1280 * 720);
        return std::count(px.begin(), px.end(), kBackground);
    };
    EXPECT_GT(backgroundPixels(), 0);

    MusicBeatState::switchState(std::make_shared<SecondRoom>());
    game->frames(1);
    char last[32];
    std::snprintf(last, sizeof last, "door closing%04d", doorFrames("door closing") - 1);
    // Frame by frame until the door shows its last frame, shut.
    runUntil([&] { return record.drawnDoorFrames.back() == last; });
    EXPECT_EQ(backgroundPixels(), 0);

    // The new state opens its door from shut, 100 pixels lower.
    runUntil([] {
        return record.created.back() == "Second" &&
               record.drawnDoorFrames.back() == "door opening0000";
    });
    EXPECT_EQ(backgroundPixels(), 0);
    FlxG::cameras.bgColor = 0xFF000000;
}

TEST_F(DoorTransition, SkipFlagsSuppressOneDoorEach) {
    game->frames(1);
    settle();

    // skipNextTransIn: no closing door, the switch comes at the next frame, the flag is spent.
    FlxTransitionableState::skipNextTransIn = true;
    MusicBeatState::switchState(std::make_shared<SecondRoom>());
    EXPECT_FALSE(FlxTransitionableState::skipNextTransIn);
    game->frames(1);
    EXPECT_EQ(record.created.back(), "Second");
    EXPECT_EQ(record.doorBeforeCreate.back(), "");
    settle();

    // The next switch plays the closing door again; skipNextTransOut drops the opening one.
    FlxTransitionableState::skipNextTransOut = true;
    MusicBeatState::switchState(std::make_shared<ThirdRoom>());
    game->frames(1);
    EXPECT_TRUE(doorOf(FlxG::state));
    runUntil([] { return record.created.size() == 3; });
    EXPECT_FALSE(FlxTransitionableState::skipNextTransOut);
    game->frames(3);
    EXPECT_EQ(record.created.back(), "Third");
    EXPECT_FALSE(doorOf(FlxG::state));

    // Spent: the state after it opens its door again.
    FlxTransitionableState::skipNextTransIn = true;
    MusicBeatState::switchState(std::make_shared<FirstRoom>());
    game->frames(2);
    EXPECT_TRUE(doorOf(FlxG::state));
}

TEST_F(DoorTransition, AClosingDoorCutShortNeverSwitchesLater) {
    // Other roads away from a state whose closing door is still shutting (or not yet open).
    struct Road {
        std::string name;
        int framesFirst;
        std::function<void()> leave;
    };
    const std::vector<Road> roads = {
        {"a switch that skips the door", 4,
         [] {
             FlxTransitionableState::skipNextTransIn = true;
             MusicBeatState::switchState(std::make_shared<ThirdRoom>());
         }},
        {"the engine's own switch", 4, [] { FlxG::switchState(std::make_shared<ThirdRoom>()); }},
        {"the engine's switch before the door opened", 0,
         [] { FlxG::switchState(std::make_shared<ThirdRoom>()); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        FlxTransitionableState::skipNextTransIn = true;
        MusicBeatState::switchState(std::make_shared<FirstRoom>());
        game->frames(1);
        settle();
        record.created.clear();

        MusicBeatState::switchState(std::make_shared<SecondRoom>());
        game->frames(road.framesFirst);
        if (road.framesFirst > 0) {
            EXPECT_TRUE(doorOf(FlxG::state));  // half-way
        }
        road.leave();
        game->frames(1);
        EXPECT_FALSE(CustomFadeTransition::hasFinishCallback());
        // The third room's opening door runs out; nothing takes the game to the second room.
        settle();
        game->frames(30);
        EXPECT_EQ(record.created, std::vector<std::string>{"Third"});
    }
}

TEST_F(DoorTransition, ResetStateMakesAFreshInstanceThatOpensItsDoor) {
    game->frames(1);
    settle();
    auto* before = FlxG::state;
    MusicBeatState::resetState();
    runUntil([before] { return FlxG::state != before; });
    EXPECT_EQ(record.created, (std::vector<std::string>{"First", "First"}));
    EXPECT_NE(record.doorBeforeCreate.back(), "");  // it went through the closing door
    EXPECT_TRUE(dynamic_cast<FirstRoom*>(FlxG::state));
    game->frames(1);
    auto opening = doorOf(FlxG::state);
    ASSERT_TRUE(opening);
    EXPECT_TRUE(opening->isTransIn);
}

TEST_F(DoorTransition, GetStateSeesOnlyBeatStates) {
    game->frames(1);
    EXPECT_EQ(MusicBeatState::getState(), FlxG::state);
    FlxG::switchState(std::make_shared<flixel::FlxState>());
    game->frames(1);
    EXPECT_EQ(MusicBeatState::getState(), nullptr);
}

TEST_F(DoorTransition, LoadAndSwitchStateSetsTheLevelAndGoesThroughTheDoor) {
    game->frames(1);
    settle();
    FlxG::sound.playMusic(Paths::sound("transOpen"), 1, true);
    ASSERT_TRUE(FlxG::sound.music && FlxG::sound.music->playing());

    StageData::forceNextDirectory = "hallway";
    LoadingState::loadAndSwitchState(std::make_shared<SecondRoom>());
    EXPECT_EQ(Paths::currentLevel, "hallway");
    EXPECT_TRUE(FlxG::sound.music->playing());
    game->frames(1);
    EXPECT_TRUE(doorOf(FlxG::state));
    runUntil([] { return record.created.size() == 2; });
    EXPECT_EQ(record.created.back(), "Second");

    // Asked to, it stops the music before the door closes.
    settle();
    LoadingState::loadAndSwitchState(std::make_shared<ThirdRoom>(), true);
    EXPECT_EQ(Paths::currentLevel, "shared");
    EXPECT_FALSE(FlxG::sound.music->playing());
}

TEST_F(DoorTransition, ThePreloadingScreenWaitsForItsLoadsAndTheIntro) {
    game->frames(1);
    settle();
    auto screen = std::make_shared<LoadingState>(std::make_shared<SecondRoom>(), false, "hallway");
    FlxG::switchState(screen);
    game->frames(2);
    ASSERT_EQ(FlxG::state, screen.get());
    EXPECT_FALSE(doorOf(FlxG::state));
    ASSERT_TRUE(screen->callbacks);
    // The intro, "shared" and the level were handed out; the libraries load at once here.
    EXPECT_EQ(screen->callbacks->length(), 3);
    EXPECT_EQ(screen->callbacks->numRemaining(), 1);
    EXPECT_NEAR(screen->targetShit, 2.0 / 3, 1e-9);
    EXPECT_TRUE(lime::utils::Assets::hasLibrary("hallway"));
    ASSERT_TRUE(screen->loadart && screen->loadart->graphic);
    EXPECT_EQ(screen->loadart->scrollFactor.x, 0);

    // The intro keeps the screen up for 1.5 seconds; then the door, then the target.
    const int waited = 2 + runUntil([] { return record.created.size() == 2; });
    EXPECT_GE(waited, 90);
    EXPECT_EQ(record.created.back(), "Second");
    EXPECT_NE(record.doorBeforeCreate.back(), "");
    EXPECT_EQ(screen->targetShit, 1);
    // The splash eased towards 88 % of the game's width.
    EXPECT_NEAR(screen->loadart->width, 0.88 * FlxG::width, 2);
}

}  // namespace

namespace {

// Without the door's sheet (a broken install or a mod that dropped it) a switch must still
// happen, at once, rather than wait for a door that never shuts.
using DoorWithoutSheet = testing_support::GameTest;

TEST_F(DoorWithoutSheet, TheSwitchHappensAtOnce) {
    record = {};
    HeadlessGame game(flixel::FlxGame::factoryOf<FirstRoom>());
    game.frames(3);
    ASSERT_EQ(record.created, std::vector<std::string>{"First"});
    MusicBeatState::switchState(std::make_shared<SecondRoom>());
    game.frames(4);
    EXPECT_EQ(record.created, (std::vector<std::string>{"First", "Second"}));
    game.frames(4);
    EXPECT_FALSE(FlxG::state->subState) << "the opening door closes itself too";
}

}  // namespace
