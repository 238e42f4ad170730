// The tab box's "Song" page: the song's name, voices, tempo, speed, characters, stage and skins,
// and the save, reload and clear buttons.

#include "editors/ChartingState.h"

#include "Conductor.h"
#include "CoolUtil.h"
#include "Paths.h"
#include "PlaySession.h"
#include "Prompt.h"
#include "Song.h"

#include <Log.h>
#include <StringTools.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/AssetType.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

using flixel::FlxG;
using flixel::text::FlxText;
using flixel::ui::FlxButton;
using flixel::ui::FlxUI;
using flixel::ui::FlxUICheckBox;
using flixel::ui::FlxUIInputText;
using flixel::ui::FlxUINumericStepper;

namespace editors {

namespace {

const char* const CLEAR_WARNING = "This action will clear current progress.\n\nProceed?";

// An empty result is possible, so each caller adds a fallback entry before it builds a drop-down
// from the lines.
std::vector<std::string> dataLines(const std::string& list) {
    return CoolUtil::coolTextFile(
        Paths::getPath("data/" + list + ".txt", openfl::utils::AssetType::TEXT));
}

// The list element a drop-down's id names: its index in decimal, anything else counting as 0.
std::optional<std::string> chosen(const std::vector<std::string>& list, const std::string& id) {
    const long index = std::strtol(id.c_str(), nullptr, 10);
    // The negative test has to come before the cast, which would turn -1 into a huge index. An
    // index outside the list gives no value, and the callers then leave the chart as it is.
    if (index < 0 || size_t(index) >= list.size())
        return std::nullopt;
    return list[size_t(index)];
}

std::shared_ptr<FlxButton> redButton(double x, double y, const std::string& text,
                                     std::function<void()> onClick) {
    auto button = std::make_shared<FlxButton>(x, y, text, std::move(onClick));
    button->color = 0xFF0000;
    button->label->color = 0xFFFFFF;
    return button;
}

}  // namespace

// Returns at once without running the action, which is handed over to the prompt. Whatever the
// action reads should therefore be looked up inside it, not before the call.
void ChartingState::confirmThen(std::function<void()> action) {
    openSubState(
        std::make_shared<Prompt>(CLEAR_WARNING, 0, std::move(action), nullptr, ignoreWarnings));
}

// Replaces the chart's events in a fixed order: find the file, read it, check its shape, and only
// then clear and set. Each early return happens before clearEvents, so a failed load leaves the
// present events in place.
void ChartingState::loadEventsFile() {
    const std::string name = Paths::toSongPath(_song.song());
    const std::string path =
        Paths::getPath("data/" + name + "/events.json", openfl::utils::AssetType::TEXT);
    // The loader reads the disk, so the disk is what says whether there is a file.
    if (!lime::utils::Assets::dataFile(path))
        return;
    // Read first: a file that cannot be read must not cost the chart its events.
    Dynamic events;
    try {
        events = Song::loadFromJson("events", name).events();
    } catch (const ChartError& problem) {
        TRACE(std::string("Problem loading file: ") + problem.what());
        return;
    }
    // A file can be read without error and still hold no list under its events. It is turned down
    // here, because the code that walks the events expects a list.
    if (!events.isArray()) {
        TRACE("Problem loading file: " + path + " holds no list of events");
        return;
    }
    clearEvents();
    _song.data.set("events", events);
    // Entering the current section again makes the editor take up the new events without moving
    // the user.
    changeSection(curSec);
}

void ChartingState::addSongUI() {
    UI_songTitle = std::make_shared<FlxUIInputText>(10, 10, 70, _song.song(), 8);
    blockPressWhileTypingOn.push_back(UI_songTitle);
    // Starts out equal to the text in the title field. The edit handler registered further down
    // keeps the two in step while the user types.
    tabs.songTitle = _song.song();

    auto check_voices =
        std::make_shared<FlxUICheckBox>(10, 25, nullptr, nullptr, "Has voice track", 100);
    check_voices->setChecked(_song.needsVoices());
    // The callback is stored in the check box itself, so it captures a plain pointer. Capturing
    // the shared pointer would make the box own itself, and it would never be freed.
    check_voices->callback = [this, box = check_voices.get()] {
        _song.data.set("needsVoices", box->checked());
    };

    auto saveButton = std::make_shared<FlxButton>(110, 8, "Save", [this] { saveLevel(); });
    // Takes the name from the title field, not from the chart, and leaves the chart's own song
    // name alone. The name must be set before loadSong, and the waveform is redrawn last so that
    // it is made from the newly loaded audio.
    auto reloadSong =
        std::make_shared<FlxButton>(saveButton->x + 90, saveButton->y, "Reload Audio", [this] {
            currentSongName = Paths::toSongPath(UI_songTitle->text());
            loadSong();
            updateWaveform();
        });
    // The song name is read in the inner function, so it is the chart's name at the moment the
    // user accepts, not when the page was built. Load Autosave and Load Events below call their
    // loaders directly, with no prompt.
    auto reloadSongJson = std::make_shared<FlxButton>(
        reloadSong->x, saveButton->y + 30, "Reload JSON",
        [this] { confirmThen([this] { loadJson(strings::lowerCase(_song.song())); }); });
    auto loadAutosaveBtn = std::make_shared<FlxButton>(reloadSongJson->x, reloadSongJson->y + 30,
                                                       "Load Autosave", [this] { loadAutosave(); });
    auto loadEventJson = std::make_shared<FlxButton>(loadAutosaveBtn->x, loadAutosaveBtn->y + 30,
                                                     "Load Events", [this] { loadEventsFile(); });
    auto saveEventsBtn = std::make_shared<FlxButton>(110, reloadSongJson->y, "Save Events",
                                                     [this] { saveEvents(); });
    auto clear_events =
        redButton(320, 310, "Clear events", [this] { confirmThen([this] { clearEvents(); }); });
    auto clear_notes = redButton(320, clear_events->y + 30, "Clear notes",
                                 [this] { confirmThen([this] { clearSong(); }); });

    // Starts from the Conductor's current tempo and not from a field of the chart. Three decimals
    // are kept, while the arrows move by whole beats per minute.
    auto stepperBPM = std::make_shared<FlxUINumericStepper>(10, 70, 1, 1, MIN_BPM, MAX_BPM, 3);
    stepperBPM->setValue(Conductor::bpm);
    stepperBPM->name = "song_bpm";
    blockPressWhileTypingOnStepper.push_back(stepperBPM);
    auto stepperSpeed =
        std::make_shared<FlxUINumericStepper>(10, stepperBPM->y + 35, 0.1, 1, 0.1, 10, 1);
    stepperSpeed->setValue(_song.data["speed"].asFloat(0));
    stepperSpeed->name = "song_speed";
    blockPressWhileTypingOnStepper.push_back(stepperSpeed);

    std::vector<std::string> characters = dataLines("characterList");
    // The list needs an entry; the default character stands in for an empty file.
    if (characters.empty())
        characters.push_back("hero");
    const auto characterEntries = FlxUIDropDownMenuCustom::makeStrIdLabelArray(characters, true);
    // The outer function is used just while the page is being built, so it can capture by
    // reference. The inner callback outlives this call and holds its own copy of the names. The
    // field pointer can be copied as it is, because each caller passes a string literal.
    auto characterDropDown = [&](double x, double y, const char* field,
                                 const std::optional<std::string>& current) {
        auto dropDown = std::make_shared<FlxUIDropDownMenuCustom>(
            x, y, characterEntries, [this, characters, field](const std::string& id) {
                // The id is a position in the same list the entries were made from. The heads are
                // updated after the field is set, so that they can follow the new character.
                if (const auto name = chosen(characters, id)) {
                    _song.data.set(field, *name);
                    updateHeads();
                }
            });
        dropDown->setSelectedLabel(current);
        blockPressWhileScrolling.push_back(dropDown);
        return dropDown;
    };
    // Each drop-down is placed relative to the one before. Starting from the tempo stepper at 70,
    // speed lands at 105, the first character at 150, the partner at 190 and the opponent at 230,
    // so moving one control moves those below it.
    auto player1DropDown = characterDropDown(10, stepperSpeed->y + 45, "player1", _song.player1());
    auto partnerDropDown = characterDropDown(player1DropDown->x, player1DropDown->y + 40,
                                             "partnerVersion", _song.partnerVersion());
    auto player2DropDown =
        characterDropDown(player1DropDown->x, partnerDropDown->y + 40, "player2", _song.player2());

    // Repeated lines are dropped and the first one keeps its place. Ids are positions in this
    // shortened list, so the entries and the callback must both use it: the lines stage, hill,
    // stage, park give stage, hill, park, and id 2 means park.
    std::vector<std::string> stages;
    for (const std::string& line : dataLines("stageList"))
        if (std::find(stages.begin(), stages.end(), line) == stages.end())
            stages.push_back(line);
    if (stages.empty())
        stages.push_back("stage");
    stageDropDown = std::make_shared<FlxUIDropDownMenuCustom>(
        player1DropDown->x + 140, player1DropDown->y,
        FlxUIDropDownMenuCustom::makeStrIdLabelArray(stages, true),
        [this, stages](const std::string& id) {
            if (const auto name = chosen(stages, id))
                _song.data.set("stage", *name);
        });
    stageDropDown->setSelectedLabel(_song.stage());
    blockPressWhileScrolling.push_back(stageDropDown);

    noteSkinInputText = std::make_shared<FlxUIInputText>(
        player2DropDown->x, player2DropDown->y + 50, 150, PlaySession::SONG.arrowSkin(), 8);
    blockPressWhileTypingOn.push_back(noteSkinInputText);
    noteSplashesInputText = std::make_shared<FlxUIInputText>(
        noteSkinInputText->x, noteSkinInputText->y + 35, 150, _song.splashSkin(), 8);
    blockPressWhileTypingOn.push_back(noteSplashesInputText);
    // Edit handlers are found by the field's raw pointer. That pointer stays valid because the
    // field is also held by a member of the state.
    inputTextEdits.emplace_back(noteSplashesInputText.get(), [this](const std::string& text) {
        onInputTextChanged(TextField::SplashSkin, text);
    });
    inputTextEdits.emplace_back(UI_songTitle.get(),
                                [this](const std::string& text) { tabs.songTitle = text; });
    // The note texture has no edit handler on this page. What is typed there reaches the chart
    // when this button is pressed, and the grid is then rebuilt with it, while the splash texture
    // above is passed on as it is edited.
    auto reloadNotesButton = std::make_shared<FlxButton>(
        noteSplashesInputText->x + 5, noteSplashesInputText->y + 20, "Change Notes", [this] {
            _song.data.set("arrowSkin", noteSkinInputText->text());
            updateGrid();
        });

    auto tab_group_song = std::make_shared<FlxUI>();
    tab_group_song->name = "Song";
    tab_group_song->add(UI_songTitle);
    tab_group_song->add(check_voices);
    tab_group_song->add(clear_events);
    tab_group_song->add(clear_notes);
    tab_group_song->add(saveButton);
    tab_group_song->add(saveEventsBtn);
    tab_group_song->add(reloadSong);
    tab_group_song->add(reloadSongJson);
    tab_group_song->add(loadAutosaveBtn);
    tab_group_song->add(loadEventJson);
    tab_group_song->add(stepperBPM);
    tab_group_song->add(stepperSpeed);
    tab_group_song->add(reloadNotesButton);
    tab_group_song->add(noteSkinInputText);
    tab_group_song->add(noteSplashesInputText);
    // Puts the text 15 pixels above the control it names. A field width of 0 lets the text take
    // the width it needs.
    auto label = [&](double x, double y, const std::string& text) {
        tab_group_song->add(std::make_shared<FlxText>(x, y - 15, 0, text));
    };
    label(stepperBPM->x, stepperBPM->y, "Song BPM:");
    label(stepperBPM->x + 100, stepperBPM->y, "Song Offset:");
    label(stepperSpeed->x, stepperSpeed->y, "Song Speed:");
    label(player2DropDown->x, player2DropDown->y, "Opponent:");
    label(partnerDropDown->x, partnerDropDown->y, "Partner:");
    label(player1DropDown->x, player1DropDown->y, "Hero:");
    label(stageDropDown->x, stageDropDown->y, "Stage:");
    label(noteSkinInputText->x, noteSkinInputText->y, "Note Texture:");
    label(noteSplashesInputText->x, noteSplashesInputText->y, "Note Splashes Texture:");
    // Last, so that an open list is drawn over the other controls.
    tab_group_song->add(player2DropDown);
    // The character lists are added from the lowest on the page to the highest, because a list
    // opens downwards: the open upper list must be drawn over the closed ones beneath it.
    tab_group_song->add(partnerDropDown);
    tab_group_song->add(player1DropDown);
    tab_group_song->add(stageDropDown);

    UI_box->addGroup(tab_group_song);
    if (FlxG::camera)
        FlxG::camera->follow(camPos);
}

}  // namespace editors
