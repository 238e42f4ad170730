#pragma once
// Sprite-font text that follows another sprite at an offset (the value beside an option's
// name), optionally taking that sprite's visibility and alpha every frame.

#include "Alphabet.h"

#include <flixel/FlxSprite.h>

#include <memory>
#include <string>

class AttachedText : public Alphabet {
public:
    AttachedText(const std::string& text = "", double offsetX = 0, double offsetY = 0,
                 bool bold = false, double scale = 1);

    double offsetX = 0;
    double offsetY = 0;
    std::shared_ptr<flixel::FlxSprite> sprTracker;
    bool copyVisible = true;
    bool copyAlpha = false;

    void update(double elapsed) override;
};
