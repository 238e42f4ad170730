/*
 * Builds a list of gameplay options over a dimmed screen and edits them in place. Labels stand in
 * the same order as the options, while check boxes and value texts exist only for their own kind
 * of row and carry the row index in ID. Moving the cursor picks the current option, and update()
 * then applies the value keys to it, or restores all rows on reset. Scroll Type also governs the
 * format and upper limit of Scroll Speed, so changing the first refits the second.
 */
#include "options/GameplayChangersSubstate.h"

#include "Alphabet.h"
#include "AttachedText.h"
#include "CheckboxThingie.h"
#include "ClientPrefs.h"
#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;
using options::GameplayOption;

namespace {

void playSound(const std::string& key) {
    FlxG::sound.play(Paths::sound(key));
}

// Where the selected row's label sits; the others follow it down and up the menu-item slope.
constexpr double kRowX = 120, kRowY = 300;
// A value text starts this far right of its label, on the same line.
constexpr double kValueGap = 40;
// Check boxes sit left of their label, centred on its letters.
constexpr double kBoxOffsetX = -52, kBoxOffsetY = -82;

// Halves go up, also below zero: 1.234 at two decimals becomes floor(123.9) / 100 = 1.23, and
// -0.25 at one decimal becomes floor(-2.0) / 10 = -0.2.
double roundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

double clampTo(double value, const GameplayOption& option) {
    if (option.minValue && value < *option.minValue)
        return *option.minValue;
    if (option.maxValue && value > *option.maxValue)
        return *option.maxValue;
    return value;
}

}  // namespace

GameplayChangersSubstate::GameplayChangersSubstate() {
    auto bg = std::make_shared<flixel::FlxSprite>();
    bg->makeGraphic(FlxG::width, FlxG::height, 0xFF000000);
    bg->alpha = 0.6;
    add(bg);

    grpOptions = std::make_shared<flixel::group::FlxTypedGroup<Alphabet>>();
    add(grpOptions);
    grpTexts = std::make_shared<flixel::group::FlxTypedGroup<AttachedText>>();
    add(grpTexts);
    checkboxGroup = std::make_shared<flixel::group::FlxTypedGroup<CheckboxThingie>>();
    add(checkboxGroup);

    getOptions();

    for (std::size_t i = 0; i < optionsArray.size(); ++i) {
        GameplayOption& option = *optionsArray[i];
        auto label = std::make_shared<Alphabet>(kRowX, kRowY, option.name, true);
        label->isMenuItem = true;
        label->set_scaleX(0.8);
        label->set_scaleY(0.8);
        label->targetY = int(i);
        grpOptions->add(label);

        if (option.type() == "bool") {
            label->x += 110;
            label->startPosition.x += 110;
            label->snapToPosition();
            auto box = std::make_shared<CheckboxThingie>(label->x - 105, label->y,
                                                         option.getValue().asBool());
            box->sprTracker = label;
            box->offsetX += kBoxOffsetX;
            box->offsetY = kBoxOffsetY;
            box->ID = int(i);
            checkboxGroup->add(box);
        } else {
            label->snapToPosition();
            auto value = std::make_shared<AttachedText>(option.getValue().toString(),
                                                        label->width + kValueGap, 0, true, 0.8);
            value->sprTracker = label;
            value->copyAlpha = true;
            value->ID = int(i);
            grpTexts->add(value);
            option.setChild(value);
        }
        updateTextFrom(option);
    }

    // Sets curOption, which update() dereferences without a null check, so this has to run before
    // the first frame.
    changeSelection();
    reloadCheckboxes();
}

void GameplayChangersSubstate::getOptions() {
    optionsArray = {
        GameplayOption::of("Scroll Type", "scrolltype"),
        GameplayOption::of("Scroll Speed", "scrollspeed",
                           {.step = 0.05, .speed = 2, .decimals = 2}),
        GameplayOption::of("Playback Rate", "songspeed",
                           {.format = "%vX", .step = 0.05, .speed = 1, .decimals = 2}),
        GameplayOption::of("Health Gain Multiplier", "healthgain",
                           {.format = "%vX", .step = 0.1, .speed = 2.5}),
        GameplayOption::of("Health Loss Multiplier", "healthloss",
                           {.format = "%vX", .step = 0.1, .speed = 2.5}),
        GameplayOption::of("Instakill on Miss", "instakill"),
        GameplayOption::of("Practice Mode", "practice"),
        GameplayOption::of("Botplay", "botplay"),
    };
    // The bounds only: a stored speed is not pulled down when the rows are built.
    const auto scrollSpeed = getOptionByName("Scroll Speed");
    // Relies on Scroll Type being the first row; moving it down the list would read another
    // option's value here.
    const bool constant = optionsArray.front()->getValue().asString() == "constant";
    scrollSpeed->displayFormat = constant ? "%v" : "%vX";
    if (!constant)
        scrollSpeed->maxValue = 3;
}

std::shared_ptr<GameplayOption> GameplayChangersSubstate::getOptionByName(
    const std::string& name) const {
    for (const auto& option : optionsArray)
        if (option->name == name)
            return option;
    return nullptr;
}

// Wraps to the opposite end when it runs off the list: with eight rows, up from 0 gives 7 and down
// from 7 gives 0.
void GameplayChangersSubstate::changeSelection(int change) {
    const int count = int(optionsArray.size());
    curSelected += change;
    if (curSelected < 0)
        curSelected = count - 1;
    if (curSelected >= count)
        curSelected = 0;

    for (std::size_t i = 0; i < grpOptions->members.size(); ++i) {
        Alphabet& label = *grpOptions->members[i];
        label.targetY = int(i) - curSelected;
        label.alpha = label.targetY == 0 ? 1 : 0.6;
    }
    // Matched by ID because this group has no texts for check-box rows, so a text's place in it is
    // not its row index.
    for (const auto& text : grpTexts->members)
        text->alpha = text->ID == curSelected ? 1 : 0.6;
    curOption = optionsArray[std::size_t(curSelected)];
    playSound("scrollMenu");
}

// A hold past half a second runs the value without sound, so one sound marks its end; a short tap
// has already sounded on the press.
void GameplayChangersSubstate::clearHold() {
    if (holdTime > 0.5)
        playSound("scrollMenu");
    holdTime = 0;
}

void GameplayChangersSubstate::reloadCheckboxes() {
    for (const auto& box : checkboxGroup->members)
        box->set_daValue(optionsArray[std::size_t(box->ID)]->getValue().asBool());
}

void GameplayChangersSubstate::updateTextFrom(GameplayOption& option) {
    option.setText(options::valueText(option));
}

// Constant scrolling allows speeds up to 6 and shows the bare number; otherwise the limit is 3 and
// an X follows the number. A stored 4.5 is lowered to 3 on leaving constant, and going back does
// not restore it. The text is redrawn either way, since the format may have changed.
void GameplayChangersSubstate::fitScrollSpeedTo(const std::string& scrollType) {
    const auto speed = getOptionByName("Scroll Speed");
    if (!speed)
        return;
    if (scrollType == "constant") {
        speed->displayFormat = "%v";
        speed->maxValue = 6;
    } else {
        speed->displayFormat = "%vX";
        speed->maxValue = 3;
        if (speed->getValue().asFloat() > 3)
            speed->setValue(3);
    }
    updateTextFrom(*speed);
}

void GameplayChangersSubstate::changeHeldValue(GameplayOption& option, double elapsed) {
    Controls& keys = controls();
    const bool pressed = keys._ui_leftP.check() || keys._ui_rightP.check();
    const std::string& type = option.type();
    if (holdTime > 0.5 || pressed) {
        if (pressed) {
            if (type == "int" || type == "float" || type == "percent") {
                const double step =
                    keys._ui_left.check() ? -option.changeValue : option.changeValue;
                holdValue = clampTo(option.getValue().asFloat() + step, option);
                holdValue = type == "int" ? std::floor(holdValue + 0.5)
                                          : roundTo(holdValue, option.decimals);
                option.setValue(type == "int" ? Dynamic(int(holdValue)) : Dynamic(holdValue));
            } else if (type == "string") {
                const int count = int(option.options.size());
                option.curOption += keys._ui_leftP.check() ? -1 : 1;
                if (option.curOption < 0)
                    option.curOption = count - 1;
                if (option.curOption >= count)
                    option.curOption = 0;
                if (count > 0)
                    option.setValue(option.options[std::size_t(option.curOption)]);
                if (option.name == "Scroll Type")
                    fitScrollSpeedTo(option.getValue().asString());
            }
            updateTextFrom(option);
            option.change();
            playSound("scrollMenu");
        } else if (type != "string") {
            // A missing bound counts as 0 here. std::clamp requires an upper limit no lower than
            // the lower one, so the calls below raise the maximum to the minimum where needed.
            const double low = option.minValue.value_or(0);
            const double high = option.maxValue.value_or(0);
            holdValue += option.scrollSpeed * elapsed * (keys._ui_left.check() ? -1 : 1);
            holdValue = std::clamp(holdValue, low, std::max(low, high));
            if (type == "int") {
                option.setValue(int(std::floor(holdValue + 0.5)));
            } else {
                // Gives the next multiple of changeValue above holdValue: with a step of 0.05,
                // 1.234 leaves a remainder of 0.034 and gives 1.25. This can pass the upper bound,
                // so the result is clamped again before it is rounded.
                const double next =
                    holdValue + option.changeValue - std::fmod(holdValue, option.changeValue);
                option.setValue(
                    roundTo(std::clamp(next, low, std::max(low, high)), option.decimals));
            }
            updateTextFrom(option);
            option.change();
        }
    }
    // Text rows collect no hold time, so they move one entry per press however long the key is
    // held.
    if (type != "string")
        holdTime += elapsed;
}

void GameplayChangersSubstate::resetAll() {
    for (const auto& option : optionsArray) {
        option->setValue(option->defaultValue);
        const std::string& type = option->type();
        if (type == "string") {
            const std::string value = option->getValue().toString();
            const auto found = std::find(option->options.begin(), option->options.end(), value);
            // Brings the index in line with the restored value, so the next left or right press
            // moves on from there. A value that is not in the list gives index 0.
            option->curOption =
                found == option->options.end() ? 0 : int(found - option->options.begin());
        }
        if (type != "bool")
            updateTextFrom(*option);
        // Comes after the default is stored, because the refit also lowers a value above 3 and
        // redraws the text in the new format.
        if (option->name == "Scroll Speed")
            fitScrollSpeedTo("multiplicative");
        option->change();
    }
    playSound("cancelMenu");
    reloadCheckboxes();
}

void GameplayChangersSubstate::update(double elapsed) {
    Controls& keys = controls();
    if (keys._ui_upP.check())
        changeSelection(-1);
    if (keys._ui_downP.check())
        changeSelection(1);

    if (keys._back.check()) {
        close();
        ClientPrefs::saveSettings();
        playSound("cancelMenu");
    }

    if (nextAccept <= 0) {
        GameplayOption& option = *curOption;
        if (option.type() == "bool") {
            if (keys._accept.check()) {
                playSound("scrollMenu");
                // A stored value that is not a boolean counts as off, so the first accept turns it
                // into true.
                option.setValue(!(option.getValue().isBool() && option.getValue().asBool()));
                option.change();
                reloadCheckboxes();
            }
        } else if (keys._ui_left.check() || keys._ui_right.check()) {
            changeHeldValue(option, elapsed);
        } else if (keys._ui_leftR.check() || keys._ui_rightR.check()) {
            // Reached only when neither key is held, so letting go of one while the other stays
            // down keeps the hold going.
            clearHold();
        }
        if (keys._reset.check())
            resetAll();
    }

    // While this count lasts, accept, left, right and reset are ignored, whereas up, down and back
    // work from the first frame.
    if (nextAccept > 0)
        --nextAccept;
    MusicBeatSubstate::update(elapsed);
}
