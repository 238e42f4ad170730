#pragma once
// The pop-ups of a judged hit, for the play and the chart editor's test play: the rating, the
// "combo" sign and the combo's digits (at least three), thrown up and faded out on the beat.

#include <flixel/util/FlxCallbackOwner.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flixel {
class FlxCamera;
class FlxSprite;
}  // namespace flixel

class RatingPopUps {
public:
    using Sprite = std::shared_ptr<flixel::FlxSprite>;
    using SpriteAction = std::function<void(const Sprite&)>;

    struct Style {
        // The x the pop-ups are placed from.
        double anchorX = 0;
        bool pixel = false;
        // The song's playback rate: the pop-ups rise, fall and fade with it.
        double playbackRate = 1;
        bool showRating = true;
        // Whether the "combo" sign is made at all, and then whether it is shown.
        bool makeCombo = false;
        bool showCombo = false;
        bool showDigits = true;
        bool hideHud = false;
        bool antialiasing = true;
        // The camera the pop-ups are drawn by; null for the state's own.
        std::shared_ptr<flixel::FlxCamera> camera;
    };

    // Where the pop-ups go in the scene, and how a spent one leaves it (and is ended).
    struct Scene {
        SpriteAction addRating, removeRating;
        // The combo sign and the digits.
        SpriteAction addOther, removeOther;
    };

    // The last pop-ups shown, which a new one replaces when pop-ups do not stack.
    struct Last {
        Sprite* rating = nullptr;
        Sprite* combo = nullptr;
        std::vector<Sprite>* digits = nullptr;
    };

    RatingPopUps(Style style, Scene scene, flixel::util::FlxCallbackOwner& callbacks)
        : style_(std::move(style)), scene_(std::move(scene)), callbacks_(callbacks) {}

    // The pop-ups of a hit rated with `image` at that combo; `last` given, the last ones end
    // first. The fades wait a beat of `crochet` ms.
    void show(const std::string& image, int combo, double crochet, const Last* last = nullptr);

    // The digits a combo shows: at least three (7 reads 0, 0, 7), four from 1000 on.
    static std::vector<int> digitsOf(int combo);

private:
    Sprite sprite(const std::string& image) const;
    void scale(flixel::FlxSprite& sprite, double factor, double pixelFactor) const;

    Style style_;
    Scene scene_;
    flixel::util::FlxCallbackOwner& callbacks_;
};
