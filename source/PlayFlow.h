#pragma once
// Where the play is in its song: the song and its voices, the start (dialogue, countdown),
// pausing, ending and dying, and the presence texts.

#include <map>
#include <memory>
#include <string>
#include <vector>

class DialogueBoxVorne;
class DialogueScript;
namespace flixel {
namespace sound {
class FlxSound;
}
namespace util {
class FlxTimer;
}
}  // namespace flixel

struct PlayFlow {
    std::shared_ptr<flixel::sound::FlxSound> vocals;
    std::string curSong;
    bool generatedMusic = false;
    bool endingSong = false;
    bool startingSong = false;
    bool updateTime = true;
    std::vector<std::string> dialogue{"blah blah blah", "coolswag"};
    std::shared_ptr<DialogueScript> dialogueJson;
    // Seconds the stage's crowd keeps its "hey" (the plaza's bottom floor); a "Hey!" note's
    // cheer holds it too.
    double heyTimer = 0;
    bool inCutscene = false;
    bool skipCountdown = false;
    double songLength = 0;
    std::string storyDifficultyText;
    std::string detailsText;
    std::string detailsPausedText;
    std::string introSoundsSuffix;
    // Assets loaded before the song starts: name -> "sound", "music" or "image".
    std::map<std::string, std::string> precacheList;
    std::map<std::string, std::vector<std::string>> runtimeShaders;
    int dialogueCount = 0;
    std::shared_ptr<DialogueBoxVorne> vorneDialogue;
    std::shared_ptr<flixel::util::FlxTimer> startTimer;
    std::shared_ptr<flixel::util::FlxTimer> finishTimer;
    int previousFrameTime = 0;
    int lastReportedPlayheadPosition = 0;
    double songTime = 0;
    bool skipArrowStartTween = false;
    bool paused = false;
    bool canReset = true;
    bool startedCountdown = false;
    bool canPause = true;
    bool isDead = false;
    bool transitioning = false;
    int lastStepHit = -1;
    int lastBeatHit = -1;
};
