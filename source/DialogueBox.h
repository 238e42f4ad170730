#pragma once
// The pixel-art dialogue box of the academy songs: a text box that grows open, a portrait
// entering for each speaker, lines typed letter by letter with a typing sound, and a hand once a
// line is all there. Accept skips the typing, shows the next line, or closes the box after the
// last one. The song being played (in lower case) picks the box sheet, the music, which
// portraits show and the text colours; a box for any other song stays empty.
//
// Lines have the form ":<speaker>:<text>"; "hero" speaks from the right, "rival" from the left,
// any other speaker leaves the portraits as they are.

#include <flixel/FlxSprite.h>
#include <flixel/addons/text/FlxTypeText.h>
#include <flixel/group/FlxTypedSpriteGroup.h>
#include <flixel/text/FlxText.h>
#include <flixel/util/FlxCallbackOwner.h>
#include <flixel/util/FlxTimer.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DialogueBox : public flixel::group::FlxTypedSpriteGroup<flixel::FlxSprite> {
public:
    // talkingRight is accepted for the callers' sake and not used.
    explicit DialogueBox(bool talkingRight = true, std::vector<std::string> dialogueList = {});
    ~DialogueBox() override;

    std::shared_ptr<flixel::FlxSprite> box;
    std::string curCharacter;
    // The lines still to come; the first one is the current line.
    std::vector<std::string> dialogueList;
    std::shared_ptr<flixel::addons::text::FlxTypeText> swagDialogue;
    // A copy of the typed text, 2 pixels right and down, drawn under it.
    std::shared_ptr<flixel::text::FlxText> dropText;
    // Called once the box has faded out.
    std::function<void()> finishThing;
    // Called after each line has started.
    std::function<void()> nextDialogueThing;
    // Called when accept skips the typing.
    std::function<void()> skipDialogueThing;
    std::shared_ptr<flixel::FlxSprite> portraitLeft;
    std::shared_ptr<flixel::FlxSprite> portraitRight;
    std::shared_ptr<flixel::FlxSprite> handSelect;
    std::shared_ptr<flixel::FlxSprite> bgFade;
    bool dialogueOpened = false;
    bool dialogueStarted = false;
    bool dialogueEnded = false;
    bool isEnding = false;

    // Types the first line of dialogueList, bringing in its speaker's portrait.
    void startDialogue();
    // Splits the first line into curCharacter and its text (which replaces the line).
    void cleanDialog();

    void update(double elapsed) override;
    void destroy() override;

private:
    void startClosing();
    void fadeOutStep();

    std::string song_;  // lower case
    bool hasMusic_ = false;
    // The timers call back into this box: they end with it.
    flixel::util::FlxCallbackOwner timers_;
};
