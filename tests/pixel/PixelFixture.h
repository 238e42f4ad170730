#pragma once
// A headless game playing a song on a pixel stage over the generated assets, with what the
// pixel tests read: the image key a sprite shows, the play's members of a type, and frames
// counted on the virtual clock.

#include "support/GameOverFixture.h"

#include "Paths.h"
#include "PlaySession.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>

#include <functional>
#include <memory>
#include <string>

class PixelTest : public GameOverTest {
protected:
    // A first story run of the song: its intro plays instead of the countdown.
    void startStory(const std::string& song, const std::string& stage) {
        PlaySession::isStoryMode = true;
        PlaySession::seenCutscene = false;
        startPlay(song, stage);
    }

    // Seconds of game time until `done` holds, or a negative number after `limit` seconds.
    double secondsUntil(const std::function<bool()>& done, double limit) {
        double t = 0;
        while (!done()) {
            if (t > limit)
                return -1;
            game_->frames(1);
            t += flixel::FlxG::elapsed;
        }
        return t;
    }
    void runFor(double seconds) {
        secondsUntil([] { return false; }, seconds);
    }

    // The image key ("pixelUI/NOTE_assets") the sprite's graphic was loaded from, or "".
    static std::string imageOf(const flixel::FlxSprite& sprite) {
        for (const auto& [id, graphic] : Paths::currentTrackedAssets) {
            if (!sprite.graphic || graphic != sprite.graphic)
                continue;
            const auto at = id.rfind("images/");
            const auto dot = id.rfind('.');
            if (at != std::string::npos && dot != std::string::npos && dot > at)
                return id.substr(at + 7, dot - at - 7);
            return id;
        }
        return "";
    }

    template <class T>
    std::shared_ptr<T> memberOf() const {
        for (const auto& member : play_->members)
            if (auto typed = std::dynamic_pointer_cast<T>(member))
                return typed;
        return nullptr;
    }
};
