/*
 * Builds the sprites of one judged hit, throws them upward and fades them out. show makes each
 * picture with sprite, sizes it with scale and passes it to the scene's add actions. When the
 * caller gives its slots for the last pop-ups, the old sprites are killed and the new ones stored
 * there. The fades belong to the callback owner, and their completion takes the sprites out of the
 * scene again.
 */
#include "RatingPopUps.h"

#include "ClientPrefs.h"
#include "Paths.h"
#include "PlaySession.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/tweens/FlxTween.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;

std::vector<int> RatingPopUps::digitsOf(int combo) {
    std::vector<int> digits;
    // A combo of 1234 gives 1, 2, 3, 4. Digits above the thousands are dropped, so 12345 gives 2,
    // 3, 4, 5.
    if (combo >= 1000)
        digits.push_back(combo / 1000 % 10);
    digits.push_back(combo / 100 % 10);
    digits.push_back(combo / 10 % 10);
    digits.push_back(combo % 10);
    return digits;
}

RatingPopUps::Sprite RatingPopUps::sprite(const std::string& image) const {
    auto made = std::make_shared<flixel::FlxSprite>();
    if (auto graphic = Paths::returnGraphic(image))
        made->loadGraphic(graphic);
    else
        FlxG::log.warn("Pop-up image missing: " + image);
    if (style_.camera)
        made->cameras = {style_.camera};
    made->screenCenter();
    return made;
}

void RatingPopUps::scale(flixel::FlxSprite& sprite, double factor, double pixelFactor) const {
    if (style_.pixel) {
        // Pixel images are enlarged by the game's pixel zoom, and the width is floored to whole
        // pixels. The other branch only applies its factor: a width of 300 at 0.7 becomes 210.
        sprite.setGraphicSize(std::floor(sprite.width * PlaySession::daPixelZoom * pixelFactor));
    } else {
        sprite.setGraphicSize(std::floor(sprite.width * factor));
        sprite.antialiasing = style_.antialiasing;
    }
    // setGraphicSize changes only the scale; this brings width and height in line with what is
    // drawn.
    sprite.updateHitbox();
}

void RatingPopUps::show(const std::string& image, int combo, double crochet, const Last* last) {
    const double rate = style_.playbackRate;
    const std::string prefix = style_.pixel ? "pixelUI/" : "";
    const std::string suffix = style_.pixel ? "-pixel" : "";
    const auto& offset = ClientPrefs::comboOffset;
    const double anchorX = style_.anchorX;

    auto ratingSprite = sprite(prefix + image + suffix);
    ratingSprite->x = anchorX - 40;
    ratingSprite->y -= 60;
    // Speeds grow with the rate and accelerations with its square, which keeps the path the same
    // and only shortens its time: at rate 2 the peak is as high but reached in half the time.
    ratingSprite->acceleration.y = 550 * rate * rate;
    ratingSprite->velocity.y -= FlxG::random.int_(140, 175) * rate;
    ratingSprite->velocity.x -= FlxG::random.int_(0, 10) * rate;
    ratingSprite->visible = !style_.hideHud && style_.showRating;
    ratingSprite->x += offset[0];
    // Screen y grows downward, so a positive vertical offset moves the pop-up up. Entries 0 and 1
    // place the rating and the sign, 2 and 3 the digits.
    ratingSprite->y -= offset[1];

    Sprite comboSprite;
    if (style_.makeCombo) {
        comboSprite = sprite(prefix + "combo" + suffix);
        comboSprite->x = anchorX;
        comboSprite->acceleration.y = FlxG::random.int_(200, 300) * rate * rate;
        comboSprite->velocity.y -= FlxG::random.int_(140, 160) * rate;
        comboSprite->visible = !style_.hideHud && style_.showCombo;
        comboSprite->x += offset[0];
        comboSprite->y -= offset[1];
        comboSprite->y += 60;
        comboSprite->velocity.x += FlxG::random.int_(1, 10) * rate;
    }

    scene_.addRating(ratingSprite);
    // Both levels may be null: the caller may pass no slot, or the slot may still be empty.
    if (last && last->rating) {
        if (*last->rating)
            (*last->rating)->kill();
        *last->rating = ratingSprite;
    }
    scale(*ratingSprite, 0.7, 0.85);
    if (comboSprite) {
        scale(*comboSprite, 0.7, 0.85);
        if (style_.showCombo)
            scene_.addOther(comboSprite);
    }
    if (last) {
        // With makeCombo off the slot becomes null, so the next call finds no old sign to kill.
        if (last->combo) {
            if (*last->combo)
                (*last->combo)->kill();
            *last->combo = comboSprite;
        }
        if (last->digits) {
            // The old digits must be killed and cleared before the loop below pushes the new ones
            // into the same list.
            for (const auto& digit : *last->digits)
                if (digit)
                    digit->kill();
            last->digits->clear();
        }
    }

    const std::vector<int> digits = digitsOf(combo);
    double rightmost = 0;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        auto digit = sprite(prefix + "num" + std::to_string(digits[k]) + suffix);
        // Digits stand 43 pixels apart: three of them start at anchorX - 90, - 47 and - 4, before
        // the offset.
        digit->x = anchorX + 43 * double(k) - 90;
        digit->y += 80;
        digit->x += offset[2];
        digit->y -= offset[3];
        if (last && last->digits)
            last->digits->push_back(digit);
        scale(*digit, 0.5, 1);
        digit->acceleration.y = FlxG::random.int_(200, 300) * rate * rate;
        digit->velocity.y -= FlxG::random.int_(140, 160) * rate;
        digit->velocity.x = FlxG::random.float_(-5, 5) * rate;
        digit->visible = !style_.hideHud;
        if (style_.showDigits)
            scene_.addOther(digit);
        // crochet is in milliseconds and the delay in seconds, so 0.002 means two beats: 500 ms
        // waits 1 s at rate 1 and 0.5 s at rate 2. The callback holds its own copies of the action
        // and the digit, and it runs even when showDigits kept the digit out of the scene.
        callbacks_.own(flixel::tweens::FlxTween::tween(
            digit, {{"alpha", 0}}, 0.2 / rate,
            {.startDelay = crochet * 0.002 / rate,
             .onComplete = [remove = scene_.removeOther, digit](flixel::tweens::FlxTween&) {
                 remove(digit);
             }}));
        rightmost = std::max(rightmost, digit->x);
    }

    // Without a sign the rating has to remove itself when its own fade ends, one beat after the
    // hit.
    if (!comboSprite) {
        callbacks_.own(flixel::tweens::FlxTween::tween(
            ratingSprite, {{"alpha", 0}}, 0.2 / rate,
            {.startDelay = crochet * 0.001 / rate,
             .onComplete = [remove = scene_.removeRating, ratingSprite](flixel::tweens::FlxTween&) {
                 remove(ratingSprite);
             }}));
        return;
    }
    // Replaces the x set earlier: the sign now follows the last digit, wherever the digits' own
    // offset put it.
    comboSprite->x = rightmost + 50;
    // The combo sign's fade, the later one, ends both.
    callbacks_.own(flixel::tweens::FlxTween::tween(ratingSprite, {{"alpha", 0}}, 0.2 / rate,
                                                   {.startDelay = crochet * 0.001 / rate}));
    callbacks_.own(flixel::tweens::FlxTween::tween(
        comboSprite, {{"alpha", 0}}, 0.2 / rate,
        {.startDelay = crochet * 0.002 / rate,
         .onComplete = [scene = scene_, comboSprite, ratingSprite](flixel::tweens::FlxTween&) {
             scene.removeOther(comboSprite);
             scene.removeRating(ratingSprite);
         }}));
}
