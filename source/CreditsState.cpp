/*
 * Builds the credits screen from the table and lets the player walk through it. Each table row
 * becomes one text with the same index in grpOptions, so curSelected, creditsStuff and grpOptions
 * share one numbering. create() lays out the backdrop, the rows and the description box, then
 * calls changeSelection(), which needs them all to exist. From then on update() turns keys into
 * calls of changeSelection(); that sets how far each row is from the selection, and update()
 * slides the names sideways by it.
 */
#include "CreditsState.h"

#include "Alphabet.h"
#include "AttachedSprite.h"
#include "ClientPrefs.h"
#include "Controls.h"
#include "CoolUtil.h"
#include "DiscordClient.h"
#include "MainMenuState.h"
#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/addons/display/FlxBackdrop.h>
#include <flixel/graphics/FlxGraphic.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/tweens/FlxEase.h>
#include <flixel/tweens/FlxTween.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;

namespace {

// A row that is not selected, dimmed yet still readable on the backdrop.
constexpr double kUnselectedAlpha = 0.6;
// The least room a header keeps to the window's edges.
constexpr double kHeaderMargin = 10;

// A header centred on its place may be wider than the room left of it: such a header moves
// right (or left) just enough to be read whole.
void keepInsideWindow(Alphabet& header) {
    if (header.letters.empty())
        return;
    // Both bounds start at the far side, so the first letter replaces them. In a window 1280 wide,
    // a header drawn from -30 moves right by 40, and one that ends at 1300 moves left by 30.
    double left = FlxG::width, right = 0;
    for (const auto& letter : header.letters) {
        const double drawnX = letter->x - letter->offset.x;
        left = std::min(left, drawnX);
        right = std::max(right, drawnX + letter->width);
    }
    // The left edge is tested first, so a header too wide for both margins keeps its beginning in
    // view.
    if (left < kHeaderMargin)
        header.setX(header.x + kHeaderMargin - left);
    else if (right > FlxG::width - kHeaderMargin)
        header.setX(header.x - (right - (FlxG::width - kHeaderMargin)));
}

// When the key yields no graphic the sprite is returned without one, so callers never get null.
std::shared_ptr<FlxSprite> picture(const std::string& key, double x = 0) {
    auto sprite = std::make_shared<FlxSprite>(x, 0);
    if (auto graphic = Paths::returnGraphic(key))
        sprite->loadGraphic(graphic);
    sprite->antialiasing = ClientPrefs::globalAntialiasing;
    return sprite;
}

}  // namespace

void CreditsState::create() {
    DiscordClient::changePresence("In the Menus", std::nullopt);

    auto gradient = picture("gradientbg");
    gradient->updateHitbox();
    gradient->screenCenter();
    add(gradient);

    why = picture("this dusktide was a disaster");
    // updateHitbox() takes over the scaled size; without it screenCenter() would centre by the
    // unscaled one.
    why->setGraphicSize(1280, 720);
    why->updateHitbox();
    why->screenCenter();
    why->alpha = 0;
    add(why);

    auto bar = picture("cinematicbar", -80);
    bar->setGraphicSize(std::floor(gradient->width * 1.175));
    bar->updateHitbox();
    bar->screenCenter();
    add(bar);

    auto checker = std::make_shared<flixel::addons::display::FlxBackdrop>(
        Paths::returnGraphic("chesslooking"));
    checker->scrollFactor.set(0, 0.1);
    checker->y -= 80;
    checker->color = 0x3A4262;
    checker->velocity.x = 20;
    add(checker);

    creditsStuff = table();
    for (std::size_t i = 0; i < creditsStuff.size(); ++i) {
        const Row& row = creditsStuff[i];
        const bool selectable = !unselectableCheck(int(i));
        auto text = std::make_shared<Alphabet>(300, 210, row[0], !selectable);
        text->isMenuItem = true;
        text->targetY = int(i);
        text->changeX = false;
        text->snapToPosition();
        grpOptions.push_back(text);
        add(text);
        if (!selectable) {
            text->set_alignment(Alignment::CENTERED);
            keepInsideWindow(*text);
            continue;
        }
        // The normal style's letters are black: the dark backdrop would swallow them.
        text->lighten();
        // The folder is switched only while this icon loads and is emptied again below, so later
        // lookups do not inherit it.
        if (row.size() > 5)
            Paths::currentModDirectory = row[5];
        auto icon = std::make_shared<AttachedSprite>("credits/" + row[1]);
        icon->xAdd = -icon->width;
        icon->sprTracker = text;
        // Headers and spacers add no icon, so an index into iconArray is not a row number.
        iconArray.push_back(icon);
        add(icon);
        Paths::currentModDirectory = "";
        if (curSelected == -1)
            curSelected = int(i);
    }

    descBox = std::make_shared<AttachedSprite>();
    descBox->setPosition(750, 245);
    descBox->makeGraphic(1, 1, 0xFF000000);
    descBox->setGraphicSize(520, 490);
    descBox->updateHitbox();
    descBox->xAdd = -10;
    descBox->yAdd = -10;
    descBox->alphaMult = 0.4;
    descBox->alpha = 0.4;
    add(descBox);

    descText = std::make_shared<flixel::text::FlxText>(750, 200, 500, "", 30);
    descText->setFormat(Paths::fontPath("ATTFShinGoProDeBold.ttf"), 30, 0xFFFFFF, "left",
                        flixel::text::FlxTextBorderStyle::OUTLINE, 0xFF000000);
    descText->scrollFactor.set(0, 0);
    descText->setBorderSize(2.4);
    descBox->sprTracker = descText;
    add(descText);

    changeSelection();
    MusicBeatState::create();
}

// The range is tested before the row is read, so -1 and an empty table get an answer too. A row of
// two strings or more counts as a person, and changeSelection() then reads its third string.
bool CreditsState::unselectableCheck(int row) const {
    return row < 0 || std::size_t(row) >= creditsStuff.size() ||
           creditsStuff[std::size_t(row)].size() < 2;
}

// Repeats the whole step until it lands on a person. In the present table, +1 from row 9 passes
// 10, 11 and 12 and stops at 13, while +3 goes through header 12 to 15. A change of 0 only
// refreshes the rows and the description.
void CreditsState::changeSelection(int change) {
    FlxG::sound.play(Paths::sound("scrollMenu"), 0.4);
    const int count = int(creditsStuff.size());
    if (count == 0)
        return;
    // A table of headers only would turn for ever: one lap is enough to find a person.
    for (int tries = 0; tries <= count; ++tries) {
        curSelected += change;
        // Passing an end lands on the opposite end row, whatever the overshoot: with 25 rows, 23 +
        // 3 gives 0, not 1.
        if (curSelected < 0)
            curSelected = count - 1;
        if (curSelected >= count)
            curSelected = 0;
        why->alpha = curSelected == kWhyRow ? 1 : 0;
        if (!unselectableCheck(curSelected) || change == 0)
            break;
    }

    for (std::size_t i = 0; i < grpOptions.size(); ++i) {
        Alphabet& item = *grpOptions[i];
        item.targetY = int(i) - curSelected;
        if (!unselectableCheck(int(i)))
            item.alpha = item.targetY == 0 ? 1 : kUnselectedAlpha;
    }

    if (unselectableCheck(curSelected))
        return;
    const Row& row = creditsStuff[std::size_t(curSelected)];
    descText->setText(row[2] + "\n\n" + (row.size() > 4 ? row[4] : ""));
    descText->y = 80;
    // The earlier slide is stopped first, or two tweens would write y at once during fast
    // scrolling.
    if (moveTween)
        moveTween->cancel();
    moveTween = FlxTween::tween(descText, {{"y", 125}}, 0.25, {.ease = FlxEase::sineOut});
}

void CreditsState::update(double elapsed) {
    if (FlxG::sound.music && FlxG::sound.music->volume() < 0.7)
        FlxG::sound.music->setVolume(FlxG::sound.music->volume() + 0.5 * FlxG::elapsed);

    if (!quitting) {
        Controls& keys = controls();
        if (creditsStuff.size() > 1) {
            const int step = FlxG::keys.pressed(flixel::input::keyboard::FlxKey::SHIFT) ? 3 : 1;
            const bool upP = keys._ui_upP.check(), downP = keys._ui_downP.check();
            if (upP) {
                changeSelection(-step);
                holdTime = 0;
            }
            if (downP) {
                changeSelection(step);
                holdTime = 0;
            }
            const bool up = keys._ui_up.check();
            if (keys._ui_down.check() || up) {
                // Counts tenths of a second past the first half second. Going from 0.58 to 0.62
                // turns 0 into 1, which gives one step; a slow frame that crosses two tenths
                // passes twice the step in one call.
                const int before = int(std::floor((holdTime - 0.5) * 10));
                holdTime += elapsed;
                const int after = int(std::floor((holdTime - 0.5) * 10));
                if (holdTime > 0.5 && after - before >= 1)
                    changeSelection((after - before) * (up ? -step : step));
            }
        }
        if (keys._accept.check() && !unselectableCheck(curSelected)) {
            const Row& row = creditsStuff[std::size_t(curSelected)];
            // A person without a page opens nothing.
            if (row.size() > 3 && row[3].size() > 4)
                CoolUtil::browserLoad(row[3]);
        }
        if (keys._back.check()) {
            FlxG::sound.play(Paths::sound("cancelMenu"));
            MusicBeatState::switchState(std::make_shared<MainMenuState>());
            quitting = true;
        }
    }

    for (const auto& item : grpOptions) {
        if (item->bold)
            continue;
        // At 60 frames a second a name covers a fifth of its remaining way each frame. The clamp
        // keeps a frame longer than a twelfth of a second from overshooting the target.
        const double l = std::clamp(elapsed * 12, 0.0, 1.0);
        const double target = item->targetY == 0 ? 320 : 200;
        item->x += l * (target - item->x);
    }
    MusicBeatState::update(elapsed);
}
