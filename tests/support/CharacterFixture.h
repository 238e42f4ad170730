#pragma once
// Character files and small sheets in a throw-away asset folder, and the process-wide values a
// character reads (song timing, settings, the play state, the music) reset around each test.

#include "support/AtlasFixture.h"

#include "ClientPrefs.h"
#include "Conductor.h"
#include "Paths.h"
#include "PlaySession.h"

#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <openfl/utils/Assets.h>

#include <cstdio>
#include <string>
#include <vector>

namespace character_test {

// "<prefix>0000", "<prefix>0001", ...
using testing_support::numbered;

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
        resetPlayAndSettings();
    }
    void TearDown() override {
        resetPlayAndSettings();
        AtlasFolderTest::TearDown();
    }

    // A sparrow sheet "images/<key>.png" + ".xml" with one w x h frame per name, in a row.
    void addSheet(const std::string& key, const std::vector<std::string>& names, int w = 40,
                  int h = 20) {
        addImage("images/" + key + ".png", int(names.size()) * w, h);
        addAsset("default", "images/" + key + ".xml", testing_support::sparrowXml(names, w, h));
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

    // The settings and the song being played are not part of the process reset yet.
    static void resetPlayAndSettings() {
        ClientPrefs::globalAntialiasing = true;
        ClientPrefs::downScroll = false;
        PlaySession::SONG = SongChart();
    }

    // Whole 1/60-second frames, the fixed step.
    template <class Sprite>
    static void step(Sprite& sprite, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            sprite.update(1.0 / 60);
    }
};
