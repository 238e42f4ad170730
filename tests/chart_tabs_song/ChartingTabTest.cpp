// The Charting page through clicks: the options it keeps in the save store and shows again on
// the next visit, the mute boxes and volume steppers, and its steppers' hold on the keys.

#include "chart_tabs_song/SongTabFixture.h"

#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxSave.h>

using namespace chart_tabs_song_test;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

namespace {

// The first test removes these nine keys before it opens the editor, so it sees the values the
// editor stores by itself and not leftovers of an earlier run. The click table further down holds
// seven of them; the voices waveform is clicked apart from it.
const char* const KEYS[] = {"chart_waveformInst",   "chart_waveformVoices", "mouseScrollingQuant",
                            "chart_vortex",         "ignoreWarnings",       "chart_playSoundHero",
                            "chart_playSoundRival", "chart_metronome",      "chart_noAutoScroll"};

}  // namespace

// Opens the editor twice on one save store: the first visit clicks the boxes, the second reads
// them without a click.
TEST_F(ChartTabsTest, TheOptionsAreSavedAsClickedAndShownOnTheNextVisit) {
    for (const char* key : KEYS)
        FlxG::save.data.remove(key);
    ChartingState& state = start(chart(Dynamic::array({section(), section()})));
    // With the keys gone, starting the editor has to write a false for each. The type is asserted
    // first, so a key that was not written stops the test before its value is read as a bool.
    for (const char* key : KEYS) {
        ASSERT_TRUE(FlxG::save.data[key].isBool()) << key;
        EXPECT_FALSE(FlxG::save.data[key].asBool()) << key;
    }
    showTab("Charting");
    const struct {
        const char* label;
        const char* key;
    } options[] = {{"Waveform for Instrumental", "chart_waveformInst"},
                   {"Mouse Scrolling Quantization", "mouseScrollingQuant"},
                   {"Vortex Editor (BETA)", "chart_vortex"},
                   {"Play Sound (Hero notes)", "chart_playSoundHero"},
                   {"Play Sound (Opponent notes)", "chart_playSoundRival"},
                   {"Metronome Enabled", "chart_metronome"},
                   {"Disable Autoscroll (Not Recommended)", "chart_noAutoScroll"}};
    for (const auto& option : options) {
        clickOn(checkBox("Charting", option.label));
        EXPECT_TRUE(checkBox("Charting", option.label).checked()) << option.label;
        EXPECT_TRUE(FlxG::save.data[option.key].asBool()) << option.key;
    }
    EXPECT_TRUE(ChartingState::vortex);
    EXPECT_TRUE(state.mouseQuant);
    EXPECT_TRUE(state.tabs.metronome);
    EXPECT_TRUE(state.tabs.disableAutoScrolling);

    // The two waveform sources exclude each other.
    clickOn(checkBox("Charting", "Waveform for Voices"));
    // The later click wins, both in the box and in the store, so a reopened editor cannot find two
    // sources chosen.
    EXPECT_FALSE(checkBox("Charting", "Waveform for Instrumental").checked());
    EXPECT_FALSE(FlxG::save.data["chart_waveformInst"].asBool());
    EXPECT_TRUE(FlxG::save.data["chart_waveformVoices"].asBool());

    game.reset();
    // This flag is static and would outlive the game on its own. Clearing it makes the check after
    // the second start prove that the value came from the save store.
    ChartingState::vortex = false;
    ChartingState& again = start(chart(Dynamic::array({section(), section()})));
    for (const auto& option : options) {
        // The click on the voices box cleared this one, so it is the one option of the table that
        // must not come back ticked.
        if (std::string(option.key) != "chart_waveformInst") {
            EXPECT_TRUE(checkBox("Charting", option.label).checked()) << option.label;
        }
    }
    EXPECT_TRUE(checkBox("Charting", "Waveform for Voices").checked());
    EXPECT_TRUE(ChartingState::vortex);
    EXPECT_TRUE(again.mouseQuant);  // the wheel snaps as the box shows
    EXPECT_TRUE(again.tabs.playSoundHero);
    EXPECT_TRUE(again.tabs.playSoundRival);
    EXPECT_TRUE(again.tabs.disableAutoScrolling);
}

// The box and the stepper both write the music's volume, and the last one used decides it.
TEST_F(ChartTabsTest, MuteBoxesSilenceATrackAndTheVolumeSteppersSetIt) {
    ChartingState& state = start(chart(Dynamic::array({section()})));
    showTab("Charting");
    clickOn(checkBox("Charting", "Mute Instrumental (in editor)"));
    EXPECT_DOUBLE_EQ(FlxG::sound.music->volume(), 0);
    const double shown = state.instVolume->value();
    // The box is still ticked here, yet one step down writes the stepper's new value to the music,
    // which is audible again.
    clickOn(*state.instVolume->button_minus);
    EXPECT_NEAR(state.instVolume->value(), shown - 0.1, 1e-9);
    EXPECT_DOUBLE_EQ(FlxG::sound.music->volume(), state.instVolume->value());
    clickOn(checkBox("Charting", "Mute Instrumental (in editor)"));
    EXPECT_DOUBLE_EQ(FlxG::sound.music->volume(), 1);  // unmuted: full, whatever the stepper
    EXPECT_NEAR(state.instVolume->value(), shown - 0.1, 1e-9);
}

// Reloading makes the tab's settings count again: the stepper's value if the box is clear, 0 if it
// is ticked.
TEST_F(ChartTabsTest, ReloadAudioKeepsTheInstrumentalAtTheTabsVolumeOrMuted) {
    ChartingState& state = start(chart(Dynamic::array({section()})));
    showTab("Charting");
    clickOn(*state.instVolume->button_minus);
    clickOn(*state.instVolume->button_minus);
    const double chosen = state.instVolume->value();
    // Two steps of 0.1 down: 0.6, 0.5, 0.4. A value other than the starting one is needed to tell
    // a kept volume from a reset one.
    EXPECT_DOUBLE_EQ(chosen, 0.4);  // from the 0.6 the editor starts at
    showTab("Song");
    clickOn(button("Song", "Reload Audio"));
    EXPECT_DOUBLE_EQ(FlxG::sound.music->volume(), chosen);

    showTab("Charting");
    clickOn(checkBox("Charting", "Mute Instrumental (in editor)"));
    showTab("Song");
    // The stepper still stands at 0.4 here, so a volume of 0 shows that the mute box goes before
    // it.
    clickOn(button("Song", "Reload Audio"));
    EXPECT_DOUBLE_EQ(FlxG::sound.music->volume(), 0);
}

TEST_F(ChartTabsTest, TheMetronomeSteppersHoldTheKeysWhileTypedAndSetItsTempo) {
    ChartingState& state = start(chart(Dynamic::array({section(), section()})));
    showTab("Charting");
    EXPECT_DOUBLE_EQ(state.metronomeStepper->value(), 150);
    clickOn(*state.metronomeStepper->text_field);
    tap(FlxKey::END);
    // Outside a field D moves to the next section. The chart has two, so a key that slipped
    // through would show as section 1.
    tap(FlxKey::D);
    EXPECT_EQ(ChartingState::curSec, 0);
    EXPECT_TRUE(FlxG::sound.muteKeys.empty());
    // END put the caret behind the text, so backspace eats it from the right. Six presses are more
    // than the three digits of 150 need, and the extra ones do nothing.
    for (int i = 0; i < 6; ++i)
        tap(FlxKey::BACKSPACE);
    type("120");
    // ENTER hands the typed number to the tab. The last check of the test shows that the same key
    // did not also leave the editor.
    tap(FlxKey::ENTER);
    EXPECT_DOUBLE_EQ(state.tabs.metronomeBpm, 120);
    clickOn(*state.metronomeOffsetStepper->button_plus);
    EXPECT_DOUBLE_EQ(state.tabs.metronomeOffset, 25);
    EXPECT_EQ(FlxG::state, &state);
}
