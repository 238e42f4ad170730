// The week editor's tab box: the "Week" and "Other" pages, the three buttons under them, and
// what each input and check box changes in the record and the preview.

#include "editors/WeekEditorState.h"

#include "editors/WeekEditorFreeplayState.h"
#include "editors/WeekRecordFields.h"

#include <StringTools.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUITabMenu.h>
#include <flixel/ui/FlxUIText.h>

namespace editors {

using flixel::FlxG;
using flixel::ui::FlxButton;
using flixel::ui::FlxUI;
using flixel::ui::FlxUICheckBox;
using flixel::ui::FlxUIInputText;
using flixel::ui::FlxUITabMenu;
using flixel::ui::FlxUIText;

using week_fields::songCount;
using week_fields::songName;
using week_fields::weekCharacter;

namespace {

// A new song entry's free-play look.
Dynamic defaultColor() {
    // Builds a new array on each call, so no two song entries hold the same colour array and a
    // change to one entry's colour cannot reach another.
    return Dynamic::array({146, 113, 253});
}

// Cuts at every comma and trims both ends of each piece. The result holds one name more than the
// text has commas, so it is never empty: "tutorial, , boss" gives "tutorial", "" and "boss", and
// an empty text gives one empty name.
std::vector<std::string> splitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t cut; (cut = text.find(',', start)) != std::string::npos; start = cut + 1)
        names.push_back(strings::trim(text.substr(start, cut - start)));
    // The piece after the last comma has no comma to end it, so the loop leaves it out; without
    // this step a text with a single name would give no names.
    names.push_back(strings::trim(text.substr(start)));
    return names;
}

}  // namespace

// The box is made first because both page builders add their group to UI_box. addWeekUI() has to
// run before addOtherUI(): the latter calls bindWeekFields(), which binds the inputs of both
// pages, so the Week page's inputs must exist by then.
void WeekEditorState::addEditorBox() {
    UI_box = std::make_shared<FlxUITabMenu>(
        nullptr, std::vector<FlxUITabMenu::Tab>{{"Week", "Week"}, {"Other", "Other"}}, true);
    // The size is set before the position, since x and y are worked out from it. On a 1280 by 720
    // screen a box of 250 by 375 lands at x 1030, y 345, flush with the lower right corner.
    UI_box->resize(250, 375);
    UI_box->x = FlxG::width - UI_box->width;
    UI_box->y = FlxG::height - UI_box->height;
    UI_box->scrollFactor.set(0, 0);
    addWeekUI();
    addOtherUI();
    UI_box->set_selected_tab_id("Week");
    add(UI_box);

    // Each button is centred on the screen, then shifted to its place in the row.
    auto button = [this](const std::string& label, double shift, std::function<void()> onClick) {
        auto made = std::make_shared<FlxButton>(0, 650, label, std::move(onClick));
        made->screenCenter(flixel::util::FlxAxes::X);
        made->x += shift;
        add(made);
    };
    button("Load Week", -120, [] { loadWeek(); });
    button("Freeplay", 0, [this] {
        MusicBeatState::switchState(std::make_shared<WeekEditorFreeplayState>(weekFile));
    });
    button("Save Week", 120, [this] { saveWeek(weekFile); });
}

void WeekEditorState::addWeekUI() {
    auto page = std::make_shared<FlxUI>();
    page->name = "Week";

    // One row of the table below. The input is a reference to the state's own member pointer, so
    // the assignment in the loop fills the members themselves. A null label marks an input that
    // stands under a neighbour's label: the three character inputs share "Characters:".
    struct Field {
        std::shared_ptr<FlxUIInputText>& input;
        const char* label;
        double x, y, width;
    };
    const Field fields[] = {
        {songsInputText, "Songs:", 10, 30, 200},
        {opponentInputText, "Characters:", 10, 70, 70},
        {heroInputText, nullptr, 85, 70, 70},
        {partnerInputText, nullptr, 160, 70, 70},
        {backgroundInputText, "Background Asset:", 10, 110, 120},
        {displayNameInputText, "Display Name:", 10, 170, 200},
        {weekNameInputText, "Week Name (for Reset Score Menu):", 10, 230, 150},
        {weekFileInputText, "Week File:", 10, 270, 100},
    };
    for (const Field& field : fields)
        field.input = std::make_shared<FlxUIInputText>(field.x, field.y, field.width, "", 8);
    reloadWeekThing();

    hideCheckbox = std::make_shared<FlxUICheckBox>(10, 310, nullptr, nullptr,
                                                   "Hide Week from Story Mode?", 100);
    hideCheckbox->callback = [this] {
        weekFile.data.set("hideStoryMode", hideCheckbox->checked());
    };

    // Labels are added before the inputs, so an input is drawn over a label where the two overlap.
    // Each label sits 18 pixels above its input: "Songs:" at y 12 for the input at y 30.
    for (const Field& field : fields)
        if (field.label)
            page->add(std::make_shared<FlxUIText>(field.x, field.y - 18, 0, field.label));
    for (const Field& field : fields)
        page->add(field.input);
    page->add(hideCheckbox);
    UI_box->addGroup(page);
}

void WeekEditorState::addOtherUI() {
    auto page = std::make_shared<FlxUI>();
    page->name = "Other";

    lockedCheckbox =
        std::make_shared<FlxUICheckBox>(10, 30, nullptr, nullptr, "Week starts Locked", 100);
    lockedCheckbox->callback = [this] {
        // The record stores the opposite of the box: a ticked "Week starts Locked" writes
        // startUnlocked as false.
        weekFile.data.set("startUnlocked", !lockedCheckbox->checked());
        showLockedState(lockedCheckbox->checked());
    };
    hiddenUntilUnlockCheckbox =
        std::make_shared<FlxUICheckBox>(10, 55, nullptr, nullptr, "Hidden until Unlocked", 110);
    hiddenUntilUnlockCheckbox->alpha = 0.4;
    hiddenUntilUnlockCheckbox->callback = [this] {
        weekFile.data.set("hiddenUntilUnlocked", hiddenUntilUnlockCheckbox->checked());
    };

    weekBeforeInputText = std::make_shared<FlxUIInputText>(10, 110, 100, "", 8);
    difficultiesInputText = std::make_shared<FlxUIInputText>(10, 170, 200, "", 8);
    bindWeekFields();

    page->add(std::make_shared<FlxUIText>(
        10, weekBeforeInputText->y - 28, 0,
        "Week File name of the Week you have\nto finish for Unlocking:"));
    page->add(std::make_shared<FlxUIText>(10, difficultiesInputText->y - 20, 0, "Difficulties:"));
    page->add(std::make_shared<FlxUIText>(
        10, difficultiesInputText->y + 20, 0,
        "Default difficulties are \"Easy, Normal, Hard\"\nwithout quotes."));
    page->add(weekBeforeInputText);
    page->add(difficultiesInputText);
    page->add(hiddenUntilUnlockCheckbox);
    page->add(lockedCheckbox);
    UI_box->addGroup(page);
}

// Every text field of both pages; a typed text is trimmed before the record takes it.
void WeekEditorState::bindWeekFields() {
    // Fetches the record anew at each call instead of keeping the one present now, so the key
    // bindings follow weekFile when its data is replaced.
    const TextFieldBindings::Record week = [this] { return weekFile.data; };
    // Pairs trimming with an action for after the change. Keys that need no redraw, such as
    // weekName and weekBefore, pass an empty action.
    auto trimmedThen = [](std::function<void()> then) {
        return KeyRule{.trimmed = true, .then = std::move(then)};
    };
    fields.bind(
        songsInputText,
        [this] {
            std::string names;
            // Joins the names with ", ", which splitNames() undoes by cutting at the comma and
            // trimming the space. A record whose songs field is not a list shows as an empty text.
            for (std::size_t i = 0; i < songCount(weekFile.data); ++i)
                names += (i ? ", " : "") + songName(weekFile.data, i);
            return names;
        },
        [this](const std::string& typed) {
            applySongNames(strings::trim(typed));
            updateText();
        });
    // The order here is the order of the places in weekCharacters, the same one applyCharacters()
    // writes.
    const std::shared_ptr<FlxUIInputText>* places[] = {&opponentInputText, &heroInputText,
                                                       &partnerInputText};
    // The index is captured by value because the closures outlive the loop. A change in one of the
    // three inputs rewrites all three places.
    for (std::size_t i = 0; i < 3; ++i)
        fields.bind(
            *places[i], [this, i] { return weekCharacter(weekFile.data, i); },
            [this](const std::string&) {
                applyCharacters();
                updateText();
            });
    fields.bindKey(backgroundInputText, week, "weekBackground",
                   trimmedThen([this] { reloadBG(); }));
    fields.bindKey(displayNameInputText, week, "storyName", trimmedThen([this] { updateText(); }));
    fields.bindKey(weekNameInputText, week, "weekName", trimmedThen({}));
    // The file name is not a key of the record, so it is read and written through its own pair of
    // functions instead of bindKey().
    fields.bind(
        weekFileInputText, [] { return weekFileName(); },
        [this](const std::string& typed) {
            setWeekFileName(strings::trim(typed));
            reloadWeekThing();
        });
    fields.bindKey(weekBeforeInputText, week, "weekBefore", trimmedThen({}));
    // The input shows what weekFile.difficulties() gives and ignores the raw value handed in; a
    // week without difficulties shows an empty text.
    fields.bindKey(
        difficultiesInputText, week, "difficulties",
        {.shows = [this](const Dynamic&) { return weekFile.difficulties().value_or(""); },
         .trimmed = true});
}

void WeekEditorState::getEvent(const std::string& id, flixel::FlxBasic* sender, const Dynamic&,
                               const std::vector<Dynamic>&) {
    // Only text changes are passed on, with the sender telling the bindings which input was typed
    // in. The check boxes act through their own callbacks.
    if (id == "change_input_text")
        fields.take(sender);
}

void WeekEditorState::applyCharacters() {
    Dynamic characters = weekFile.data["weekCharacters"];
    if (!characters.isArray()) {
        characters = Dynamic::array();
        // The new array goes into the record first and is filled afterwards. This relies on a
        // copied Dynamic still referring to the same array, as do the edits in applySongNames().
        weekFile.data.set("weekCharacters", characters);
    }
    characters.set(std::size_t(0), strings::trim(opponentInputText->text()));
    characters.set(std::size_t(1), strings::trim(heroInputText->text()));
    characters.set(std::size_t(2), strings::trim(partnerInputText->text()));
}

// Fits the song list to the typed names by position, not by name. With entries a, b and c, typing
// "b, c" drops the third entry and renames the first two, so b now has the icon that a had.
void WeekEditorState::applySongNames(const std::string& text) {
    const std::vector<std::string> names = splitNames(text);
    Dynamic songs = weekFile.data["songs"];
    if (!songs.isArray()) {
        songs = Dynamic::array();
        weekFile.data.set("songs", songs);
    }
    // Surplus entries go from the end. As splitNames() gives at least one name, one entry remains
    // even when the input is cleared, with an empty name.
    while (songs.size() > names.size())
        songs.pop();
    for (std::size_t i = 0; i < names.size(); ++i) {
        Dynamic entry = songs[i];
        // A place past the end, or one holding something other than a list, gets a whole new entry
        // of name, icon and colour.
        if (i >= songs.size() || !entry.isArray()) {
            songs.set(i, Dynamic::array({names[i], "rival", defaultColor()}));
            continue;
        }
        entry.set(std::size_t(0), names[i]);
        // An entry keeps the icon it has, and with it its colour; only a missing one is reset.
        if (entry[1].isNull()) {
            entry.set(std::size_t(1), "rival");
            entry.set(std::size_t(2), defaultColor());
        }
    }
}

}  // namespace editors
