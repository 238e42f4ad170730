#pragma once
// The portrait of one speaker in the dialogue box: a sprite built from its portrait file, with
// each expression in a talking (loop) form and a finished (idle) form.

#include "PortraitDefinition.h"

#include <flixel/FlxSprite.h>

#include <map>
#include <optional>
#include <string>

class DialogueCharacter : public flixel::FlxSprite {
public:
    static inline const std::string IDLE_SUFFIX = "-IDLE";
    static constexpr double DEFAULT_SCALE = 0.7;
    static inline const std::string DEFAULT_CHARACTER = "hero";

    // A missing name loads DEFAULT_CHARACTER. A missing or unreadable portrait file leaves a
    // portrait with no sheet and no expressions (and a log line), never an error.
    explicit DialogueCharacter(double x = 0, double y = 0,
                               std::optional<std::string> name = std::nullopt);

    PortraitDefinition jsonFile;
    std::map<std::string, PortraitAnimation> dialogueAnimations;
    double startingPos = 0;
    bool isGhost = false;
    std::string curCharacter = DEFAULT_CHARACTER;

    void reloadCharacterJson(const std::string& name);
    // Sizes the portrait to its sheet's width times DEFAULT_SCALE and `scale`; a scale no sprite
    // size can take (1e300, NaN) keeps the sheet's size, with a log line. The hitbox is left to
    // the caller.
    void applyScale(double scale);
    void reloadAnimations();
    // An unknown or missing expression picks one of the recorded ones at random.
    void playAnim(std::optional<std::string> animName = std::nullopt, bool playIdle = false);
    bool animationIsLoop() const;
};
