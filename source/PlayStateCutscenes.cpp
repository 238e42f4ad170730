// Cutscenes: the video that opens the edition's song in a story run, the dialogue box, and
// where the song goes after either (its countdown, or its end when it was ending).

#include "PlayState.h"

#include "CustomFadeTransition.h"
#include "DialogueBoxVorne.h"
#include "DialogueScript.h"
#include "Paths.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <lime/utils/Assets.h>
#include <video/VideoPlayer.h>

using flixel::FlxG;

void PlayState::startAndEnd() {
    if (endingSong) {
        endSong();
        CustomFadeTransition::doorTransition = false;
    } else {
        startCountdown();
    }
}

void PlayState::startVideo(const std::string& name) {
    inCutscene = true;
    const std::optional<std::string> path = lime::utils::Assets::dataFile(Paths::video(name));
    if (!path) {
        FlxG::log.warn("Couldnt find video file: " + name);
        if (camHUD)
            camHUD->stopFX();
        startAndEnd();
        return;
    }
    // Drawn on the top camera, over the HUD's black. A video that cannot play ends at once
    // (with a log line), so the song always goes on.
    videoPlayer = std::make_shared<video::VideoPlayer>();
    if (camOther)
        videoPlayer->cameras = {camOther};
    add(videoPlayer);
    videoPlayer->finishCallback = [this] {
        if (camHUD)
            camHUD->stopFX();
        videoPlayer->dispose();
        videoPlayer.reset();
        startAndEnd();
    };
    videoPlayer->playVideo(*path);
}

void PlayState::startDialogue(const DialogueScript& dialogueFile, std::optional<std::string> song) {
    if (vorneDialogue)
        return;
    const Dynamic lines = dialogueFile.data["dialogue"];
    if (!lines.isArray() || lines.size() == 0) {
        FlxG::log.warn("Your dialogue file is badly formatted!");
        if (endingSong)
            endSong();
        else
            startCountdown();
        return;
    }
    inCutscene = true;
    precacheList["dialogue"] = "sound";
    precacheList["dialogueClose"] = "sound";
    vorneDialogue = std::make_shared<DialogueBoxVorne>(dialogueFile, std::move(song));
    vorneDialogue->scrollFactor.set(0, 0);
    const bool ending = endingSong;
    vorneDialogue->finishThing = [this, ending] {
        vorneDialogue = nullptr;
        if (ending)
            endSong();
        else
            startCountdown();
    };
    vorneDialogue->nextDialogueThing = [this] { startNextDialogue(); };
    if (camHUD)
        vorneDialogue->cameras = {camHUD};
    add(vorneDialogue);
}

void PlayState::startNextDialogue() {
    ++dialogueCount;
}
