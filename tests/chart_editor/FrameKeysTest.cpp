// The editor's frame: playing and pausing, moving between sections, the snap, the zoom, the
// playback rate, the tab keys and the rule that typing holds the keys back.

#include "support/ChartEditorFixture.h"

#include "AttachedSprite.h"
#include "Paths.h"
#include "TitleState.h"

#include <flixel/input/keyboard/FlxKey.h>
#include <openfl/media/Sound.h>

#include <flixel/sound/FlxSound.h>
#include <flixel/util/FlxSave.h>
#include <algorithm>

using namespace chart_editor_test;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

namespace {

// Four 4-beat sections (1600 ms each) over an instrumental long enough for all of them.
SongChart fourSections() {
    return chart(Dynamic::array({section(), section(), section(), section()}));
}

double musicTime() {
    return FlxG::sound.music->time();
}

}  // namespace

TEST_F(ChartEditorTest, SpacePlaysAndPausesAndTheStrumLineFollowsTheMusic) {
    ChartingState& state = start(fourSections());
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_FALSE(FlxG::sound.music->playing());
    tap(FlxKey::SPACE);
    EXPECT_TRUE(FlxG::sound.music->playing());
    game->frames(30);
    const double time = musicTime();
    EXPECT_GT(time, 400);
    tap(FlxKey::SPACE);
    EXPECT_FALSE(FlxG::sound.music->playing());
    // One step is one cell at zoom 1.
    EXPECT_NEAR(state.strumLine->y, musicTime() / 100 * 40, 0.5);
    EXPECT_NE(state.bpmTxt->text().find("\nSection: 0\n"), std::string::npos);
}

TEST_F(ChartEditorTest, DAndAMoveBetweenSectionsAndWrapAtTheEnds) {
    ChartingState& state = start(fourSections());
    const int last = int(state._song.sectionCount()) - 1;  // the editor added one on entry
    tap(FlxKey::D);
    EXPECT_EQ(ChartingState::curSec, 1);
    EXPECT_DOUBLE_EQ(musicTime(), 1600);
    tapWith(FlxKey::SHIFT, FlxKey::D);  // four on, past the last section: back to the first
    EXPECT_EQ(ChartingState::curSec, 0);
    EXPECT_DOUBLE_EQ(musicTime(), 0);
    tap(FlxKey::A);  // before the first: the last
    EXPECT_EQ(ChartingState::curSec, last);
    EXPECT_DOUBLE_EQ(musicTime(), 1600.0 * last);
    tap(FlxKey::A);
    EXPECT_EQ(ChartingState::curSec, last - 1);
    tapWith(FlxKey::SHIFT, FlxKey::A);  // four back from section 3: none there, the first
    EXPECT_EQ(ChartingState::curSec, 0);
}

TEST_F(ChartEditorTest, WAndSSeekFreelyAndUpAndDownStepBySnaps) {
    start(fourSections());
    game->press(FlxKey::S);
    game->frames(60);
    game->release(FlxKey::S);
    game->frames(1);
    EXPECT_NEAR(musicTime(), 700, 15);
    tap(FlxKey::W);
    EXPECT_LT(musicTime(), 700);

    ChartingState::quantization = 4;  // a beat, 400 ms
    FlxG::sound.music->setTime(1000);
    game->frames(1);
    tap(FlxKey::DOWN);
    EXPECT_NEAR(musicTime(), 1600, 1);
    tap(FlxKey::UP);
    EXPECT_NEAR(musicTime(), 1200, 1);
}

TEST_F(ChartEditorTest, LeftAndRightStepThroughTheSnapsAndTheCursorFollowsTheSnap) {
    ChartingState& state = start(fourSections());
    EXPECT_EQ(ChartingState::quantization, 16);
    tap(FlxKey::RIGHT);
    EXPECT_EQ(ChartingState::quantization, 20);
    for (int i = 0; i < 7; ++i)
        tap(FlxKey::RIGHT);
    EXPECT_EQ(ChartingState::quantization, 4);  // wrapped past 192
    EXPECT_EQ(ChartingState::curQuant, 0);
    tap(FlxKey::LEFT);
    EXPECT_EQ(ChartingState::quantization, 192);
    EXPECT_EQ(state.quant->animation.frameIndex(), 10);

    // The cursor cell moves by a 192nd: 40 / 12 pixels, at any zoom.
    tap(FlxKey::X);
    mouseAt(cellX(2), 100);
    EXPECT_NEAR(state.dummyArrow->y, std::floor(100 / (40.0 / 12)) * (40.0 / 12), 1e-9);
    ChartingState::quantization = 16;
    mouseAt(cellX(2), 100);
    EXPECT_DOUBLE_EQ(state.dummyArrow->y, 80);
    EXPECT_TRUE(state.dummyArrow->visible);
    mouseAt(-100, 100);
    EXPECT_FALSE(state.dummyArrow->visible);
}

TEST_F(ChartEditorTest, ZAndXZoomWithinTheListAndRebuildTheGrid) {
    ChartingState& state = start(fourSections());
    tap(FlxKey::X);
    EXPECT_EQ(state.curZoom, 3);
    EXPECT_EQ(state.zoomTxt->text(), "Zoom: 1 / 2");
    EXPECT_DOUBLE_EQ(state.gridBG->height, 40 * 16 * 2);
    for (int i = 0; i < 10; ++i)
        tap(FlxKey::X);
    EXPECT_EQ(state.curZoom, 10);
    EXPECT_DOUBLE_EQ(state.gridBG->height, 40 * 16 * 24);
    for (int i = 0; i < 12; ++i)
        tap(FlxKey::Z);
    EXPECT_EQ(state.curZoom, 0);
    EXPECT_EQ(state.zoomTxt->text(), "Zoom: 4 / 1");
    tapWith(FlxKey::CONTROL, FlxKey::X);  // X still zooms; only CONTROL+Z is reserved
    EXPECT_EQ(state.curZoom, 1);
    tapWith(FlxKey::CONTROL, FlxKey::Z);
    EXPECT_EQ(state.curZoom, 1);
}

TEST_F(ChartEditorTest, ThePlaybackRateStaysWithinHalfAndThreeAndAltResetsIt) {
    ChartingState& state = start(fourSections());
    tap(FlxKey::RBRACKET);
    EXPECT_NEAR(state.playbackSpeed, 1.01, 1e-9);
    game->press(FlxKey::SHIFT);
    game->press(FlxKey::RBRACKET);
    game->frames(400);
    EXPECT_DOUBLE_EQ(state.playbackSpeed, 3);
    EXPECT_DOUBLE_EQ(FlxG::sound.music->pitch(), 3);
    game->release(FlxKey::RBRACKET);
    game->press(FlxKey::LBRACKET);
    game->frames(400);
    game->release(FlxKey::LBRACKET);
    game->release(FlxKey::SHIFT);
    game->frames(1);
    EXPECT_DOUBLE_EQ(state.playbackSpeed, 0.5);
    tapWith(FlxKey::ALT, FlxKey::LBRACKET);
    EXPECT_DOUBLE_EQ(state.playbackSpeed, 1);
}

TEST_F(ChartEditorTest, TabCyclesTheFirstThreePages) {
    ChartingState& state = start(fourSections());
    const int forward[] = {1, 2, 0};
    for (int expected : forward) {
        tap(FlxKey::TAB);
        EXPECT_EQ(state.tabs.selectedTab, expected);
        EXPECT_EQ(state.UI_box->selected_tab(), expected) << "the box shows that page";
    }
    state.UI_box->set_selected_tab(4);  // Charting
    tap(FlxKey::TAB);
    EXPECT_EQ(state.tabs.selectedTab, 0);
    tapWith(FlxKey::SHIFT, FlxKey::TAB);
    EXPECT_EQ(state.tabs.selectedTab, 2);
    state.UI_box->set_selected_tab(4);
    tapWith(FlxKey::SHIFT, FlxKey::TAB);
    EXPECT_EQ(state.tabs.selectedTab, 3);
}

TEST_F(ChartEditorTest, TypingHoldsTheEditorKeysAndTheVolumeKeysBack) {
    ChartingState& state = start(fourSections());
    EXPECT_EQ(FlxG::sound.muteKeys, TitleState::muteKeys);
    state.UI_songTitle->setHasFocus(true);
    tap(FlxKey::D);
    tap(FlxKey::SPACE);
    EXPECT_EQ(ChartingState::curSec, 0);
    EXPECT_FALSE(FlxG::sound.music->playing());
    EXPECT_TRUE(FlxG::sound.muteKeys.empty());
    EXPECT_TRUE(FlxG::sound.volumeUpKeys.empty());
    EXPECT_TRUE(FlxG::sound.volumeDownKeys.empty());
    // ENTER only takes the focus away.
    tap(FlxKey::ENTER);
    EXPECT_FALSE(state.tabs.textHasFocus);
    EXPECT_EQ(FlxG::state, &state);
    EXPECT_EQ(FlxG::sound.volumeUpKeys, TitleState::volumeUpKeys);

    // An open list holds the editor's keys but not the volume keys.
    state.stageDropDown->showList(true);
    tap(FlxKey::D);
    EXPECT_EQ(ChartingState::curSec, 0);
    EXPECT_EQ(FlxG::sound.muteKeys, TitleState::muteKeys);
}

TEST_F(ChartEditorTest, PlayingIntoTheNextSectionTurnsThePage) {
    ChartingState& state = start(fourSections());
    FlxG::sound.music->setTime(1590);
    tap(FlxKey::SPACE);
    game->frames(3);
    EXPECT_EQ(ChartingState::curSec, 1);
    EXPECT_GT(musicTime(), 1600);  // the music was not moved
    EXPECT_GE(state.strumLine->y, 0);
    EXPECT_LT(state.strumLine->y, 80);
}

TEST_F(ChartEditorTest, VortexKeysToggleNotesAtTheStrumLineAndNeverMakeANegativeSustain) {
    ChartingState& state = start(fourSections());
    ChartingState::vortex = true;
    FlxG::sound.music->setTime(400);
    game->frames(1);
    tap(FlxKey::THREE);
    Dynamic notes = state._song.section(0).sectionNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_DOUBLE_EQ(notes[0][0].asFloat(), 400);
    EXPECT_EQ(notes[0][1].asInt(), 2);
    // SHIFT places hurt notes; holding the new note's key while stepping by beats drags its
    // tail, never below 0.
    game->press(FlxKey::SHIFT);
    game->press(FlxKey::FIVE);
    game->frames(1);
    game->release(FlxKey::SHIFT);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1][3].asString(), "Hurt Note");
    ChartingState::quantization = 4;
    tap(FlxKey::DOWN);  // to beat 2: the tail reaches a step before it
    EXPECT_DOUBLE_EQ(notes[1][2].asFloat(), 800 - 400 - 100);
    game->frames(10);
    tap(FlxKey::UP);  // back to beat 1, the note's own time: the tail would go negative
    game->release(FlxKey::FIVE);
    game->frames(1);
    EXPECT_DOUBLE_EQ(notes[1][2].asFloat(), 0);
    // The tween brought the music back a beat; the first note's key now removes it there.
    game->frames(10);
    FlxG::sound.music->setTime(400);
    game->frames(1);
    tap(FlxKey::THREE);
    EXPECT_EQ(notes.size(), 1u);
}

namespace {

// Runs frames and collects the one-shot sounds of `key` started in them, as their pans (a
// one-shot leaves the engine's list once it has played, so the list is read every frame). The
// sounds seen are held, so a later one cannot come back at a freed one's address unnoticed.
class SoundWatch {
public:
    explicit SoundWatch(const std::string& key) : wanted_(Paths::sound(key)) {}
    void frames(HeadlessGame& game, int count) {
        for (int i = 0; i < count; ++i) {
            game.frames(1);
            for (const auto& sound : flixel::FlxG::sound.list.members)
                if (sound && wanted_ && sound->sound() == wanted_ &&
                    std::find(seen_.begin(), seen_.end(), sound) == seen_.end()) {
                    seen_.push_back(sound);
                    pans.push_back(sound->pan());
                }
        }
    }
    std::vector<double> pans;

private:
    std::shared_ptr<openfl::media::Sound> wanted_;
    std::vector<std::shared_ptr<flixel::sound::FlxSound>> seen_;
};

}  // namespace

TEST_F(ChartEditorTest, PassingNotesSoundOnceForEachLaneNumberInAFrame) {
    // Lanes 1 and 5 share their lane number, lane 2 does not; all three lie at 300 ms.
    ChartingState& state = start(chart(Dynamic::array(
        {section(Dynamic::array({note(300, 1), note(300, 5), note(300, 2)})), section()})));
    state.tabs.playSoundHero = true;
    state.tabs.playSoundRival = true;
    SoundWatch hits("hitsound");
    tap(FlxKey::SPACE);
    hits.frames(*game, 30);
    EXPECT_EQ(hits.pans, (std::vector<double>{-0.3, -0.3}));
}

TEST_F(ChartEditorTest, TheMetronomeTicksOnEveryBeatOfItsTempo) {
    ChartingState& state = start(chart(Dynamic::array({section(), section()})));
    state.tabs.metronome = true;
    state.tabs.metronomeBpm = 120;
    FlxG::sound.music->setTime(100);
    game->frames(1);
    SoundWatch ticks("Metronome_Tick");
    tap(FlxKey::SPACE);
    ticks.frames(*game, 58);  // about a second: past 500 and 1000 ms
    EXPECT_EQ(ticks.pans.size(), 2u);
}
