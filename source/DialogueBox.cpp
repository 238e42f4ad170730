/*
 * Shows a conversation in a pixel-art text box and types it out line by line. The constructor
 * picks a style by song name and builds the sprites; update() waits for the opening animation,
 * starts the first line and then reads the accept key. Accept skips a line that is still being
 * typed, moves on from a finished one, and closes the box after the last. The front of
 * dialogueList is the line on show, and dialogueEnded tells whether its typing is done. Closing
 * runs on timers and ends in finishThing.
 */
#include "DialogueBox.h"

#include "CoolUtil.h"
#include "Paths.h"
#include "PlaySession.h"
#include "PlayerSettings.h"

#include <StringTools.h>
#include <flixel/FlxG.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxAxes.h>

#include <algorithm>

namespace {

using flixel::FlxG;
using flixel::FlxSprite;

// What each academy song puts in the box. The resting frame is one frame of the opening.
struct BoxStyle {
    const char* song;
    const char* music;  // nullptr: the song keeps its own silence
    const char* sheet;
    const char* openPrefix;
    int restFrame;
};

constexpr BoxStyle kStyles[] = {
    {"elder", "Recess", "retro/pixelUI/dialogueBox-pixel", "Text Box Appear", 4},
    {"tulips", nullptr, "retro/pixelUI/dialogueBox-elderMad", "ELDER ANGRY IMPACT SPEECH", 4},
    {"briars", "RecessScary", "retro/pixelUI/dialogueBox-evil", "Wraith Textbox spawn", 11},
};

// The names in the table are lower case, so the caller passes a lowered song name. The result
// points into the constant table and is null for other songs.
const BoxStyle* styleFor(const std::string& song) {
    for (const BoxStyle& style : kStyles)
        if (song == style.song)
            return &style;
    return nullptr;
}

constexpr const char* kFont = "Pixel Arial 11 Bold";
constexpr uint32_t kTypedColor = 0xFF3F2021;
constexpr uint32_t kDropColor = 0xFFD89494;
constexpr uint32_t kTintColor = 0xFFB3DFD8;
constexpr double kTintMax = 0.7;
constexpr int kTintTicks = 5;
constexpr int kFadeTicks = 5;

// Pixel art is drawn at the play state's pixel zoom, a little smaller so the box fits.
void pixelSize(FlxSprite& sprite) {
    // The size is cut to a whole number: at a zoom of 6, a sprite 100 wide becomes 540. It is
    // taken from the current width, so a second call on the same sprite would enlarge it again.
    sprite.setGraphicSize(int(sprite.width * PlaySession::daPixelZoom * 0.9));
    sprite.updateHitbox();
}

double clampAlpha(double alpha) {
    return std::clamp(alpha, 0.0, 1.0);
}

}  // namespace

DialogueBox::DialogueBox(bool /*talkingRight*/, std::vector<std::string> lines)
    : flixel::group::FlxTypedSpriteGroup<FlxSprite>(0, 0) {
    song_ = strings::lowerCase(PlaySession::SONG.song());
    const BoxStyle* style = styleFor(song_);

    if (style && style->music) {
        // Remembered so that startClosing() fades out only music that this box started.
        hasMusic_ = true;
        FlxG::sound.playMusic(Paths::musicSound(style->music), 0, true);
        if (FlxG::sound.music)
            FlxG::sound.music->fadeIn(1, 0, 0.8);
    }

    bgFade = std::make_shared<FlxSprite>(-200, -200);
    // Larger than the window and shifted by -200, so it covers all of it: at a width of 1280 it
    // spans from -200 to 1464.
    bgFade->makeGraphic(int(FlxG::width * 1.3), int(FlxG::height * 1.3), kTintColor);
    bgFade->scrollFactor.set(0, 0);
    bgFade->alpha = 0;
    add(bgFade);
    // Five ticks add 0.14 each, so the full tint of 0.7 is reached after about 4.15 seconds. The
    // minimum absorbs rounding.
    timers_.start(
        0.83,
        [this](flixel::util::FlxTimer&) {
            bgFade->alpha = std::min(bgFade->alpha + kTintMax / kTintTicks, kTintMax);
        },
        kTintTicks);

    box = std::make_shared<FlxSprite>(-20, 45);
    // Returning here leaves the portraits, the hand and both texts null. update() and
    // startDialogue() recognise such a box by the missing swagDialogue.
    if (!style) {
        // Only the academy songs have a box; this one stays empty.
        dialogueList = std::move(lines);
        return;
    }
    if (song_ == "tulips")
        FlxG::sound.play(Paths::sound("ANGRY_TEXT_BOX"));
    box->setFrames(Paths::sparrowFrames(style->sheet));
    box->animation.addByPrefix("normalOpen", style->openPrefix, 24, false);
    box->animation.addByIndices("normal", std::string(style->openPrefix) + " instance 1",
                                {style->restFrame}, "", 24);
    if (song_ == "briars") {
        auto face = std::make_shared<FlxSprite>(320, 170);
        face->loadGraphic(Paths::returnGraphic("retro/wraithFaceForward"));
        face->setGraphicSize(int(face->width * 6));
        add(face);
    }

    dialogueList = std::move(lines);

    // Sprites added earlier are drawn further back, so the portraits stand behind the box, and the
    // hand and the text lie in front of it.
    portraitLeft = std::make_shared<FlxSprite>(-20, 40);
    portraitLeft->setFrames(Paths::sparrowFrames("retro/elderPortrait"));
    portraitLeft->animation.addByPrefix("enter", "Elder Portrait Enter", 24, false);
    pixelSize(*portraitLeft);
    portraitLeft->scrollFactor.set(0, 0);
    add(portraitLeft);
    portraitLeft->visible = false;

    portraitRight = std::make_shared<FlxSprite>(0, 40);
    portraitRight->setFrames(Paths::sparrowFrames("retro/heroPortrait"));
    portraitRight->animation.addByPrefix("enter", "Hero portrait enter", 24, false);
    pixelSize(*portraitRight);
    portraitRight->scrollFactor.set(0, 0);
    add(portraitRight);
    portraitRight->visible = false;

    // Played before the sizing, so that pixelSize() measures a frame of the opening animation.
    box->animation.play("normalOpen");
    pixelSize(*box);
    add(box);
    box->screenCenter(flixel::util::FlxAxes::X);
    portraitLeft->screenCenter(flixel::util::FlxAxes::X);

    handSelect = std::make_shared<FlxSprite>(1042, 590);
    handSelect->loadGraphic(Paths::returnGraphic("retro/pixelUI/hand_textbox"));
    pixelSize(*handSelect);
    handSelect->visible = false;
    add(handSelect);

    const int textWidth = int(FlxG::width * 0.6);
    // The shadow of the typed text: the same width and font, two pixels further right and down,
    // and added first so that it lies underneath.
    dropText = std::make_shared<flixel::text::FlxText>(242, 502, textWidth, "", 32);
    dropText->setFont(kFont);
    dropText->setColor(kDropColor);
    add(dropText);

    swagDialogue = std::make_shared<flixel::addons::text::FlxTypeText>(240, 500, textWidth, "", 32);
    swagDialogue->setFont(kFont);
    swagDialogue->setColor(kTypedColor);
    swagDialogue->sounds = {FlxG::sound.load(Paths::sound("pixelText"), 0.6)};
    add(swagDialogue);
}

DialogueBox::~DialogueBox() = default;

void DialogueBox::destroy() {
    // The timers' callbacks use this box, so they are cancelled before its parts are destroyed.
    timers_.cancelAll();
    flixel::group::FlxTypedSpriteGroup<FlxSprite>::destroy();
}

void DialogueBox::update(double elapsed) {
    if (!swagDialogue) {
        // A box for a song without one: nothing to type or show.
        flixel::group::FlxTypedSpriteGroup<FlxSprite>::update(elapsed);
        return;
    }

    if (song_ == "tulips") {
        portraitLeft->visible = false;
    } else if (song_ == "briars") {
        portraitLeft->visible = false;
        swagDialogue->setColor(0xFFFFFFFF);
        dropText->setColor(0xFF000000);
    }

    // Copied before the group update at the end types further, so the shadow can be one frame
    // behind the text.
    dropText->setText(swagDialogue->text());

    // Playing "normal" changes the animation's name, so this happens once.
    if (box->animation.curAnim && box->animation.name() == "normalOpen" &&
        box->animation.curAnim->finished) {
        box->animation.play("normal");
        dialogueOpened = true;
    }

    if (dialogueOpened && !dialogueStarted) {
        dialogueStarted = true;
        if (dialogueList.empty())
            startClosing();  // nothing to say: close as soon as the box is open
        else
            startDialogue();
    }

    // Once closing has begun the key is ignored, so startClosing() cannot be started a second time
    // from here.
    const bool accept =
        !isEnding && PlayerSettings::player1 && PlayerSettings::player1->controls._accept.check();
    if (accept) {
        if (dialogueEnded) {
            // The line on show is still at the front, so more than one entry means that another
            // line follows.
            if (dialogueList.size() > 1) {
                dialogueList.erase(dialogueList.begin());
                startDialogue();
                FlxG::sound.play(Paths::sound("clickText"), 0.8);
            } else if (!dialogueList.empty()) {
                startClosing();
            }
        } else if (dialogueStarted) {
            FlxG::sound.play(Paths::sound("clickText"), 0.8);
            swagDialogue->skip();
            if (skipDialogueThing)
                skipDialogueThing();
        }
    }

    flixel::group::FlxTypedSpriteGroup<FlxSprite>::update(elapsed);
}

// Splits the front line in place, so it must run once per line; a second run would treat colons in
// the text as speaker marks. ":hero:Hello: you" gives the speaker "hero" and the text "Hello:
// you".
void DialogueBox::cleanDialog() {
    if (dialogueList.empty())
        return;
    std::string& line = dialogueList.front();
    // The speaker sits between the first two colons; the text is everything after them, so
    // further colons belong to the text.
    const std::size_t first = line.find(':');
    if (first == std::string::npos) {
        // Not a ":speaker:" line: all of it is text, with no speaker.
        curCharacter.clear();
        line = CoolUtil::trim(line);
        return;
    }
    const std::size_t second = line.find(':', first + 1);
    curCharacter = line.substr(
        first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    // Counts the name and its two colons, which assumes that the line begins with the first one:
    // for "hero" the text starts at 6. Without a second colon the start lies past the end and the
    // text becomes empty.
    const std::size_t textStart = curCharacter.size() + 2;
    line = CoolUtil::trim(textStart < line.size() ? line.substr(textStart) : std::string());
}

void DialogueBox::startDialogue() {
    if (!swagDialogue || dialogueList.empty())
        return;
    cleanDialog();

    swagDialogue->resetText(dialogueList.front());
    // One character every 0.04 seconds, so a line of 50 takes about two seconds. The callback then
    // shows the hand and lets accept move on.
    swagDialogue->start(0.04, true, false, {}, [this] {
        handSelect->visible = true;
        dialogueEnded = true;
    });
    handSelect->visible = false;
    dialogueEnded = false;

    // The entrance plays only when the speaker's portrait was hidden, so several lines in a row by
    // one speaker do not restart it. Any other speaker leaves the portraits as they are.
    if (curCharacter == "hero") {
        portraitLeft->visible = false;
        if (!portraitRight->visible) {
            portraitRight->visible = true;
            portraitRight->animation.play("enter");
        }
    } else if (curCharacter == "rival") {
        portraitRight->visible = false;
        if (!portraitLeft->visible) {
            // Only this song shows the left portrait; update() hides it in the other two.
            if (song_ == "elder")
                portraitLeft->visible = true;
            portraitLeft->animation.play("enter");
        }
    }

    if (nextDialogueThing)
        nextDialogueThing();
}

void DialogueBox::startClosing() {
    isEnding = true;
    FlxG::sound.play(Paths::sound("clickText"), 0.8);
    if (hasMusic_ && FlxG::sound.music)
        FlxG::sound.music->fadeOut(1.5, 0);

    // Five steps of 0.2 seconds finish the fade after one second, half a second before the timer
    // below ends the box.
    timers_.start(
        0.2, [this](flixel::util::FlxTimer&) { fadeOutStep(); }, kFadeTicks);
    // The callback is copied to a local variable, so it stays valid while it runs even if the box
    // is freed meanwhile.
    timers_.start(1.5, [this](flixel::util::FlxTimer&) {
        // The owner usually drops the box in finishThing, which may free it: nothing of the
        // box is touched once the callback has run.
        auto finished = finishThing;
        kill();
        if (finished)
            finished();
    });
}

void DialogueBox::fadeOutStep() {
    box->alpha = clampAlpha(box->alpha - 1.0 / kFadeTicks);
    // Takes 0.14 a step, enough to clear the full tint in five. A tint that had not yet reached
    // 0.7 gets to zero sooner and is held there by the clamp.
    bgFade->alpha = clampAlpha(bgFade->alpha - kTintMax / kFadeTicks);
    portraitLeft->visible = false;
    portraitRight->visible = false;
    swagDialogue->alpha = clampAlpha(swagDialogue->alpha - 1.0 / kFadeTicks);
    handSelect->alpha = clampAlpha(handSelect->alpha - 1.0 / kFadeTicks);
    dropText->alpha = swagDialogue->alpha;
}
