#pragma once
// The pixel dialogue box's sheets, portraits, images, sounds and music as small stand-ins in a
// throw-away asset folder, the current song, the first player's accept key, and a frame step
// that ticks the timers before the box, as the game loop does.

#include "dialogue/DialogueFixture.h"
#include "support/InputFixture.h"

#include "DialogueBox.h"
#include "PlaySession.h"
#include "PlayerSettings.h"

#include <Dynamic.h>
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>

#include "support/OggTone.h"

#include <string>

class PixelBoxFixture : public DialogueFixture {
protected:
    static constexpr double kStep = 1.0 / 60;

    void SetUp() override {
        DialogueFixture::SetUp();
        useGameSize();
        inputtest::soloPlayerOne();

        using character_test::numbered;
        addSheet("retro/pixelUI/dialogueBox-pixel", numbered("Text Box Appear instance 1", 5));
        addSheet("retro/pixelUI/dialogueBox-elderMad",
                 numbered("ELDER ANGRY IMPACT SPEECH instance 1", 5));
        addSheet("retro/pixelUI/dialogueBox-evil", numbered("Wraith Textbox spawn instance 1", 12));
        addSheet("retro/elderPortrait", numbered("Elder Portrait Enter instance 1", 3), 20, 20);
        addSheet("retro/heroPortrait", numbered("Hero portrait enter instance 1", 3), 20, 20);
        addImage("images/retro/pixelUI/hand_textbox.png", 4, 4);
        addImage("images/retro/wraithFaceForward.png", 10, 8);
        const std::string tone = testing_support::oggTone();
        for (const char* file :
             {"sounds/ANGRY_TEXT_BOX.ogg", "sounds/pixelText.ogg", "sounds/clickText.ogg",
              "music/Recess.ogg", "music/RecessScary.ogg"})
            addAsset("default", file, tone, lime::utils::AssetType::SOUND);
    }

    static void setSong(const std::string& name) {
        PlaySession::SONG = SongChart(Dynamic::object({{"song", name}}));
    }

    // One fixed-clock frame: timers first, then the box; optionally with accept pressed.
    static void step(DialogueBox& box, bool accept = false) {
        using Key = flixel::input::keyboard::FlxKey;
        inputtest::frame();
        if (accept)
            inputtest::press(Key::ENTER);
        flixel::util::FlxTimer::globalManager->update(kStep);
        box.update(kStep);
        if (accept)
            inputtest::release(Key::ENTER);
    }
    static void steps(DialogueBox& box, int frames) {
        for (int i = 0; i < frames; ++i)
            step(box);
    }
    static void accept(DialogueBox& box) { step(box, true); }

    // Frames until the opening has finished and the first line started.
    static void open(DialogueBox& box) {
        for (int i = 0; i < 60 && !box.dialogueStarted; ++i)
            step(box);
        ASSERT_TRUE(box.dialogueStarted);
    }

private:
};
