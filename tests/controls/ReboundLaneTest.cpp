// A lane key rebound on the key-binding page is the key the play state judges by.

#include "options/ControlsSubState.h"

#include "support/JudgeFixture.h"

#include <flixel/FlxState.h>
#include <flixel/input/keyboard/FlxKey.h>

namespace {

using flixel::input::keyboard::FlxKey;
using judge_test::JudgeTest;
using judge_test::note;
using options::ControlsSubState;

// Opens the key page at once, so the test needs no way through the options menu.
class Host : public flixel::FlxState {
public:
    void create() override {
        flixel::FlxState::create();
        openSubState(std::make_shared<ControlsSubState>());
    }
};

class ReboundLane : public JudgeTest {
protected:
    void tap(int key) { game_->tap(key); }
    // A key event as the backend hands it over, handled at once.
    static void keyEvent(int code, bool down) {
        backend::Event event;
        event.type = down ? backend::EventType::KeyDown : backend::EventType::KeyUp;
        event.keyCode = code;
        flixel::input::devices().onEvent(event);
    }
    // Moves the song to the given time, presses, and lets one frame judge the press. The release
    // afterwards makes the next tap a new press and not a held key.
    void tapAt(int code, double ms) {
        runTo(ms);
        keyEvent(code, true);
        game_->frames(1);
        keyEvent(code, false);
    }
};

TEST_F(ReboundLane, TheNewMainKeyHitsTheLaneAndTheOldOneNoLonger) {
    // The page takes its row and column from these statics, so they are set before it is made.
    ControlsSubState::curSelected = 1;  // the left lane
    ControlsSubState::curAlt = false;
    game_ = std::make_unique<HeadlessGame>([] { return std::make_shared<Host>(); });
    // Gives the page time to open and to get past its first frames, in which accept is ignored.
    game_->frames(8);
    tap(FlxKey::ENTER);
    tap(FlxKey::J);
    tap(FlxKey::ESCAPE);
    ASSERT_EQ(ClientPrefs::keyBinds["note_left"], (std::vector<int>{FlxKey::J, FlxKey::LEFT}));

    // Three notes in one lane, a second apart, so each key gets a note of its own and the hit
    // count goes 0, 1, 2.
    PlayState& play = start(Dynamic::array({note(1000, 0), note(2000, 0), note(3000, 0)}));
    tapAt(FlxKey::A, 1000);
    EXPECT_EQ(play.score.songHits, 0) << "the key the lane had before";
    tapAt(FlxKey::J, 2000);
    EXPECT_EQ(play.score.songHits, 1);
    tapAt(FlxKey::LEFT, 3000);
    EXPECT_EQ(play.score.songHits, 2) << "the alternate key is still the lane's";
}

}  // namespace
