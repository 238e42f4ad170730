#pragma once
// Scales the game as large as the window allows while keeping its aspect ratio; the rest of
// the window stays black (letterbox or pillarbox bars), the game centred.

#include <flixel/system/scaleModes/BaseScaleMode.h>

namespace flixel::system::scaleModes {

class RatioScaleMode : public BaseScaleMode {
public:
    // fillScreen: cover the window instead (cropping the game).
    explicit RatioScaleMode(bool fillScreen = false) : fillScreen(fillScreen) {}
    bool fillScreen = false;

protected:
    void updateGameSize(int width, int height, int gameWidth, int gameHeight) override;
};

}  // namespace flixel::system::scaleModes
