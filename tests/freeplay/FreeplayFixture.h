#pragma once
// Free play over fixture weeks: week files, charts and song audio written on demand, the
// first player on the solo keys, and a headless game started on a free-play menu.

#include "ClientPrefs.h"
#include "FreeplayState.h"
#include "KeyboardScheme.h"
#include "PlayerSettings.h"

#include "support/FakeAssets.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxG.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace freeplay_test {

inline std::string chartJson(const std::string& song) {
    return R"({"song": {"song": ")" + song +
           R"(", "bpm": 120, "speed": 1, "needsVoices": true, "player1": "hero",
               "player2": "rival", "stage": "stage", "notes": [], "events": []}})";
}

class FreeplayTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        files_.useAsRoot();
        PlayerSettings::init();
        ClientPrefs::keyBinds = ClientPrefs::builtInKeys();
        PlayerSettings::player1->controls.setKeyboardScheme(KeyboardScheme::Solo);
    }
    void TearDown() override { game.reset(); }

    // `songs`: the week file's song entries, e.g. R"(["alpha", "hero", [1, 2, 3]])".
    void week(const std::string& name, const std::string& fields, const std::string& songs) {
        files_.add("default", "weeks/" + name + ".json",
                   R"({"songs": [)" + songs +
                       R"(], "weekCharacters": ["rival", "hero", "partner"], "storyName": "S",
                       "startUnlocked": true)" +
                       (fields.empty() ? "" : ", " + fields) + "}");
    }
    void list(const std::string& text) { files_.write("assets/weeks/weekList.txt", text); }
    void chart(const std::string& song, const std::string& suffix = "") {
        files_.write("assets/data/" + song + "/" + song + suffix + ".json", chartJson(song));
    }
    void audio(const std::string& song) {
        files_.addSound("songs", song + "/Inst.ogg", 1);
        files_.addSound("songs", song + "/Voices.ogg", 1);
    }

    FreeplayState& start() {
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<FreeplayState>(); });
        game->frames(2);
        auto* menu = dynamic_cast<FreeplayState*>(flixel::FlxG::state);
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    void tap(int key) { game->tap(key); }
    // A key pressed while another is held.
    void tapWith(int held, int key) { game->tapWith(held, key); }

    testing_support::FakeAssets files_;
    std::unique_ptr<HeadlessGame> game;
};

}  // namespace freeplay_test
