/*
 * Plays a dialogue script line by line. The constructor adds backdrop, portraits, bubble and text
 * in drawing order and starts the first line; update then drives the rest. currentText is the
 * index of the next line, lastCharacter that of the speaking portrait. While dialogueEnded is
 * false, updateShowing reads accept and slides the portraits; afterwards updateClosing removes the
 * pieces and calls finishThing. startClosing switches between the two phases and destroys daText,
 * so nothing after it may use the text.
 */
#include "DialogueBoxVorne.h"

#include "ClientPrefs.h"
#include "Paths.h"
#include "PlayerSettings.h"

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <haxe/Json.h>
#include <openfl/utils/Assets.h>

#include <algorithm>
#include <set>

namespace {

const std::string kPrefixes[2] = {"", "center-"};

}  // namespace

// spawnCharacters needs lines_ filled, and startNextDialog needs the portraits, box and daText, so
// this order is fixed. nextDialogueThing is still empty here, so a callback assigned after
// construction isn't called for the first line.
DialogueBoxVorne::DialogueBoxVorne(DialogueScript script, std::optional<std::string> song)
    : flixel::group::FlxTypedSpriteGroup<flixel::FlxSprite>(0, 0) {
    using flixel::FlxG;
    if (song && !song->empty()) {
        if (Paths::isSafeAssetName(*song, "dialogue music")) {
            FlxG::sound.playMusic(Paths::returnSound("music", *song), 0, true);
            if (FlxG::sound.music)
                FlxG::sound.music->fadeIn(2, 0, 1);
        }
    }

    bgFade = std::make_shared<flixel::FlxSprite>(-500, -500);
    bgFade->makeGraphic(FlxG::width * 2, FlxG::height * 2, 0xFFFFFFFF);
    bgFade->scrollFactor.set(0, 0);
    bgFade->visible = true;
    bgFade->alpha = 0;
    add(bgFade);

    dialogueList = std::move(script);
    lines_ = dialogueList.dialogue();
    spawnCharacters();

    box = std::make_shared<flixel::FlxSprite>(70, 370);
    box->setFrames(Paths::sparrowFrames("speech_bubble"));
    box->scrollFactor.set(0, 0);
    box->antialiasing = ClientPrefs::globalAntialiasing;
    box->animation.addByPrefix("normal", "speech bubble normal", 24);
    box->animation.addByPrefix("normalOpen", "Speech Bubble Normal Open", 24, false);
    box->animation.addByPrefix("angry", "AHH speech bubble", 24);
    box->animation.addByPrefix("angryOpen", "speech bubble loud open", 24, false);
    box->animation.addByPrefix("center-normal", "speech bubble middle", 24);
    box->animation.addByPrefix("center-normalOpen", "Speech Bubble Middle Open", 24, false);
    box->animation.addByPrefix("center-angry", "AHH Speech Bubble middle", 24);
    box->animation.addByPrefix("center-angryOpen", "speech bubble Middle loud open", 24, false);
    box->animation.play("normal", true);
    box->visible = false;
    if (int(box->width * 0.9) > 0)
        box->setGraphicSize(int(box->width * 0.9));
    box->updateHitbox();
    add(box);

    daText = std::make_shared<TypedAlphabet>(DEFAULT_TEXT_X, DEFAULT_TEXT_Y, "");
    daText->set_scaleX(0.7);
    daText->set_scaleY(0.7);
    add(daText);

    startNextDialog();
}

// Makes one portrait for each distinct name, in order of first appearance; a line that names none
// counts as DEFAULT_CHARACTER. The portraits wait at their hidden places until updateShowing
// slides the speaker in.
void DialogueBoxVorne::spawnCharacters() {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const DialogueEntry& line : lines_) {
        const std::string name = line.portrait().value_or(DialogueCharacter::DEFAULT_CHARACTER);
        if (seen.insert(name).second)
            names.push_back(name);
    }
    using flixel::FlxG;
    for (const std::string& name : names) {
        auto portrait =
            std::make_shared<DialogueCharacter>(LEFT_CHAR_X + offsetPos, DEFAULT_CHAR_Y, name);
        portrait->applyScale(portrait->jsonFile.scale());
        portrait->updateHitbox();
        portrait->scrollFactor.set(0, 0);
        portrait->alpha = 0.00001;
        add(portrait);

        // x and y become the resting place, while the sprite goes to its hidden one. On a screen
        // 1280 wide, a right-hand portrait 400 wide rests at 1280 - 400 - 100 = 780 and starts at
        // 1380.
        double x = LEFT_CHAR_X;
        double y = DEFAULT_CHAR_Y;
        const std::string pos = portrait->jsonFile.dialoguePos();
        if (pos == "center") {
            portrait->x = FlxG::width / 2.0 - portrait->width / 2;
            y = portrait->y;
            portrait->y = FlxG::height + 50;
        } else if (pos == "right") {
            x = FlxG::width - portrait->width + RIGHT_CHAR_X;
            portrait->x = x - offsetPos;
        }
        const auto position = portrait->jsonFile.position();
        x += position[0];
        y += position[1];
        portrait->x += position[0];
        portrait->y += position[1];
        // One number is enough because a portrait slides along one axis: y for a center one, x for
        // the others.
        portrait->startingPos = pos == "center" ? y : x;
        arrayCharacters.push_back(portrait);
    }
}

DialogueCharacter* DialogueBoxVorne::speaker() const {
    if (lastCharacter < 0 || lastCharacter >= int(arrayCharacters.size()))
        return nullptr;
    return arrayCharacters[size_t(lastCharacter)].get();
}

// Moves currentText on once the line is set up, so while the last line is showing, currentText
// already equals the number of lines.
void DialogueBoxVorne::startNextDialog() {
    if (currentText >= int(lines_.size())) {
        // Nothing (left) to show: close rather than wait for a line that never comes.
        if (!dialogueEnded)
            startClosing();
        return;
    }
    DialogueEntry& line = lines_[size_t(currentText)];
    line.fillDefaults();

    std::string kind = textBoxTypes[0];
    const std::string state = line.data["boxState"].asString("");
    if (std::find(textBoxTypes.begin(), textBoxTypes.end(), state) != textBoxTypes.end())
        kind = state;
    box->visible = true;

    int character = 0;
    const auto portraitName = line.portrait();
    for (size_t i = 0; i < arrayCharacters.size(); ++i) {
        if (portraitName && arrayCharacters[i]->curCharacter == *portraitName) {
            character = int(i);
            break;
        }
    }
    DialogueCharacter* talker = character < int(arrayCharacters.size())
                                    ? arrayCharacters[size_t(character)].get()
                                    : nullptr;
    const std::string pos = talker ? talker->jsonFile.dialoguePos() : std::string();
    const std::string prefix = pos == "center" ? "center-" : "";

    // A new speaker replays the opening animation; the same speaker with another box type goes
    // straight to the plain one; otherwise the bubble keeps running. lastCharacter starts at -1,
    // so the first line opens the bubble.
    if (character != lastCharacter) {
        box->animation.play(prefix + kind + "Open", true);
        updateBoxOffsets(*box);
        box->flipX = pos == "left";
    } else if (kind != lastBoxType) {
        box->animation.play(prefix + kind, true);
        updateBoxOffsets(*box);
    }
    lastCharacter = character;
    lastBoxType = kind;

    daText->set_text(line.text());
    daText->sound = line.sound();
    // Set afresh because the previous line may have raised it: more than two rows give 432 - 24 =
    // 408. rows is read after set_text so that it counts the new text.
    daText->y = DEFAULT_TEXT_Y;
    if (daText->rows > 2)
        daText->y -= LONG_TEXT_ADD;

    if (talker) {
        talker->playAnim(line.expression(), daText->finishedText);
        if (talker->animation.curAnim) {
            // A larger speed value slows the portrait: 0.05 gives 24 frames a second, 0.1 gives 24
            // - 4.8 = 19.2, and from 0.175 up the lower limit of 12 holds.
            const double rate = 24 - ((line.speed() - 0.05) / 5) * 480;
            talker->animation.curAnim->frameRate = std::clamp(rate, 12.0, 48.0);
        }
    }

    ++currentText;
    if (nextDialogueThing)
        nextDialogueThing();
}

// The first update leaves accept unread, so a press still active from before the box was made
// can't skip the first line on that frame.
void DialogueBoxVorne::update(double elapsed) {
    if (closed_)
        return;
    if (ignoreThisFrame) {
        ignoreThisFrame = false;
    } else if (!dialogueEnded) {
        updateShowing(elapsed);
    } else {
        updateClosing(elapsed);
    }
    flixel::group::FlxTypedSpriteGroup<flixel::FlxSprite>::update(elapsed);
}

void DialogueBoxVorne::updateShowing(double elapsed) {
    bgFade->alpha = std::min(bgFade->alpha + 0.5 * elapsed, 0.5);

    const bool accept =
        PlayerSettings::player1 && PlayerSettings::player1->controls._accept.check();
    if (accept) {
        if (!daText->finishedText) {
            daText->finishText();
            if (skipDialogueThing)
                skipDialogueThing();
        } else if (currentText >= int(lines_.size())) {
            startClosing();
        } else {
            startNextDialog();
        }
        flixel::FlxG::sound.play(Paths::sound(closeSound), closeVolume);
        // After startClosing daText is null and the bubble is running backwards, so the portrait
        // and bubble steps below must not run.
        if (dialogueEnded)
            return;
    } else if (DialogueCharacter* talker = speaker(); talker && talker->animation.curAnim) {
        // Once the text is complete, a talking animation plays to its end and then gives way to
        // its idle form. While typing goes on, a finished animation starts again from frame 0.
        if (daText->finishedText) {
            if (talker->animationIsLoop() && talker->animation.finished())
                talker->playAnim(talker->animation.name(), true);
        } else if (talker->animation.finished()) {
            talker->animation.curAnim->play(true, false, 0);
        }
    }

    // The opening animations don't repeat, so they finish and hand over to the plain one of the
    // same type: center-angryOpen becomes center-angry. name is a copy, so playing inside the loop
    // doesn't disturb the comparison.
    if (box->animation.curAnim && box->animation.finished()) {
        const std::string name = box->animation.name();
        for (const std::string& kind : textBoxTypes)
            for (const std::string& prefix : kPrefixes)
                if (name == prefix + kind || name == prefix + kind + "Open")
                    box->animation.play(prefix + kind, true);
        updateBoxOffsets(*box);
    }

    if (lastCharacter == -1)
        return;
    // At 60 frames a second this is about 67 pixels a frame, so the 600 pixel slide takes 0.15
    // seconds. min and max stop each portrait exactly at its resting or hidden place.
    const double move = scrollSpeed * elapsed;
    for (size_t i = 0; i < arrayCharacters.size(); ++i) {
        DialogueCharacter& portrait = *arrayCharacters[i];
        const std::string pos = portrait.jsonFile.dialoguePos();
        if (int(i) == lastCharacter) {
            if (pos == "left")
                portrait.x = std::min(portrait.x + move, portrait.startingPos);
            else if (pos == "right")
                portrait.x = std::max(portrait.x - move, portrait.startingPos);
            else if (pos == "center")
                portrait.y = std::max(portrait.y - move, portrait.startingPos);
            portrait.alpha = std::min(portrait.alpha + 3 * elapsed, 1.0);
        } else {
            if (pos == "left")
                portrait.x = std::max(portrait.x - move, portrait.startingPos + offsetPos);
            else if (pos == "right")
                portrait.x = std::min(portrait.x + move, portrait.startingPos - offsetPos);
            else if (pos == "center")
                portrait.y =
                    std::min(portrait.y + move, portrait.startingPos + flixel::FlxG::height);
            portrait.alpha = std::max(portrait.alpha - 3 * elapsed, 0.00001);
        }
    }
}

void DialogueBoxVorne::startClosing() {
    dialogueEnded = true;
    const std::string name = box->animation.name();
    // Turns the opening animation into a closing one: it is put on its last frame and run
    // backwards until updateClosing sees frame 0.
    for (const std::string& kind : textBoxTypes)
        for (const std::string& prefix : kPrefixes)
            if (name == prefix + kind || name == prefix + kind + "Open")
                box->animation.play(prefix + kind + "Open", true);
    if (auto anim = box->animation.curAnim) {
        anim->setCurFrame(anim->numFrames() - 1);
        anim->reversed = true;
    }
    if (daText) {
        daText->kill();
        remove(daText);
        daText->destroy();
        daText.reset();
    }
    updateBoxOffsets(*box);
    // Fades whatever music is playing, whether or not this box started it.
    if (flixel::FlxG::sound.music)
        flixel::FlxG::sound.music->fadeOut(1, 0);
}

// Bubble and backdrop leave independently, and the later one ends the box. From its full 0.5 the
// backdrop takes one second to fade. The null checks let later frames pass over a piece already
// destroyed.
void DialogueBoxVorne::updateClosing(double elapsed) {
    if (box && (!box->animation.curAnim || box->animation.curAnim->curFrame() <= 0)) {
        box->kill();
        remove(box);
        box->destroy();
        box.reset();
    }
    if (bgFade) {
        bgFade->alpha -= 0.5 * elapsed;
        if (bgFade->alpha <= 0) {
            bgFade->kill();
            remove(bgFade);
            bgFade->destroy();
            bgFade.reset();
        }
    }
    const double move = scrollSpeed * elapsed;
    for (const auto& portrait : arrayCharacters) {
        const std::string pos = portrait->jsonFile.dialoguePos();
        if (pos == "left")
            portrait->x -= move;
        else if (pos == "right")
            portrait->x += move;
        else if (pos == "center")
            portrait->y += move;
        portrait->alpha -= 10 * elapsed;
    }
    if (!box && !bgFade) {
        for (const auto& portrait : std::vector(arrayCharacters)) {
            portrait->kill();
            remove(portrait);
            portrait->destroy();
        }
        arrayCharacters.clear();
        // Set before the callback, so an update called from finishThing returns at once.
        closed_ = true;
        if (finishThing)
            finishThing();
        kill();
    }
}

// Each failure returns an empty script, which the constructor answers with startClosing. The
// closing work happens in later updates, so a finishThing assigned after construction is still
// called.
DialogueScript DialogueBoxVorne::parseDialogue(const std::string& path) {
    const auto text =
        openfl::utils::Assets::exists(path) ? openfl::utils::Assets::getText(path) : std::nullopt;
    if (!text) {
        TRACE("Dialogue file not found: " + path);
        return DialogueScript();
    }
    try {
        Dynamic record = haxe::Json::parse(*text);
        if (record.isObject() && record["dialogue"].isArray())
            return DialogueScript(record);
        TRACE("The dialogue file " + path + " has no \"dialogue\" list");
    } catch (const haxe::JsonError& error) {
        TRACE("The dialogue file " + path + " is not valid JSON: " + error.what());
    }
    return DialogueScript();
}

// The first two calls write offset themselves, so the fixed values must come after them. An
// unflipped bubble gets 10 more in y: normal ends at (10, 10), angry at (50, 75), center-angry at
// (50, 40).
void DialogueBoxVorne::updateBoxOffsets(flixel::FlxSprite& box) {
    box.centerOffsets();
    box.updateHitbox();
    const std::string name = box.animation.name();
    if (name.starts_with("angry"))
        box.offset.set(50, 65);
    else if (name.starts_with("center-angry"))
        box.offset.set(50, 30);
    else
        box.offset.set(10, 0);
    if (!box.flipX)
        box.offset.y += 10;
}
