// The week editor's free-play side: the song list with its icons, the tinted background, the
// colour and icon box, the clipboard colour and the hand-over back to the story side.

#include "editors/WeekEditorFreeplayState.h"

#include "Alphabet.h"
#include "ClientPrefs.h"
#include "Controls.h"
#include "HealthIcon.h"
#include "Paths.h"
#include "editors/EditorFileDialog.h"
#include "editors/MasterEditorMenu.h"
#include "editors/WeekEditorState.h"
#include "editors/WeekRecordFields.h"

#include <CheckedInt.h>
#include <Log.h>
#include <StringTools.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <flixel/ui/FlxUITabMenu.h>
#include <flixel/ui/FlxUIText.h>
#include <lime/system/Clipboard.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace editors {

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::ui::FlxUINumericStepper;
using namespace week_fields;

namespace {

// A colour channel rounded half up and held within 0-255, as the free-play menu holds it.
int colorChannel(double value) {
    // Adding a half before the floor sends 127.5 to 128 and -0.4 to 0; the clamp then turns 300
    // into 255.
    return toIntClamped(std::floor(value + 0.5), 0, 255);
}

// A whole number read as a script's parseInt reads one: leading white space, an optional
// sign, then decimal digits or "0x" and hexadecimal ones; whatever follows is ignored.
std::optional<std::int64_t> parseInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && strings::isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int base = 10;
    // A bare "0x" is skipped whole, finds no digit and gives no number, while "0x1F" gives 31.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    std::int64_t value = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            break;
        any = true;
        // The cap of 2^40 is applied after each digit, so the next step stays below 2^45 even in
        // base 16 and a digit string of any length cannot overflow the 64-bit value.
        value = std::min<std::int64_t>(value * base + digit, INT64_C(1) << 40);
    }
    if (!any)
        return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

// Only a record whose data is an object is taken over. Unlike the story side's constructor,
// falling back to a new week leaves the shared file name as it is.
WeekEditorFreeplayState::WeekEditorFreeplayState(WeekDefinition given)
    : weekFile(given.isNull() || !given.data.isObject() ? WeekEditorState::newWeekFile()
                                                        : std::move(given)) {}

// updateBG and getEvent ask this before they use curSelected, which stays 0 in a week without
// songs and would then index past the end of the song list.
bool WeekEditorFreeplayState::hasSongs() const {
    return songCount(weekFile.data) > 0;
}

// Row k of grpSongs and iconArray[k] both belong to song k of the record, and changeSelection and
// the icon binding rely on that. The box must exist before changeSelection fills its steppers and
// input.
void WeekEditorFreeplayState::create() {
    bg = std::make_shared<FlxSprite>();
    if (auto graphic = Paths::returnGraphic("menuDesat"))
        bg->loadGraphic(graphic);
    bg->antialiasing = ClientPrefs::globalAntialiasing;
    bg->color = 0xFFFFFF;
    add(bg);

    grpSongs = std::make_shared<flixel::group::FlxTypedGroup<Alphabet>>();
    add(grpSongs);
    for (std::size_t i = 0; i < songCount(weekFile.data); ++i) {
        auto songText = std::make_shared<Alphabet>(90, 320, songName(weekFile.data, i), true);
        songText->isMenuItem = true;
        songText->targetY = int(i);
        grpSongs->add(songText);
        songText->snapToPosition();

        auto icon = std::make_shared<HealthIcon>(songIcon(weekFile.data, i));
        icon->sprTracker = songText.get();
        iconArray.push_back(icon);
        add(icon);
    }

    addEditorBox();
    changeSelection();
    MusicBeatState::create();
}

void WeekEditorFreeplayState::addEditorBox() {
    using flixel::ui::FlxUITabMenu;
    UI_box = std::make_shared<FlxUITabMenu>(
        nullptr, std::vector<FlxUITabMenu::Tab>{{"Freeplay", "Freeplay"}}, true);
    UI_box->resize(250, 200);
    UI_box->x = FlxG::width - UI_box->width - 100;
    UI_box->y = FlxG::height - UI_box->height - 60;
    UI_box->scrollFactor.set(0, 0);
    addFreeplayUI();
    UI_box->set_selected_tab_id("Freeplay");
    add(UI_box);

    auto blackBar = std::make_shared<FlxSprite>(0, 670);
    blackBar->makeGraphic(FlxG::width, 50, 0xFF000000);
    blackBar->alpha = 0.6;
    add(blackBar);

    auto button = [this](const std::string& label, double shift, std::function<void()> onClick) {
        auto made = std::make_shared<flixel::ui::FlxButton>(0, 685, label, std::move(onClick));
        made->screenCenter(flixel::util::FlxAxes::X);
        made->x += shift;
        add(made);
    };
    button("Load Week", -120, [] { WeekEditorState::loadWeek(); });
    button("Story Mode", 0,
           [this] { MusicBeatState::switchState(std::make_shared<WeekEditorState>(weekFile)); });
    button("Save Week", 120, [this] { WeekEditorState::saveWeek(weekFile); });
}

void WeekEditorFreeplayState::addFreeplayUI() {
    auto page = std::make_shared<flixel::ui::FlxUI>();
    page->name = "Freeplay";

    bgColorStepperR = std::make_shared<FlxUINumericStepper>(10, 40, 20, 255, 0, 255, 0);
    bgColorStepperG = std::make_shared<FlxUINumericStepper>(80, 40, 20, 255, 0, 255, 0);
    bgColorStepperB = std::make_shared<FlxUINumericStepper>(150, 40, 20, 255, 0, 255, 0);
    auto copyButton = std::make_shared<flixel::ui::FlxButton>(
        10, bgColorStepperR->y + 25, "Copy Color", [this] { copyColor(); });
    auto pasteButton = std::make_shared<flixel::ui::FlxButton>(
        140, bgColorStepperR->y + 25, "Paste Color", [this] { pasteColor(); });
    iconInputText =
        std::make_shared<flixel::ui::FlxUIInputText>(10, bgColorStepperR->y + 70, 100, "", 8);
    // Both functions read curSelected when they run, not when they are bound, so one binding
    // serves whichever song is selected. They index the song list without a check: changeSelection
    // and getEvent reach them only when the week has songs.
    fields.bind(
        iconInputText, [this] { return songIcon(weekFile.data, std::size_t(curSelected)); },
        [this](const std::string& typed) {
            // The entry is a handle into the record, so setting slot 1 changes the week itself. An
            // entry that is not an array is left alone, though the icon on screen still changes.
            Dynamic entry = weekFile.data["songs"][std::size_t(curSelected)];
            if (entry.isArray())
                entry.set(std::size_t(1), typed);
            iconArray[std::size_t(curSelected)]->changeIcon(typed);
        });
    hideCheckbox = std::make_shared<flixel::ui::FlxUICheckBox>(
        10, iconInputText->y + 30, nullptr, nullptr, "Hide Week from Freeplay?", 100);
    hideCheckbox->setChecked(weekFile.hideFreeplay());
    // Writes to the record directly, without passing through getEvent, so the box works for a week
    // without songs too.
    hideCheckbox->callback = [this] { weekFile.data.set("hideFreeplay", hideCheckbox->checked()); };

    page->add(std::make_shared<flixel::ui::FlxUIText>(10, bgColorStepperR->y - 18, 0,
                                                      "Selected background Color R/G/B:"));
    page->add(
        std::make_shared<flixel::ui::FlxUIText>(10, iconInputText->y - 18, 0, "Selected icon:"));
    page->add(bgColorStepperR);
    page->add(bgColorStepperG);
    page->add(bgColorStepperB);
    page->add(copyButton);
    page->add(pasteButton);
    page->add(iconInputText);
    page->add(hideCheckbox);
    UI_box->addGroup(page);
}

// Reads the tint that updateBG sets from the steppers and takes its channels apart by shifts:
// 0x9271FD becomes "146,113,253".
void WeekEditorFreeplayState::copyColor() {
    const uint32_t c = bg->color;
    lime::system::Clipboard::setText(std::to_string((c >> 16) & 0xFF) + "," +
                                     std::to_string((c >> 8) & 0xFF) + "," +
                                     std::to_string(c & 0xFF));
}

// Splits at commas and reads each piece by itself. "300,-20,0x1F,7" gives 255, 20 and 31, the
// fourth value being read but not used; "1,,3" gives 1, 0 and 3, and "1,2" gives null.
std::optional<std::array<int, 3>> WeekEditorFreeplayState::colorFromClipboard(
    const std::string& text) {
    const std::string trimmed = strings::trim(text);
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t cut = trimmed.find(',', start);
        // Without another comma cut is npos, and npos - start is still at least what remains, so
        // substr runs to the end. After a final comma start equals the length and the piece is
        // empty.
        const std::string piece = trimmed.substr(start, cut - start);
        const std::int64_t read = std::llabs(parseInt(piece).value_or(0));
        values.push_back(int(std::min<std::int64_t>(read, 255)));
        if (cut == std::string::npos)
            break;
        start = cut + 1;
    }
    if (values.size() < 3)
        return std::nullopt;
    return std::array<int, 3>{values[0], values[1], values[2]};
}

// A clipboard without text, or with fewer than three values, changes nothing. Otherwise the
// steppers take the colour and updateBG carries it on, the same way as values set by hand.
void WeekEditorFreeplayState::pasteColor() {
    const auto text = lime::system::Clipboard::text();
    if (!text)
        return;
    const auto color = colorFromClipboard(*text);
    if (!color)
        return;
    bgColorStepperR->setValue((*color)[0]);
    bgColorStepperG->setValue((*color)[1]);
    bgColorStepperB->setValue((*color)[2]);
    updateBG();
}

void WeekEditorFreeplayState::changeSelection(int change) {
    if (auto sound = Paths::sound("scrollMenu"))
        FlxG::sound.play(sound, 0.4);
    const int count = int(songCount(weekFile.data));
    // A week without songs has nothing to select; the box then changes nothing.
    if (count == 0)
        return;
    // The wrap goes to the other end rather than counting on: with 3 songs, -1 from song 0 selects
    // 2 and +1 from song 2 selects 0. A change of 0 refreshes the same song, as create uses it.
    curSelected += change;
    if (curSelected < 0)
        curSelected = count - 1;
    if (curSelected >= count)
        curSelected = 0;

    for (const auto& icon : iconArray)
        icon->alpha = 0.6;
    iconArray[std::size_t(curSelected)]->alpha = 1;
    // Each row's target is its distance from the selected one: with song 2 selected, rows 0 to 3
    // get -2, -1, 0 and 1, and the row at 0 is drawn solid.
    for (std::size_t k = 0; k < grpSongs->members.size(); ++k) {
        Alphabet& text = *grpSongs->members[k];
        text.targetY = int(k) - curSelected;
        text.alpha = text.targetY == 0 ? 1 : 0.6;
    }

    const Dynamic entry = weekFile.data["songs"][std::size_t(curSelected)];
    TRACE(entry.toString());
    // Must follow the change of curSelected, from which the icon binding finds the song to show.
    fields.showAll();
    const Dynamic color = entry[2];
    // Logs at most once, when rounding or clamping would alter a number such as 300 or 12.5. A
    // channel that is not a number is passed over without a message.
    for (std::size_t i = 0; i < 3; ++i)
        if (color[i].isNumber() && colorChannel(color[i].asFloat()) != color[i].asFloat()) {
            TRACE("The colour " + color.toString() + " of song " + std::to_string(curSelected) +
                  " is not three whole numbers from 0 to 255; showing it held within them");
            break;
        }
    bgColorStepperR->setValue(colorChannel(color[0].asFloat()));
    bgColorStepperG->setValue(colorChannel(color[1].asFloat()));
    bgColorStepperB->setValue(colorChannel(color[2].asFloat()));
    // Reads the steppers back and writes them to the record, so merely selecting a song stores its
    // colour in the held form: a red of 300 becomes 255 there.
    updateBG();
}

void WeekEditorFreeplayState::updateBG() {
    if (!hasSongs())
        return;
    const int r = colorChannel(bgColorStepperR->value());
    const int g = colorChannel(bgColorStepperG->value());
    const int b = colorChannel(bgColorStepperB->value());
    Dynamic entry = weekFile.data["songs"][std::size_t(curSelected)];
    if (entry.isArray())
        entry.set(std::size_t(2), Dynamic::array({r, g, b}));
    // Packs the channels as 0xRRGGBB, the layout copyColor takes apart: 146, 113 and 253 give
    // 0x9271FD.
    bg->color = (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

// Typed text goes through the bindings, and a change in one of the three colour steppers goes to
// updateBG. Without songs neither has an entry to write to.
void WeekEditorFreeplayState::getEvent(const std::string& id, flixel::FlxBasic* sender,
                                       const Dynamic&, const std::vector<Dynamic>&) {
    if (!hasSongs())
        return;
    if (id == "change_input_text") {
        fields.take(sender);
    } else if (id == "change_numeric_stepper" &&
               (sender == bgColorStepperR.get() || sender == bgColorStepperG.get() ||
                sender == bgColorStepperB.get())) {
        updateBG();
    }
}

void WeekEditorFreeplayState::update(double elapsed) {
    EditorFileDialog& dialog = WeekEditorState::dialog();
    // A loaded week is opened in a fresh state, because the rows and icons are made only in
    // create. The return keeps this frame's keys from acting on the week being replaced.
    if (!dialog.loaded().isNull()) {
        MusicBeatState::update(elapsed);
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        MusicBeatState::switchState(
            std::make_shared<WeekEditorFreeplayState>(WeekDefinition(dialog.takeLoaded())));
        return;
    }

    using flixel::input::keyboard::FlxKey;
    // Called in every frame that reaches this point, since keysFree also empties and restores the
    // volume keys.
    if (fields.keysFree()) {
        if (FlxG::keys.justPressed(FlxKey::ESCAPE))
            leaveToEditorsMenu();
        Controls& keys = controls();
        if (keys._ui_upP.check())
            changeSelection(-1);
        if (keys._ui_downP.check())
            changeSelection(1);
    }
    MusicBeatState::update(elapsed);
}

void WeekEditorFreeplayState::leaveToEditorsMenu() {
    MusicBeatState::switchState(std::make_shared<MasterEditorMenu>());
    if (auto music = Paths::musicSound("menumusic"))
        FlxG::sound.playMusic(music, 1, true);
}

}  // namespace editors
