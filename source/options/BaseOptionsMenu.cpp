/*
 * Shows a list of options as menu rows and lets the keys change their values. Options are
 * collected through addOption() before create() builds one row for each, and an option's index in
 * optionsArray ties it to its label, its value text or check box, and the selection.
 * changeSelection() sets curOption, and update() sends the frame's keys to that option. A new
 * value is stored in the option first, then shown, and then announced through the option's
 * change().
 */
#include "options/BaseOptionsMenu.h"

#include "Alphabet.h"
#include "AttachedText.h"
#include "Character.h"
#include "CheckboxThingie.h"
#include "ClientPrefs.h"
#include "DiscordClient.h"
#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/util/FlxAxes.h>

#include <cmath>
#include <cstdio>

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::text::FlxText;

namespace {

// A sound that cannot be found is skipped silently.
void playSound(const std::string& key) {
    if (auto sound = Paths::sound(key))
        FlxG::sound.play(sound);
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not expanded again and the loop ends. The searched text must not be empty, as it would match at
// every position.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string BaseOptionsMenu::valueText(const Dynamic& value) {
    if (!value.isFloat())
        return value.toString();
    const double number = value.asFloat();
    if (!std::isfinite(number))
        return value.toString();
    char buffer[64];
    // Fifteen significant digits hide the binary error of decimal fractions: 0.1 + 0.2 prints as
    // "0.3", and 1.0 prints as "1".
    std::snprintf(buffer, sizeof buffer, "%.15g", number);
    return buffer;
}

// Rounds halves upwards, also below zero: 0.125 with two decimals becomes 12.5, then 13, then
// 0.13, while -2.5 with none becomes -2.
double BaseOptionsMenu::roundDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

// The returned reference stays valid while the array grows, because the array moves only the
// pointers and not the options. An option added after create() gets no row.
Option& BaseOptionsMenu::addOption(std::shared_ptr<Option> option) {
    optionsArray.push_back(std::move(option));
    return *optionsArray.back();
}

void BaseOptionsMenu::create() {
    if (title.empty())
        title = "Options";
    if (rpcTitle.empty())
        rpcTitle = "Options Menu";
    DiscordClient::changePresence(rpcTitle, std::nullopt);

    auto dim = std::make_shared<FlxSprite>();
    // A single pixel is stretched over the screen. The origin is moved to the corner because
    // scaling otherwise works from the sprite's centre. The colour is black with alpha 0x56, about
    // a third opaque.
    dim->makeGraphic(1, 1, 0x56000000);
    dim->origin.set(0, 0);
    dim->scale.set(FlxG::width, FlxG::height);
    dim->antialiasing = ClientPrefs::globalAntialiasing;
    add(dim);

    // Members are drawn in the order they are added: the dimming sprite lies at the bottom, then
    // the rows, then the description box, and its text on top.
    grpOptions = std::make_shared<flixel::group::FlxTypedGroup<Alphabet>>();
    add(grpOptions);
    grpTexts = std::make_shared<flixel::group::FlxTypedGroup<AttachedText>>();
    add(grpTexts);
    checkboxGroup = std::make_shared<flixel::group::FlxTypedGroup<CheckboxThingie>>();
    add(checkboxGroup);

    descBox = std::make_shared<FlxSprite>();
    descBox->makeGraphic(1, 1, 0xFF000000);
    descBox->alpha = 0.6;
    add(descBox);

    titleText = std::make_shared<Alphabet>(75, 40, title, true);
    titleText->set_scaleX(0.6);
    titleText->set_scaleY(0.6);
    titleText->alpha = 0.4;
    add(titleText);

    descText = std::make_shared<FlxText>(50, 600, 1180, "", 32);
    descText->setFormat(Paths::fontPath("vcr.ttf"), 32, 0xFFFFFF, "center",
                        flixel::text::FlxTextBorderStyle::OUTLINE, 0xFF000000);
    descText->scrollFactor.set(0, 0);
    descText->setBorderSize(2.4);
    add(descText);

    for (std::size_t i = 0; i < optionsArray.size(); ++i) {
        Option& option = *optionsArray[i];
        auto label = std::make_shared<Alphabet>(290, 260, option.name, false);
        label->isMenuItem = true;
        label->targetY = int(i);
        label->lighten();
        grpOptions->add(label);

        if (option.type() == "bool") {
            auto box = std::make_shared<CheckboxThingie>(label->x - 105, label->y,
                                                         option.getValue().asBool());
            box->sprTracker = label;
            // A little further left than the box's own place, so its tick clears the label.
            box->offsetX = -20;
            // The ID is the option's index. Both side groups hold only some of the rows, so a
            // member's position in its group does not tell which option it belongs to.
            box->ID = int(i);
            checkboxGroup->add(box);
        } else {
            label->x -= 80;
            // The start position moves along with x, so that the label's resting place shifts as
            // well as its present one.
            label->startPosition.x -= 80;
            auto valueLabel =
                std::make_shared<AttachedText>(valueText(option.getValue()), label->width + 80);
            valueLabel->sprTracker = label;
            valueLabel->copyAlpha = true;
            valueLabel->ID = int(i);
            grpTexts->add(valueLabel);
            option.setChild(valueLabel);
        }
        // One character serves all options that ask for it. It is created hidden, and the
        // changeSelection() call below shows it if the selected option wants it.
        if (option.showHero && !hero)
            reloadHero();
        // Comes after setChild(), so that the first text already has its value label to go to.
        updateTextFrom(option);
    }

    changeSelection();
    reloadCheckboxes();
}

// Stepping past either end wraps around: with five options, -1 from row 0 goes to row 4, and +1
// from row 4 goes to row 0. With no options it returns early and leaves curOption as it was, which
// update() checks for.
void BaseOptionsMenu::changeSelection(int change) {
    if (optionsArray.empty())
        return;
    curSelected += change;
    if (curSelected < 0)
        curSelected = int(optionsArray.size()) - 1;
    if (curSelected >= int(optionsArray.size()))
        curSelected = 0;

    descText->setText(optionsArray[curSelected]->description);
    // Centred again after each change because the height depends on how many lines the text takes.
    // The box further down is measured from the text, so it has to follow this step.
    descText->screenCenter(flixel::util::FlxAxes::Y);
    descText->y += 270;

    for (std::size_t i = 0; i < grpOptions->members.size(); ++i) {
        auto& label = grpOptions->members[i];
        // Rows are placed relative to the selected one, which gets 0: with row 2 selected, rows 0
        // to 3 get -2, -1, 0 and 1.
        label->targetY = int(i) - curSelected;
        label->alpha = label->targetY == 0 ? 1 : 0.6;
    }
    for (auto& text : grpTexts->members)
        text->alpha = text->ID == curSelected ? 1 : 0.6;

    descBox->setPosition(descText->x - 10, descText->y - 10);
    descBox->setGraphicSize(int(descText->width + 20), int(descText->height + 25));
    descBox->updateHitbox();

    if (hero)
        hero->visible = optionsArray[curSelected]->showHero;
    curOption = optionsArray[curSelected];
    playSound("scrollMenu");
}

void BaseOptionsMenu::updateTextFrom(Option& option) {
    Dynamic value = option.getValue();
    // A percent option stores a fraction and shows it times 100: 0.5 reads as 50. The product of
    // 0.29 and 100 falls just short of 29, and valueText() still prints "29".
    if (option.type() == "percent")
        value = value.isInt() ? Dynamic(value.asInt64() * 100) : Dynamic(value.asFloat() * 100);
    std::string text = replaceAll(option.displayFormat, "%v", valueText(value));
    text = replaceAll(text, "%d", valueText(option.defaultValue));
    option.setText(text);
    if (option.child)
        option.child->lighten();
}

void BaseOptionsMenu::reloadCheckboxes() {
    for (auto& box : checkboxGroup->members)
        if (box->ID >= 0 && box->ID < int(optionsArray.size()))
            box->set_daValue(optionsArray[box->ID]->getValue().asBool());
}

void BaseOptionsMenu::reloadHero() {
    bool wasVisible = false;
    if (hero) {
        wasVisible = hero->visible;
        hero->kill();
        // The old character is spliced out, leaving no gap in the member list. The new one goes in
        // at index 1, just above the dimming sprite and below the rows, and takes over the old
        // visibility.
        remove(hero, true);
        hero->destroy();
    }
    hero = std::make_shared<Character>(740, 170, "beef", true);
    hero->setGraphicSize(std::floor(hero->width * 0.75));
    hero->updateHitbox();
    hero->dance();
    insert(1, hero);
    hero->visible = wasVisible;
}

void BaseOptionsMenu::clearHold() {
    // Only a hold long enough to scroll gets a closing sound; a short tap already had its own when
    // it was pressed.
    if (holdTime > 0.5)
        playSound("scrollMenu");
    holdTime = 0;
}

// A bound that is not set does not limit the value on that side.
double BaseOptionsMenu::clampToBounds(const Option& option, double value) const {
    if (option.minValue && value < *option.minValue)
        return *option.minValue;
    if (option.maxValue && value > *option.maxValue)
        return *option.maxValue;
    return value;
}

Dynamic BaseOptionsMenu::roundedFor(Option& option, double value) {
    if (option.type() == "int")
        return Dynamic(int(std::floor(value + 0.5)));
    return Dynamic(roundDecimals(value, option.decimals));
}

void BaseOptionsMenu::update(double elapsed) {
    Controls& keys = controls();
    if (keys._ui_upP.check())
        changeSelection(-1);
    if (keys._ui_downP.check())
        changeSelection(1);

    if (keys._back.check()) {
        close();
        playSound("cancelMenu");
        // Closing ends this frame's keys: an accept in the same frame must not change a row.
        return;
    }

    // nextAccept counts frames, not seconds. From 5, five updates ignore the row keys and the
    // sixth takes them; moving the selection and going back work all the while.
    if (nextAccept <= 0 && curOption) {
        if (curOption->type() == "bool") {
            if (keys._accept.check()) {
                playSound("scrollMenu");
                curOption->setValue(!curOption->getValue().asBool());
                curOption->change();
                reloadCheckboxes();
            }
        } else {
            holdValueKeys(elapsed);
        }
        if (keys._reset.check())
            resetRows();
    }

    if (hero && hero->animation.curAnim && hero->animation.curAnim->finished)
        hero->dance();
    if (nextAccept > 0)
        nextAccept -= 1;
    MusicBeatSubstate::update(elapsed);
}

// A press makes one step at once; after more than half a second of holding, the value scrolls
// every frame. With both directions held, left wins while scrolling. The hold ends only when
// neither key is down.
void BaseOptionsMenu::holdValueKeys(double elapsed) {
    Controls& keys = controls();
    Option& option = *curOption;
    const std::string type = option.type();
    const bool left = keys._ui_left.check();
    if (!left && !keys._ui_right.check()) {
        if (keys._ui_leftR.check() || keys._ui_rightR.check())
            clearHold();
        return;
    }
    const bool pressed = keys._ui_leftP.check() || keys._ui_rightP.check();
    if (holdTime > 0.5 || pressed) {
        if (pressed) {
            if (type == "string") {
                const int count = int(option.options.size());
                if (count > 0) {
                    option.curOption += keys._ui_leftP.check() ? -1 : 1;
                    if (option.curOption < 0)
                        option.curOption = count - 1;
                    else if (option.curOption >= count)
                        option.curOption = 0;
                    option.setValue(option.options[option.curOption]);
                }
            } else if (type == "int" || type == "float" || type == "percent") {
                const double step = left ? -option.changeValue : option.changeValue;
                // Clamped first and rounded afterwards. holdValue then takes the rounded result,
                // so a following scroll starts from the value on show.
                holdValue = clampToBounds(option, option.getValue().asFloat() + step);
                const Dynamic rounded = roundedFor(option, holdValue);
                holdValue = rounded.asFloat();
                option.setValue(rounded);
            }
            updateTextFrom(option);
            option.change();
            playSound("scrollMenu");
        } else if (type != "string") {
            // holdValue keeps its fraction between frames while the option gets the rounded value.
            // An int option at 10 with speed 20 and 60 frames a second gains a third per frame:
            // 10.33 stays 10, 10.67 becomes 11. Adding to the rounded value instead would leave it
            // at 10.
            holdValue += option.scrollSpeed * elapsed * (left ? -1 : 1);
            holdValue = clampToBounds(option, holdValue);
            option.setValue(roundedFor(option, holdValue));
            updateTextFrom(option);
            option.change();
        }
    }
    // Strings gather no hold time, so they move one entry per press however long the key is down.
    if (type != "string")
        holdTime += elapsed;
}

void BaseOptionsMenu::resetRows() {
    for (auto& row : optionsArray) {
        row->setValue(row->defaultValue);
        if (row->type() == "string") {
            // Moves curOption to the entry that matches the default, or the next key press would
            // step from the old place. If no entry matches, the index stays.
            const std::string text = row->getValue().toString();
            for (std::size_t k = 0; k < row->options.size(); ++k)
                if (row->options[k] == text)
                    row->curOption = int(k);
        }
        // Check box rows have no value text; the reloadCheckboxes() call after the loop updates
        // them all together.
        if (row->type() != "bool")
            updateTextFrom(*row);
        row->change();
    }
    playSound("cancelMenu");
    reloadCheckboxes();
}
