#pragma once
// The edition's song played in a headless game over the built assets, with keys pressed for
// one frame at a time, so a test can pause it, move through the menu and choose.

#include "CoolUtil.h"
#include "PauseSubState.h"
#include "PlayState.h"
#include "Song.h"
#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"

#include <Alphabet.h>
#include <Paths.h>

#include <flixel/FlxG.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <memory>
#include <string>
#include <vector>

namespace pause_test {

using Key = flixel::input::keyboard::FlxKey;

class PauseTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        for (const char* name : {"songs", "hallway"})
            ASSERT_NE(lime::utils::Assets::loadLibrary(name), nullptr) << name;
        // What free play sets before it starts a song of a week with three difficulties.
        CoolUtil::difficulties = CoolUtil::defaultDifficulties;
    }
    void TearDown() override {
        game_.reset();
        BuiltAssetsTest::TearDown();
    }

    // The edition's song on its Normal chart, without the opening door.
    void startPlay() {
        PlayState::SONG = Song::loadFromJson("l4st-b3ll", "l4st-b3ll");
        Paths::setCurrentLevel("hallway");
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        game_ = std::make_unique<HeadlessGame>([] { return std::make_shared<PlayState>(); });
        ASSERT_TRUE(game_->runUntil([] { return PlayState::current() != nullptr; }, 5));
    }
    // Plays on until the music runs (the countdown is over) and `ms` more of it.
    void playInto(double ms) {
        ASSERT_TRUE(game_->runUntil(
            [] { return PlayState::current() && !PlayState::current()->startingSong; }, 600));
        game_->frames(int(ms * 60 / 1000));
    }

    // A key down for one frame, then up for one.
    void tap(int key) { game_->tap(key); }
    void pause() {
        tap(Key::ESCAPE);
        ASSERT_NE(menu(), nullptr) << "the pause menu opened";
    }

    // The open pause menu, or null.
    static PauseSubState* menu() {
        PlayState* play = PlayState::current();
        return play ? dynamic_cast<PauseSubState*>(play->subState.get()) : nullptr;
    }
    static std::vector<std::string> shownItems() {
        std::vector<std::string> texts;
        if (PauseSubState* m = menu())
            for (const auto& item : m->grpMenuShit->members)
                if (item)
                    texts.push_back(item->text());
        return texts;
    }
    static std::string selected() {
        PauseSubState* m = menu();
        return m ? (*m->menuItems)[std::size_t(m->curSelected)] : "";
    }
    // Moves the selection down to `entry` and chooses it.
    void choose(const std::string& entry) {
        for (int i = 0; i < 12 && selected() != entry; ++i)
            tap(Key::DOWN);
        ASSERT_EQ(selected(), entry);
        tap(Key::ENTER);
    }

    static bool soundPlaying(const std::string& key) {
        auto sound = Paths::sound(key);
        for (const auto& member : flixel::FlxG::sound.list.members) {
            auto* playing = dynamic_cast<flixel::sound::FlxSound*>(member.get());
            if (sound && playing && playing->playing() && playing->sound() == sound)
                return true;
        }
        return false;
    }

    std::unique_ptr<HeadlessGame> game_;
};

}  // namespace pause_test
