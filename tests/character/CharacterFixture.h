#pragma once
// Character files and small sheets in a throw-away asset folder, and the process-wide values a
// character reads (song timing, settings, the play state, the music) reset around each test.

#include "atlas/AtlasFixture.h"

#include "ClientPrefs.h"
#include "Conductor.h"
#include "Paths.h"
#include "PlayState.h"

#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <openfl/utils/Assets.h>

#include <cstdio>
#include <string>
#include <vector>

namespace character_test {

// "<prefix>0000", "<prefix>0001", ...
inline std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04d", i);
        out.push_back(prefix + digits);
    }
    return out;
}

inline std::vector<std::string> operator+(std::vector<std::string> a,
                                          const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace character_test

class CharacterFixture : public AtlasFolderTest {
protected:
    void SetUp() override {
        AtlasFolderTest::SetUp();
        resetGlobals();
    }
    void TearDown() override {
        resetGlobals();
        AtlasFolderTest::TearDown();
    }

    // A sparrow sheet "images/<key>.png" + ".xml" with one w x h frame per name, in a row.
    void addSheet(const std::string& key, const std::vector<std::string>& names, int w = 40,
                  int h = 20) {
        std::string xml = "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"x.png\">\n";
        for (std::size_t i = 0; i < names.size(); ++i) {
            xml += "<SubTexture name=\"" + names[i] + "\" x=\"" + std::to_string(i * w) +
                   "\" y=\"0\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                   "\"/>\n";
        }
        xml += "</TextureAtlas>\n";
        addImage("images/" + key + ".png", int(names.size()) * w, h);
        addAsset("default", "images/" + key + ".xml", xml);
    }

    void addImage(const std::string& file, int w, int h) {
        addAsset("default", file, atlas_test::solidPng(w, h), lime::utils::AssetType::IMAGE);
    }

    void addCharacter(const std::string& name, const std::string& json) {
        addAsset("default", "characters/" + name + ".json", json);
    }

    // The fallback character: an idle of 4 frames and its sheet.
    void addBeef() {
        addSheet("beefsheet", character_test::numbered("Beef idle", 4));
        addCharacter("beef", R"({"image": "beefsheet", "healthicon": "beef",
            "healthbar_colors": [10, 20, 30], "sing_duration": 6.1,
            "animations": [{"anim": "idle", "name": "Beef idle", "fps": 24, "loop": false}]})");
    }

    static void resetGlobals() {
        Conductor::stepCrochet = 150;
        Conductor::songPosition = 0;
        ClientPrefs::globalAntialiasing = true;
        ClientPrefs::downScroll = false;
        PlayState::SONG = SongChart();
        flixel::FlxG::sound.music.reset();
        flixel::FlxG::animationTimeScale = 1;
        flixel::FlxG::bitmap.reset();
        openfl::utils::Assets::cache.clear();
        Paths::currentLevel.reset();
        Paths::currentTrackedAssets.clear();
    }

    // Whole 1/60-second frames, the fixed step.
    template <class Sprite>
    static void step(Sprite& sprite, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            sprite.update(1.0 / 60);
    }
};
