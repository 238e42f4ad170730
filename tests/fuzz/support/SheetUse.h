#pragma once
// The small image fuzzed sheet descriptions are laid over, and what a sprite does with the
// frames of a sheet: every frame shown, each animation played and the sprite sized to a width.

#include "fuzz/support/FuzzSupport.h"

#include <flixel/FlxSprite.h>
#include <flixel/graphics/FlxGraphic.h>
#include <flixel/graphics/frames/FlxFramesCollection.h>
#include <openfl/display/BitmapData.h>

#include <memory>
#include <set>
#include <string>

namespace fuzz {

/** A 64 x 64 graphic, the same one for the whole run. */
inline std::shared_ptr<flixel::graphics::FlxGraphic> sheetGraphic() {
    static const auto graphic = flixel::graphics::FlxGraphic::fromBitmapData(
        std::make_shared<openfl::display::BitmapData>(64, 64, true, 0xFF808080), true, "", false);
    return graphic;
}

inline void useFrames(
    const std::shared_ptr<flixel::graphics::frames::FlxFramesCollection>& frames) {
    if (!frames)
        return;
    flixel::FlxSprite sprite;
    sprite.setFrames(frames);
    std::set<std::string> prefixes;
    for (const auto& frame : frames->frames) {
        if (!frame)
            continue;
        // "idle0003" animates under "idle".
        const std::string& name = frame->name;
        prefixes.insert(name.substr(0, name.find_last_not_of("0123456789") + 1));
    }
    for (const std::string& prefix : prefixes) {
        sprite.animation.addByPrefix(prefix, prefix, 24, true);
        sprite.animation.play(prefix, true);
        sprite.update(1.0 / 60);
        sprite.updateHitbox();
    }
    sprite.setGraphicSize(100);
    sprite.updateHitbox();
}

}  // namespace fuzz
