#pragma once
// A text that follows another sprite: each frame it stands at the tracked sprite's position
// plus (xAdd, yAdd) and takes its angle and alpha. The chart grid labels notes and events
// with it.

#include <flixel/FlxSprite.h>
#include <flixel/text/FlxText.h>

#include <memory>
#include <string>

namespace editors {

class AttachedFlxText : public flixel::text::FlxText {
public:
    explicit AttachedFlxText(double x = 0, double y = 0, double fieldWidth = 0,
                             const std::string& text = "", int size = 8, bool embeddedFont = true);

    std::shared_ptr<flixel::FlxSprite> sprTracker;
    double xAdd = 0;
    double yAdd = 0;

    void update(double elapsed) override;
};

}  // namespace editors
