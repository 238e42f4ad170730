#pragma once
// An animated singer on the stage, built from its character file "characters/<name>.json":
// sheet (sparrow XML, packer text or texture-atlas folder), animations with their offsets,
// scale, stage and camera offsets, health icon and colour.
//
// Its small behaviour machine: dancing (one "idle", or "danceLeft"/"danceRight" in turn),
// holding a sing pose for a time that follows the song's step length, timed "hey"/"cheer"
// poses, "<name>-loop" follow-ups, and the speaker ("pepper-speaker"), which fires its shots
// from a chart of its own.
//
//   Character dad(100, 100, "rival");
//   dad.playAnim("singLEFT", true);   // held, then back to dancing by itself
//   dad.dance();                      // on the beats the play state picks
//
// A requested character without a file (or with a file that is not a JSON object) is built
// from DEFAULT_CHARACTER's file but keeps its name in curCharacter, so name-based rules follow
// the name asked for.

#include "CharacterAnimation.h"

#include <Dynamic.h>
#include <flixel/FlxSprite.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace flixel::tweens {
class FlxTween;
}

class Character : public flixel::FlxSprite {
public:
    static inline const std::string DEFAULT_CHARACTER = "beef";

    Character(double x, double y, const std::string& character = DEFAULT_CHARACTER,
              bool isPlayer = false);

    std::map<std::string, std::array<double, 2>> animOffsets;
    bool debugMode = false;
    bool isPlayer = false;
    std::string curCharacter = DEFAULT_CHARACTER;
    // Attached and paused by the play state; not used here.
    std::shared_ptr<flixel::tweens::FlxTween> colorTween;
    double holdTimer = 0;  // seconds spent in a sing pose
    double heyTimer = 0;   // seconds left of a "hey" or "cheer" pose
    bool specialAnim = false;
    // The speaker's shots: [time in ms, lane, ...] sorted by time.
    std::vector<Dynamic> animationNotes;
    bool stunned = false;
    double singDuration = 4;
    std::string idleSuffix;
    bool danceIdle = false;
    bool skipDance = false;
    std::optional<std::string> healthIcon = std::string("face");
    std::vector<CharacterAnimation> animationsArray;
    std::optional<std::array<double, 2>> positionArray = std::array<double, 2>{0, 0};
    std::optional<std::array<double, 2>> cameraPosition = std::array<double, 2>{0, 0};
    bool hasMissAnimations = false;
    std::optional<std::string> imageFile = std::string();
    double jsonScale = 1;
    bool noAntialiasing = false;
    bool originalFlipX = false;
    std::array<int, 3> healthColorArray{255, 0, 0};
    bool danced = false;  // true: the right dance played last
    int danceEveryNumBeats = 2;
    bool settingCharacterUp = true;

    void update(double elapsed) override;
    void dance();
    void playAnim(const std::string& animName, bool force = false, bool reversed = false,
                  int frame = 0);
    void recalculateDanceIdle();
    void addOffset(const std::string& name, double x = 0, double y = 0);
    void quickAnimAdd(const std::string& name, const std::string& anim);
    void loadMappedAnims();
    static int sortAnims(const Dynamic& a, const Dynamic& b);

    // How the frames of a sheet key are stored, judged by the files next to its image.
    enum class SheetKind { Sparrow, Packer, Texture };
    static SheetKind sheetKindOf(const std::string& imageKey);
    // The image identifier of that character's sheet (or of the default one's, as the
    // constructor falls back), for loading it ahead; nothing for a sheet that is not one
    // picture.
    static std::optional<std::string> sheetImage(const std::string& character);

private:
    void loadSheet(const std::string& imageKey);
    void updateSpeaker();
};
