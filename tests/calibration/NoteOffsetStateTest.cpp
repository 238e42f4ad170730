// The delay and combo calibration screen on the headless game over the built assets: delay
// steps and holding, the beat visuals following the delay on the virtual clock, the combo
// offsets by keys and by mouse drags, reset, the cursor, and the way back to the options menu.

#include "Alphabet.h"
#include "ClientPrefs.h"
#include "Paths.h"
#include "options/NoteOffsetState.h"
#include "options/OptionsState.h"

#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"
#include "support/SavedOnDisk.h"

#include <backend/Backend.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxBar.h>
#include <lime/media/AudioBuffer.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

// Gives null when the running state is of another type, so it serves both as a check and as the
// condition to wait for during a state switch.
template <class T>
T* current() {
    return dynamic_cast<T*>(FlxG::state);
}

// Tests set ClientPrefs first, then call open() and drive the screen with keys and mouse events.
// Input needs frames to take effect, so the helpers and tests run them between events.
class Calibration : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        ASSERT_TRUE(FlxG::save.bind("save"));
    }
    void TearDown() override { game.reset(); }

    // Starts a game directly on the calibration screen, which comes up in combo mode. The tests
    // press ENTER to reach the delay mode.
    void open() {
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<NoteOffsetState>(); });
        game->frames(2);
        screen = current<NoteOffsetState>();
        ASSERT_NE(screen, nullptr);
    }
    void tap(int key) { game->tap(key); }
    void mouse(backend::EventType type, double x = 0, double y = 0) {
        backend::Event event;
        event.type = type;
        event.x = x;
        event.y = y;
        event.button = 0;
        game->backend->inject(event);
    }
    void moveMouse(double x, double y) { mouse(backend::EventType::MouseMove, x, y); }
    // Presses at `from`, moves by (dx, dy) over a few frames and lets go.
    void drag(double fromX, double fromY, double dx, double dy) {
        // The cursor gets a frame at the starting point before the button goes down, so the press
        // lands on what lies there.
        moveMouse(fromX, fromY);
        game->frames(1);
        mouse(backend::EventType::MouseDown, fromX, fromY);
        game->frames(1);
        // Four equal steps, so a drag of 20 passes 5, 10, 15 and 20. The last one already reaches
        // the end point, and the release there adds no movement.
        for (int i = 1; i <= 4; ++i) {
            moveMouse(fromX + dx * i / 4, fromY + dy * i / 4);
            game->frames(1);
        }
        mouse(backend::EventType::MouseUp, fromX + dx, fromY + dy);
        game->frames(1);
    }
    static double centreX(const flixel::FlxSprite& s) { return s.x + s.width / 2; }
    static double centreY(const flixel::FlxSprite& s) { return s.y + s.height / 2; }
    static Dynamic onDisk(const std::string& field) { return testing_support::savedOnDisk(field); }

    std::unique_ptr<HeadlessGame> game;
    // Points into the state that the game runs, so it must not be used after game.reset() or once
    // another state has replaced the screen.
    NoteOffsetState* screen = nullptr;
};

TEST_F(Calibration, APressStepsTheDelayByOneWithinItsRange) {
    struct Case {
        int stored;
        int key;
        int expected;
    };
    // The last two rows press outward at the ends of the range: 0 and 500 are both allowed values
    // and are held.
    for (const Case& c : {Case{40, FlxKey::RIGHT, 41}, Case{40, FlxKey::LEFT, 39},
                          Case{0, FlxKey::LEFT, 0}, Case{500, FlxKey::RIGHT, 500}}) {
        ClientPrefs::noteOffset = c.stored;
        open();
        tap(FlxKey::ENTER);  // to the delay mode
        ASSERT_FALSE(screen->onComboMenu);
        tap(c.key);
        EXPECT_EQ(ClientPrefs::noteOffset, c.expected) << "from " << c.stored;
        EXPECT_EQ(screen->timeTxt->text(), "Current offset: " + std::to_string(c.expected) + " ms");
        // The old game must be gone before the next open(), since assigning a new one there would
        // build it while the old one still lived.
        game.reset();
    }
}

TEST_F(Calibration, HoldingMovesTheDelayByAHundredASecondAfterHalfASecond) {
    ClientPrefs::noteOffset = 100;
    open();
    tap(FlxKey::ENTER);
    game->press(FlxKey::RIGHT);
    game->frames(30);  // half a second: only the press's own step
    EXPECT_EQ(ClientPrefs::noteOffset, 101);
    game->frames(60);  // one more second
    // 101 from the press plus 100 for the second held. The tolerance covers how the movement is
    // split over frames.
    EXPECT_NEAR(ClientPrefs::noteOffset, 201, 3);
    game->release(FlxKey::RIGHT);
    game->frames(1);
    // Read after a frame with the key up, so movement from the last held frame is not taken for
    // movement after the release.
    const int afterRelease = ClientPrefs::noteOffset;
    game->frames(30);
    EXPECT_EQ(ClientPrefs::noteOffset, afterRelease) << "letting go stops the movement";

    game->press(FlxKey::LEFT);
    // Four seconds less the half second of waiting would move about 350, more than the roughly 201
    // there is, so the delay has to stop at 0.
    game->frames(60 * 4);  // far past zero
    EXPECT_EQ(ClientPrefs::noteOffset, 0);
    EXPECT_EQ(screen->barPercent, 0);
    game->release(FlxKey::LEFT);
    game->frames(1);

    // Changed while the screen is open. The hold has to carry on from this 480: from the 0 left on
    // the bar, two seconds would reach only about 150.
    ClientPrefs::noteOffset = 480;
    game->press(FlxKey::RIGHT);
    game->frames(60 * 2);
    EXPECT_EQ(ClientPrefs::noteOffset, 500);
    EXPECT_EQ(screen->barPercent, 500);
}

TEST_F(Calibration, TheTextShowsTheDelayRoundedDownAndTheStoreRoundsToNearest) {
    open();
    // Set directly because key presses step by whole numbers. 12.6 tells the two roundings apart:
    // 12 in the text, 13 in the store.
    screen->barPercent = 12.6;
    screen->updateNoteDelay();
    EXPECT_EQ(screen->timeTxt->text(), "Current offset: 12 ms");
    EXPECT_EQ(ClientPrefs::noteOffset, 13);
}

TEST_F(Calibration, ResetZeroesTheDelayInDelayModeAndTheOffsetsInComboMode) {
    ClientPrefs::noteOffset = 120;
    ClientPrefs::comboOffset = {5, -6, 7, 8};
    open();
    tap(FlxKey::R);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into more macro arguments.
    EXPECT_EQ(ClientPrefs::comboOffset, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(ClientPrefs::noteOffset, 120) << "combo mode leaves the delay alone";
    EXPECT_EQ(screen->dumbTexts->members[1]->text(), "[0, 0]");

    // The offsets are made non-zero again, so the last check can tell whether R in delay mode
    // touched them.
    ClientPrefs::comboOffset = {1, 2, 3, 4};
    tap(FlxKey::ENTER);
    tap(FlxKey::R);
    EXPECT_EQ(ClientPrefs::noteOffset, 0);
    EXPECT_EQ(ClientPrefs::comboOffset, (std::array<int, 4>{1, 2, 3, 4}));
}

// The song position at which the state handles beat 2 (its first zoom and "Beat Hit!").
double secondBeatAt(HeadlessGame& game, NoteOffsetState& screen) {
    // The 240 frames are four seconds, well past beat 2 even with the 250 ms delay used below. The
    // loop stops on the first frame that has handled the beat, so zoom and alpha are read on that
    // frame.
    for (int i = 0; i < 240 && screen.lastBeatHit < 2; ++i)
        game.frames(1);
    EXPECT_EQ(screen.lastBeatHit, 2);
    EXPECT_DOUBLE_EQ(FlxG::camera->zoom, 1.15);
    EXPECT_EQ(screen.beatText->alpha, 1);
    // Without music the result is -1, which is far outside the caller's tolerance for the
    // undelayed run.
    return FlxG::sound.music ? FlxG::sound.music->time() : -1;
}

TEST_F(Calibration, TheBeatVisualsFireLaterByTheDelay) {
    ClientPrefs::noteOffset = 0;
    open();
    const double onTime = secondBeatAt(*game, *screen);
    // Two beats at 128 bpm are 937.5 ms. A beat is noticed only when a frame runs, about every 17
    // ms, hence the tolerance of 20.
    EXPECT_NEAR(onTime, 2 * 60000.0 / 128, 20);
    game.reset();

    ClientPrefs::noteOffset = 250;
    open();
    const double delayed = secondBeatAt(*game, *screen);
    // Comparing the two runs leaves out whatever lag both share, so what remains is the delay
    // itself.
    EXPECT_NEAR(delayed - onTime, 250, 20);
}

TEST_F(Calibration, TheBeatTextIsScaledAsAWholeWithItsLettersTogether) {
    open();
    const Alphabet& scaled = *screen->beatText;
    const Alphabet unscaled(0, 0, "Beat Hit!", true);
    ASSERT_EQ(scaled.letters.size(), unscaled.letters.size());
    // From the left edge of the first letter to the right edge of the last. It grows if letters
    // shrink but keep their old positions, which checking widths alone would not show.
    auto span = [](const Alphabet& text) {
        return text.letters.back()->x + text.letters.back()->width - text.letters.front()->x;
    };
    EXPECT_NEAR(span(scaled), 0.6 * span(unscaled), 2);
    // Neighbours touch, but for the one blank between the words (28 pixels, scaled).
    for (std::size_t i = 1; i < scaled.letters.size(); ++i) {
        const auto& before = *scaled.letters[i - 1];
        // At most 28 * 0.6 + 1 = 17.8 pixels between neighbours. Overlapping letters give a
        // negative gap and pass.
        EXPECT_LE(scaled.letters[i]->x - (before.x + before.width), 28 * 0.6 + 1) << i;
    }
}

TEST_F(Calibration, KeysMoveTheComboOffsetsOneOrTenWithShift) {
    struct Case {
        int key;
        std::size_t index;
        int delta;
    };
    ClientPrefs::comboOffset = {0, 0, 0, 0};
    open();
    const double ratingX = screen->rating->x, ratingY = screen->rating->y;
    // Entries 0 and 1 are the rating's x and y, 2 and 3 those of the numbers. Up and W raise the
    // offset although screen y grows downward.
    for (const Case& c : {Case{FlxKey::LEFT, 0, -1}, Case{FlxKey::RIGHT, 0, 1},
                          Case{FlxKey::UP, 1, 1}, Case{FlxKey::DOWN, 1, -1}, Case{FlxKey::A, 2, -1},
                          Case{FlxKey::D, 2, 1}, Case{FlxKey::W, 3, 1}, Case{FlxKey::S, 3, -1}}) {
        for (bool shift : {false, true}) {
            // The expected array starts from the values before the press and is compared whole, so
            // a key that also moves another entry is caught.
            const auto before = ClientPrefs::comboOffset;
            if (shift)
                game->press(FlxKey::SHIFT);
            tap(c.key);
            if (shift)
                game->release(FlxKey::SHIFT);
            auto expected = before;
            expected[c.index] += shift ? 10 * c.delta : c.delta;
            EXPECT_EQ(ClientPrefs::comboOffset, expected) << "key " << c.key << " shift " << shift;
        }
    }
    ClientPrefs::comboOffset = {0, 0, 0, 0};
    game->press(FlxKey::SHIFT);
    tap(FlxKey::LEFT);
    tap(FlxKey::UP);
    game->release(FlxKey::SHIFT);
    EXPECT_EQ(ClientPrefs::comboOffset, (std::array<int, 4>{-10, 10, 0, 0}));
    // Screen positions are compared with those at offset zero: -10 moves the rating 10 pixels
    // left, and +10 in y moves it 10 pixels up, to a smaller y.
    EXPECT_DOUBLE_EQ(screen->rating->x, ratingX - 10) << "a larger x is further right";
    EXPECT_DOUBLE_EQ(screen->rating->y, ratingY - 10) << "a larger y is higher up";
    EXPECT_EQ(screen->dumbTexts->members[1]->text(), "[-10, 10]");
}

TEST_F(Calibration, DraggingTheRatingDownLowersItsOffset) {
    ClientPrefs::comboOffset = {0, 0, 0, 0};
    open();
    auto& rating = *screen->rating;
    // A point on the rating's top edge, clear of the numbers below it.
    const double x = centreX(rating), y = rating.y + 2, ratingY = rating.y;
    drag(x, y, 0, 20);
    // Moving 20 pixels down makes the y offset -20, as a larger offset is higher on the screen. x
    // stays 0 because the drag is vertical.
    EXPECT_EQ(ClientPrefs::comboOffset, (std::array<int, 4>{0, -20, 0, 0}));
    EXPECT_DOUBLE_EQ(rating.y, ratingY + 20);
    EXPECT_FALSE(screen->holdingObjectType.has_value()) << "letting go drops it";

    moveMouse(x + 50, y + 50);
    game->frames(2);
    EXPECT_EQ(ClientPrefs::comboOffset, (std::array<int, 4>{0, -20, 0, 0}))
        << "moving after letting go drags nothing";
}

TEST_F(Calibration, APressWhereNumbersAndRatingOverlapTakesTheNumbers) {
    ClientPrefs::comboOffset = {0, 0, 0, 0};
    open();
    // Move the numbers up onto the rating's centre.
    const auto& rating = *screen->rating;
    const auto& nums = *screen->comboNums;
    // The x offset moves the numbers right, so it is target minus current. The y offset moves them
    // up, so the difference is turned round: numbers centred at 400 and a rating at 300 need +100.
    ClientPrefs::comboOffset[2] = int(std::lround(centreX(rating) - centreX(nums)));
    ClientPrefs::comboOffset[3] = int(std::lround(centreY(nums) - centreY(rating)));
    // The offsets were written straight to ClientPrefs, so the sprites have to be placed again
    // before the press is aimed at them.
    screen->repositionCombo();
    const auto before = ClientPrefs::comboOffset;
    drag(centreX(rating), centreY(rating), 30, 0);
    EXPECT_EQ(ClientPrefs::comboOffset[0], 0);
    EXPECT_EQ(ClientPrefs::comboOffset[1], 0);
    // Had the rating taken the press, the 30 pixels would show up in entry 0 instead.
    EXPECT_EQ(ClientPrefs::comboOffset[2], before[2] + 30);
    EXPECT_EQ(ClientPrefs::comboOffset[3], before[3]);
}

TEST_F(Calibration, TheCursorShowsInComboModeOnly) {
    open();
    EXPECT_TRUE(FlxG::mouse.visible());
    EXPECT_TRUE(screen->rating->visible);
    EXPECT_FALSE(screen->timeBar->visible);
    tap(FlxKey::ENTER);
    EXPECT_FALSE(FlxG::mouse.visible());
    EXPECT_FALSE(screen->rating->visible);
    EXPECT_TRUE(screen->timeBar->visible);
    EXPECT_EQ(screen->changeModeText->text(), "< NOTE/BEAT DELAY (PRESS ACCEPT TO SWITCH) >");

    // In delay mode a drag moves nothing.
    const auto before = ClientPrefs::comboOffset;
    // The hidden rating still has its position, so this is a drag that would move it in combo
    // mode.
    drag(centreX(*screen->rating), centreY(*screen->rating), 0, 40);
    EXPECT_EQ(ClientPrefs::comboOffset, before);

    // Back to combo mode first, where the cursor shows. Leaving from delay mode would find it
    // hidden already and prove nothing.
    tap(FlxKey::ENTER);
    EXPECT_TRUE(FlxG::mouse.visible());
    tap(FlxKey::ESCAPE);
    EXPECT_FALSE(FlxG::mouse.visible()) << "hidden when the screen is left";
}

TEST_F(Calibration, BackReturnsToANewOptionsMenuThatSavesTheOffsets) {
    ClientPrefs::noteOffset = 0;
    ClientPrefs::comboOffset = {0, 0, 0, 0};
    open();
    // D adds 1 to the numbers' x, and the two RIGHT presses after the mode switch bring the delay
    // to 2. These are the values looked for on disk.
    tap(FlxKey::D);
    tap(FlxKey::ENTER);
    tap(FlxKey::RIGHT);
    tap(FlxKey::RIGHT);
    tap(FlxKey::ESCAPE);
    // The switch takes some frames, so the test waits up to 120 of them, two seconds. From here on
    // `screen` is no longer the running state.
    ASSERT_TRUE(game->runUntil([] { return current<OptionsState>() != nullptr; }, 120));
    game->frames(2);
    EXPECT_EQ(onDisk("noteOffset").asInt(-1), 2);
    const Dynamic combo = onDisk("comboOffset");
    ASSERT_EQ(combo.size(), 4u);
    EXPECT_EQ(combo[2].asInt(), 1);
    ASSERT_NE(FlxG::sound.music, nullptr);
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::returnSound("music", "menumusic"));
    EXPECT_TRUE(FlxG::sound.music->playing());
}

TEST_F(Calibration, TheOptionsEntryOpensTheScreen) {
    // Chosen before the menu is created, so that ENTER acts on this entry without moving through
    // the list.
    OptionsState::curSelected = 2;
    game = std::make_unique<HeadlessGame>([] { return std::make_shared<OptionsState>(); });
    game->frames(60);
    ASSERT_NE(current<OptionsState>(), nullptr);
    tap(FlxKey::ENTER);
    ASSERT_TRUE(game->runUntil([] { return current<NoteOffsetState>() != nullptr; }, 120));
    ASSERT_NE(FlxG::sound.music, nullptr);
    game->frames(2);
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::returnSound("music", "offsetSong"));
    EXPECT_TRUE(FlxG::sound.music->playing());
}

// The calibration loop is four whole bars at 128 bpm (7.5 s) whose end runs into its start.
TEST_F(Calibration, TheSongLoopsFourBarsAt128BeatsAMinute) {
    auto buffer = lime::media::AudioBuffer::fromFile(std::string(BVP_ASSET_ROOT) +
                                                     "/assets/music/offsetSong.ogg");
    ASSERT_NE(buffer, nullptr);
    // Sixteen beats at 128 bpm last 7.5 s, and 330750 frames over 7.5 s are 44100 a second. A few
    // frames more or less would make each pass of the loop drift from the beat.
    EXPECT_EQ(buffer->frames(), 330750u);
    ASSERT_EQ(buffer->channels(), 2);
    const auto& s = buffer->samples();
    // The jump from the last frame to the first is no larger than the loudest step inside.
    int largestStep = 0;
    // Samples of the two channels alternate, so the previous sample of the same channel is two
    // places back.
    for (std::size_t i = 2; i < s.size(); ++i)
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 2]));
    // For each channel, the first sample is compared with the one in the last frame, the step
    // heard when the loop wraps round.
    for (int ch = 0; ch < 2; ++ch)
        EXPECT_LE(std::abs(s[std::size_t(ch)] - s[s.size() - 2 + std::size_t(ch)]), largestStep);
}

}  // namespace
