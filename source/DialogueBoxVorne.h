#pragma once
// The dialogue box: lines of a dialogue file spoken by portraits in an animated speech bubble,
// each line typing itself letter by letter. Accept finishes the typing, shows the next line, or
// closes the box after the last one. The layout values and the bubble placement are shared with
// the dialogue editor's preview.

#include "DialogueCharacter.h"
#include "DialogueScript.h"
#include "TypedAlphabet.h"

#include <flixel/FlxSprite.h>
#include <flixel/group/FlxTypedSpriteGroup.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DialogueBoxVorne : public flixel::group::FlxTypedSpriteGroup<flixel::FlxSprite> {
public:
    static constexpr double LEFT_CHAR_X = -60;
    static constexpr double RIGHT_CHAR_X = -100;
    static constexpr double DEFAULT_CHAR_Y = 60;
    static constexpr int DEFAULT_TEXT_X = 175;
    static constexpr int DEFAULT_TEXT_Y = 432;
    static constexpr int LONG_TEXT_ADD = 24;

    // Shows the first line at once. A song name starts that music track, fading in. A script
    // without lines closes at once.
    explicit DialogueBoxVorne(DialogueScript dialogueList,
                              std::optional<std::string> song = std::nullopt);

    DialogueScript dialogueList;
    std::function<void()> finishThing;
    std::function<void()> nextDialogueThing;
    std::function<void()> skipDialogueThing;
    std::shared_ptr<flixel::FlxSprite> bgFade;
    std::shared_ptr<flixel::FlxSprite> box;
    std::vector<std::shared_ptr<DialogueCharacter>> arrayCharacters;
    int currentText = 0;
    double offsetPos = -600;
    std::vector<std::string> textBoxTypes{"normal", "angry"};
    bool dialogueEnded = false;
    int scrollSpeed = 4000;
    std::shared_ptr<TypedAlphabet> daText;
    bool ignoreThisFrame = true;
    std::string closeSound = "dialogueClose";
    double closeVolume = 1;
    int lastCharacter = -1;
    std::string lastBoxType;

    // The dialogue file at an asset path. A missing, unreadable or malformed file gives a
    // script without lines (and a log line), never an error.
    static DialogueScript parseDialogue(const std::string& path);
    // Places the bubble for its current animation.
    static void updateBoxOffsets(flixel::FlxSprite& box);

    void spawnCharacters();
    void startNextDialog();
    void update(double elapsed) override;

private:
    std::vector<DialogueEntry> lines_;  // the lines that are records (null lines are skipped)
    bool closed_ = false;               // finishThing has run; the box does nothing more

    DialogueCharacter* speaker() const;
    void startClosing();
    void updateShowing(double elapsed);
    void updateClosing(double elapsed);
};
