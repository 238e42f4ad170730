#include "NoteSplash.h"

#include "ClientPrefs.h"
#include "Note.h"
#include "Paths.h"
#include "PlaySession.h"

#include <flixel/graphics/frames/FlxAtlasFrames.h>

#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>

#include <array>

namespace {

// The chart's splash sheet when it names one, else the built-in sheet.
std::string defaultSplashSkin() {
    if (!PlaySession::SONG.isNull() && !PlaySession::SONG.splashSkin().empty())
        return PlaySession::SONG.splashSkin();
    return "noteSplashes";
}

}  // namespace

NoteSplash::NoteSplash(double px, double py, int note) : flixel::FlxSprite(px, py) {
    loadAnims(defaultSplashSkin());
    shader = colorSwap.shader;
    setupNoteSplash(px, py, note);
    antialiasing = ClientPrefs::globalAntialiasing;
}

void NoteSplash::setupNoteSplash(double px, double py, int note,
                                 const std::optional<std::string>& texture, double hue,
                                 double saturation, double brightness) {
    setPosition(px - Note::swagWidth * 0.95, py - Note::swagWidth);
    alpha = 0.6;
    // An empty name would load no sheet at all; it means the default like a missing one.
    const std::string skin = texture && !texture->empty() ? *texture : defaultSplashSkin();
    if (skin != textureLoaded)
        loadAnims(skin);
    colorSwap.setHue(float(hue));
    colorSwap.setSaturation(float(saturation));
    colorSwap.setBrightness(float(brightness));
    offset.set(10, 10);

    const int variant = flixel::FlxG::random.int_(1, 2);
    animation.play("note" + std::to_string(note) + "-" + std::to_string(variant), true);
    if (animation.curAnim)
        animation.curAnim->frameRate = 24 + flixel::FlxG::random.int_(-2, 2);
}

void NoteSplash::loadAnims(const std::string& skin) {
    setFrames(Paths::sparrowFrames(skin));
    textureLoaded = skin;
    // The number after "note" is the lane; the sheet's prefixes carry a blank before the
    // variant number.
    static const std::array<std::pair<int, const char*>, 4> kColours = {
        {{1, "blue"}, {2, "green"}, {0, "purple"}, {3, "red"}}};
    for (int variant = 1; variant <= 2; ++variant) {
        for (const auto& [lane, colour] : kColours) {
            animation.addByPrefix(
                "note" + std::to_string(lane) + "-" + std::to_string(variant),
                "note splash " + std::string(colour) + " " + std::to_string(variant), 24, false);
        }
    }
}

void NoteSplash::update(double elapsed) {
    if (animation.curAnim && animation.finished())
        kill();
    flixel::FlxSprite::update(elapsed);
}
