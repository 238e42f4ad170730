#pragma once
// The play's heads-up display: the health and time bars with their icons, the score text,
// the bot's label, the countdown sprites.

#include <memory>

class AttachedSprite;
class HealthIcon;
class HealthSign;
namespace flixel {
class FlxSprite;
namespace text {
class FlxText;
}
namespace tweens {
class FlxTween;
}
namespace ui {
class FlxBar;
}
}  // namespace flixel

struct PlayHud {
    std::shared_ptr<HealthSign> healthSign;  // only for the edition's own song
    std::shared_ptr<AttachedSprite> healthBarBG;
    std::shared_ptr<flixel::ui::FlxBar> healthBar;
    double songPercent = 0;
    std::shared_ptr<AttachedSprite> timeBarBG;
    std::shared_ptr<flixel::ui::FlxBar> timeBar;
    std::shared_ptr<flixel::FlxSprite> topBar, bottomBar;
    double botplaySine = 0;
    std::shared_ptr<flixel::text::FlxText> botplayTxt;
    std::shared_ptr<HealthIcon> iconP1, iconP2;
    std::shared_ptr<flixel::text::FlxText> scoreTxt, timeTxt;
    std::shared_ptr<flixel::tweens::FlxTween> scoreTxtTween;
    std::shared_ptr<flixel::FlxSprite> countdown3, countdown2, countdown1, countdownGo;
};
