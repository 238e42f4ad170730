/*
 * Builds one text per entry of options, then on each update handles the keys and lays the texts
 * out around curSelected. changeSelection keeps curSelected within the list, which openSelected
 * relies on when it indexes options. The chosen editor is found by comparing the entry's text, so
 * a renamed entry must be renamed in openSelected too; one that matches nothing opens nothing but
 * still mutes the music.
 */
#include "editors/MasterEditorMenu.h"

#include "Alphabet.h"
#include "Character.h"
#include "Controls.h"
#include "DiscordClient.h"
#include "FreeplayState.h"
#include "LoadingState.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "editors/EditorStates.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

using flixel::FlxG;

namespace editors {

void MasterEditorMenu::create() {
    FlxG::camera->bgColor = 0xFF000000;
    DiscordClient::changePresence("Editors Main Menu", std::nullopt);

    auto bg = std::make_shared<flixel::FlxSprite>(0, 0);
    if (auto graphic = Paths::returnGraphic("menuDesat"))
        bg->loadGraphic(graphic);
    bg->scrollFactor.set(0, 0);
    // The tint multiplies the picture's colours: 0x35 out of 0xFF leaves about a fifth of the
    // brightness.
    bg->color = 0x353535;
    add(bg);

    grpTexts = std::make_shared<flixel::group::FlxTypedGroup<Alphabet>>();
    add(grpTexts);
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto text = std::make_shared<Alphabet>(90, 320, options[i], true);
        text->isMenuItem = true;
        text->targetY = int(i);
        grpTexts->add(text);
        text->snapToPosition();
    }

    // A change of 0 leaves the highlight where it is, but the scroll sound still plays on entry.
    changeSelection();
    FlxG::mouse.setVisible(false);
    MusicBeatState::create();
}

void MasterEditorMenu::changeSelection(int change) {
    FlxG::sound.play(Paths::sound("scrollMenu"), 0.4);
    const int count = int(options.size());
    curSelected += change;
    // Overshooting lands on the opposite end, whatever the step: with six entries, 0 - 1 gives 5
    // and 5 + 1 gives 0, but 1 - 3 also gives 5.
    if (curSelected < 0)
        curSelected = count - 1;
    if (curSelected >= count)
        curSelected = 0;
}

void MasterEditorMenu::openSelected() {
    const std::string& chosen = options[std::size_t(curSelected)];
    // The first two open at once; the others go through the loading switch, which sets the
    // asset level first (and leaves the music running).
    if (chosen == "Week Editor")
        MusicBeatState::switchState(makeWeekEditor());
    else if (chosen == "Menu Character Editor")
        MusicBeatState::switchState(makeMenuCharacterEditor());
    else if (chosen == "Dialogue Editor")
        LoadingState::loadAndSwitchState(makeDialogueEditor(), false);
    else if (chosen == "Dialogue Portrait Editor")
        LoadingState::loadAndSwitchState(makeDialogueCharacterEditor(), false);
    else if (chosen == "Character Editor")
        LoadingState::loadAndSwitchState(makeCharacterEditor(Character::DEFAULT_CHARACTER, false),
                                         false);
    else if (chosen == "Chart Editor")
        LoadingState::loadAndSwitchState(makeChartEditor(), false);

    // Reached for every entry, after the switch has been requested; there may be no music to mute.
    if (FlxG::sound.music)
        FlxG::sound.music->setVolume(0);
    FreeplayState::destroyFreeplayVocals();
}

void MasterEditorMenu::update(double elapsed) {
    if (controls()._ui_upP.check())
        changeSelection(-1);
    if (controls()._ui_downP.check())
        changeSelection(1);
    if (controls()._back.check())
        MusicBeatState::switchState(std::make_shared<MainMenuState>());
    if (controls()._accept.check())
        openSelected();

    int k = 0;
    for (const auto& text : grpTexts->members) {
        if (!text)
            continue;
        // Distance from the highlight: with curSelected at 2 the six texts get -2 to 3, and the
        // one at 0 is drawn opaque. k skips empty slots, so it counts texts, not slots.
        text->targetY = k - curSelected;
        text->alpha = text->targetY == 0 ? 1.0 : 0.6;
        ++k;
    }

    MusicBeatState::update(elapsed);
}

}  // namespace editors
