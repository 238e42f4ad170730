/*
 * Writes key bindings to a save, loads them through ClientPrefs and checks that the volume key
 * lists and the first player's controls follow. The player has to exist before loadPrefs runs,
 * since the test expects the load to rebind that player's controls. The bindings are static state,
 * so they are put back after each test.
 */
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxSave.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ClientPrefs.h"
#include "PlayerSettings.h"
#include "TitleState.h"
#include "support/InputFixture.h"

namespace {

using namespace inputtest;
using Key = flixel::input::keyboard::FlxKey;

// Saved bindings reach player one's keys and the volume key lists through loadPrefs.
class KeyBindingsTest : public InputTest {
protected:
    void TearDown() override {
        // Back to the built-in volume keys everywhere.
        ClientPrefs::keyBinds = ClientPrefs::builtInKeys();
        ClientPrefs::reloadControls();
        InputTest::TearDown();
    }

    // The flush matters: loadPrefs reads the bindings from the save, not from this local object.
    static void saveBindings(const Dynamic& customControls) {
        flixel::util::FlxSave save;
        ASSERT_TRUE(save.bind("controls_v2", "tinmarigold"));
        save.data.set("customControls", customControls);
        ASSERT_TRUE(save.flush());
    }
};

TEST_F(KeyBindingsTest, SavedBindingsMoveMuteAndLaneKeys) {
    PlayerSettings::init();
    // -1 marks an unused second key and is dropped on loading, so {77, -1} becomes {77}. Controls
    // not named here keep their built-in keys, as volume up shows.
    saveBindings(Dynamic::object({{"volume_mute", Dynamic::array({Key::M, -1})},
                                  {"note_left", Dynamic::array({Key::J, -1})}}));
    ClientPrefs::loadPrefs();

    EXPECT_EQ(TitleState::muteKeys, (std::vector<int>{77}));
    EXPECT_EQ(TitleState::volumeUpKeys, (std::vector<int>{107, 187}));
    EXPECT_EQ(flixel::FlxG::sound.muteKeys, (std::vector<int>{77}));

    Controls& controls = PlayerSettings::player1->controls;
    frame();
    press(Key::J);
    EXPECT_TRUE(controls._note_leftP.check());
    frame();
    press(Key::A);  // replaced by J; A stays bound to ui_left
    EXPECT_FALSE(controls._note_leftP.check());
    EXPECT_TRUE(controls._ui_leftP.check());
    frame();
    press(Key::LEFT);  // the old second key went with the saved list's NONE
    EXPECT_FALSE(controls._note_leftP.check());
}

TEST_F(KeyBindingsTest, MissingBindingBindsNothingToItsControl) {
    // With no entry at all for "back", building the controls must still work and leave the others
    // bound.
    ClientPrefs::keyBinds.erase("back");
    Controls controls("player0", KeyboardScheme::Solo);
    EXPECT_TRUE(controls._back.inputs.empty());
    EXPECT_FALSE(controls._accept.inputs.empty());
}

}  // namespace
