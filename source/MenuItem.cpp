#include "MenuItem.h"

#include "ClientPrefs.h"
#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/graphics/FlxGraphic.h>

#include <algorithm>
#include <cmath>

MenuItem::MenuItem(double x, double y, const std::string& weekName) : flixel::FlxSprite(x, y) {
    if (auto graphic = Paths::returnGraphic("storymenu/" + weekName))
        loadGraphic(graphic);
    antialiasing = ClientPrefs::globalAntialiasing;
    const double elapsed = flixel::FlxG::elapsed;
    // A very slow first frame would give no period at all, and the flash test divides by it.
    fakeFramerate = elapsed > 0 ? std::max(1, int(std::floor(1 / elapsed / 10 + 0.5))) : 6;
}

void MenuItem::update(double elapsed) {
    flixel::FlxSprite::update(elapsed);
    y += (targetY * 120 + 480 - y) * std::clamp(elapsed * 10.2, 0.0, 1.0);
    if (isFlashing)
        flashingInt += 1;
    color = flashingInt % fakeFramerate >= fakeFramerate / 2 ? 0x33FFFF : 0xFFFFFF;
}
