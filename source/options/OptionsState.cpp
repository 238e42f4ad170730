/*
 * Builds the options menu, moves its selection and opens the chosen page over it. create lays out
 * the backdrop, one row per entry of options and the two selector marks; changeSelection places
 * those marks, so they and the rows must exist before it runs. Accept hides the rows, and
 * closeSubState saves the settings and shows them again once a page closes. curSelected is static,
 * so it outlives the state; it indexes both options and grpOptions, whose order must stay the
 * same.
 */
#include "options/OptionsState.h"

#include "Alphabet.h"
#include "ClientPrefs.h"
#include "DiscordClient.h"
#include "LoadingState.h"
#include "Log.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "options/ControlsSubState.h"
#include "options/NoteOffsetState.h"
#include "options/NotesSubState.h"
#include "options/SettingsPages.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/addons/display/FlxBackdrop.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxAxes.h>
#include <process/ProcessReset.h>

#include <cmath>

using flixel::FlxG;
using flixel::FlxSprite;

int OptionsState::curSelected = 0;

BVP_PROCESS_RESET(OptionsState, [] { OptionsState::curSelected = 0; });

namespace {

// A picture that cannot be loaded leaves the sprite without it, but a sprite still comes back, so
// create can place it without a check.
std::shared_ptr<FlxSprite> plainSprite(double x, double y, const std::string& image) {
    auto sprite = std::make_shared<FlxSprite>(x, y);
    if (auto graphic = Paths::returnGraphic(image))
        sprite->loadGraphic(graphic);
    sprite->antialiasing = ClientPrefs::globalAntialiasing;
    return sprite;
}

}  // namespace

void OptionsState::create() {
    DiscordClient::changePresence("Options Menu", std::nullopt);

    auto gradient = plainSprite(0, 0, "gradientbg");
    gradient->updateHitbox();
    gradient->screenCenter();
    add(gradient);

    auto bar = plainSprite(-80, 0, "cinematicbar");
    // The width comes from the gradient, so the gradient's hitbox must be settled by now. The
    // bar's own hitbox is then refreshed before centring, which works from the width and height.
    bar->setGraphicSize(std::floor(gradient->width * 1.175));
    bar->updateHitbox();
    bar->screenCenter();
    add(bar);

    checker = std::make_shared<flixel::addons::display::FlxBackdrop>(
        Paths::returnGraphic("chesslooking"));
    checker->scrollFactor.set(0, 0.1);
    checker->y -= 80;
    checker->color = 0x3A4262;
    checker->velocity.x = 20;
    add(checker);

    // The corner figure shrinks about its own centre: the scale comes after the hitbox.
    auto figure = plainSprite(-80, 0, "escdude");
    figure->updateHitbox();
    figure->setPosition(30, 440);
    figure->scale.set(0.4, 0.4);
    figure->alpha = 0.5;
    add(figure);

    grpOptions = std::make_shared<flixel::group::FlxTypedGroup<Alphabet>>();
    add(grpOptions);
    // The six rows sit 100 apart, centred as a block: half is 3, so the first moves by (0 - 3) *
    // 100 + 50 = -250 and the last by (5 - 3) * 100 + 50 = 250 from the middle.
    const double half = double(options.size()) / 2;
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto row = std::make_shared<Alphabet>(0, 0, options[i], true);
        row->screenCenter();
        row->y += (double(i) - half) * 100 + 50;
        grpOptions->add(row);
    }

    selectorLeft = std::make_shared<Alphabet>(0, 0, ">", true);
    add(selectorLeft);
    selectorRight = std::make_shared<Alphabet>(0, 0, "<", true);
    add(selectorRight);

    // A change of 0 keeps the remembered row and just highlights it and places the marks; it also
    // plays the scroll sound as the menu opens.
    changeSelection();
    ClientPrefs::saveSettings();
    MusicBeatState::create();
}

void OptionsState::changeSelection(int change) {
    const int count = int(options.size());
    curSelected += change;
    // Stepping up from row 0 gives -1 and lands on row 5; stepping down from row 5 gives 6 and
    // lands on row 0. A larger step past either end lands on the same rows, as the overshoot is
    // not carried on.
    if (curSelected < 0)
        curSelected = count - 1;
    if (curSelected >= count)
        curSelected = 0;

    for (std::size_t i = 0; i < grpOptions->members.size(); ++i) {
        auto& row = grpOptions->members[i];
        // targetY is the row's distance from the selection, so 0 marks the selected row.
        row->targetY = int(i) - curSelected;
        row->alpha = 0.6;
        if (row->targetY == 0) {
            row->alpha = 1;
            selectorLeft->setPosition(row->x - 63, row->y);
            selectorRight->setPosition(row->x + row->width + 15, row->y);
        }
    }
    if (auto sound = Paths::sound("scrollMenu"))
        FlxG::sound.play(sound);
}

void OptionsState::update(double elapsed) {
    MusicBeatState::update(elapsed);

    Controls& keys = controls();
    if (keys._ui_upP.check())
        changeSelection(-1);
    if (keys._ui_downP.check())
        changeSelection(1);

    if (keys._back.check()) {
        if (auto sound = Paths::sound("cancelMenu"))
            FlxG::sound.play(sound);
        MusicBeatState::switchState(std::make_shared<MainMenuState>());
        // Leaving ends this frame's keys: an accept now would open a page over the way out.
        return;
    }
    if (keys._accept.check()) {
        setRowsVisible(false);
        openSelectedSubstate(options[curSelected]);
    }
}

void OptionsState::openSelectedSubstate(const std::string& label) {
    // These labels must equal the entries of options letter for letter, as a label that matches
    // none opens nothing.
    if (label == "Note Colors") {
        openSubState(std::make_shared<NotesSubState>());
    } else if (label == "Controls") {
        openSubState(std::make_shared<options::ControlsSubState>());
    } else if (label == "Adjust Delay and Combo") {
        LoadingState::loadAndSwitchState(std::make_shared<NoteOffsetState>());
    } else if (label == "Graphics") {
        openSubState(std::make_shared<GraphicsSettingsSubState>());
    } else if (label == "Visuals and UI") {
        openSubState(std::make_shared<VisualsUISubState>());
    } else if (label == "Gameplay") {
        openSubState(std::make_shared<GameplaySettingsSubState>());
    }
}

void OptionsState::closeSubState() {
    // Only a page saves as it closes: the doors in and out are sub-states too, and leaving
    // must not save again.
    const bool page = dynamic_cast<BaseOptionsMenu*>(subState.get()) != nullptr ||
                      dynamic_cast<NotesSubState*>(subState.get()) != nullptr ||
                      dynamic_cast<options::ControlsSubState*>(subState.get()) != nullptr;
    // The kind of sub-state is worked out before this call because the base class closes it here.
    // With no sub-state the casts give null, which counts as no page.
    MusicBeatState::closeSubState();
    if (!page)
        return;
    ClientPrefs::saveSettings();
    setRowsVisible(true);
}

void OptionsState::setRowsVisible(bool visible) {
    selectorRight->visible = visible;
    selectorLeft->visible = visible;
    grpOptions->visible = visible;
}
