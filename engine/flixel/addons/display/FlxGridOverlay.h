#pragma once
// A grid of cells in two alternating colours, as editors draw behind what they edit.
//
//   auto grid = FlxGridOverlay::create(40, 40, 360, 640);   // 9 x 16 cells
//
// The sprite's hitbox is the whole grid; its picture keeps only one period (two rows of
// cells) and repeats it downwards when drawn, so a grid taller than the largest texture the
// graphics card takes still draws whole.

#include <flixel/FlxSprite.h>

#include <cstdint>
#include <memory>

namespace flixel::addons::display {

class FlxGridOverlay {
public:
    // A width or height below 1 takes the game's. With `alternate` each row starts with the
    // other colour, giving a checker; without it every row is the same.
    static std::shared_ptr<FlxSprite> create(int cellWidth, int cellHeight, int width = -1,
                                             int height = -1, bool alternate = true,
                                             uint32_t color1 = 0xFFE7E6E6,
                                             uint32_t color2 = 0xFFD9D5D5);
};

}  // namespace flixel::addons::display
