// The songs' scripted intros before the countdown: the academy's fade-in (with the elder's fit
// before "briars") and the fort's cutscenes, each ending in startCountdown.

#include "PlayState.h"

#include "BGSprite.h"
#include "Character.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "CutsceneHandler.h"
#include "DialogueBox.h"
#include "Hero.h"
#include "Paths.h"
#include "animateatlas/AtlasFrameMaker.h"
#include "stages/FortStage.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/tweens/FlxEase.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/util/FlxTimer.h>

#include <algorithm>
#include <functional>
#include <memory>

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;
using flixel::util::FlxTimer;

namespace {

constexpr double kFadeStep = 0.3;  // seconds between the academy intro's alpha steps
// From full alpha, six steps leave 0.1 and the seventh ends the fade, so it takes about 7 * 0.3 =
// 2.1 seconds.
constexpr double kAlphaStep = 0.15;

// The sprite starts 100 pixels outside the corner and is twice the screen's size, so a 1280 by 720
// screen gets 2560 by 1440. The zero scroll factor keeps it in place when the camera moves.
std::shared_ptr<FlxSprite> screenFill(uint32_t colour) {
    auto sprite = std::make_shared<FlxSprite>(-100, -100);
    sprite->makeGraphic(FlxG::width * 2, FlxG::height * 2, colour);
    sprite->scrollFactor.set(0, 0);
    return sprite;
}

// Moves every member of a group down by dy.
template <class Group>
void shiftMembers(Group& group, double dy) {
    for (const auto& member : group.members)
        if (member)
            member->y += dy;
}

// The sprites fortIntro creates and hands to strainIntro. Timers capture copies of this struct,
// and the shared pointers keep the sprites alive until those timers are gone.
struct FortCast {
    std::shared_ptr<FlxSprite> speaker, speaker2, gunpoint, turning, rescuer, heroDouble;
};

using Behind = std::function<void(const std::shared_ptr<flixel::FlxBasic>&,
                                  const std::shared_ptr<FlxSprite>&)>;

// The fort's rubble in front of the characters, when the song is played on the fort.
flixel::group::FlxTypedGroup<BGSprite>* fortForeground(PlayState& play) {
    // The cast gives null on another stage, so callers must test the result. The pointer is
    // borrowed: the stage keeps ownership.
    auto* fort = dynamic_cast<FortStage*>(play.stage.get());
    return fort ? fort->foregroundSprites.get() : nullptr;
}

// "strain": the speaker's outburst, the partner turning on the troopers at gunpoint, her
// rescuer stepping in and the hero catching her.
void strainIntro(PlayState& play, CutsceneHandler& cutscene, const FortCast& c,
                 const Behind& behind) {
    // Later than the last timer below, at 32.2, so that each step has its turn before the scene
    // ends.
    cutscene.endTime = 35.5;
    c.speaker->x -= 54;
    c.speaker->y -= 14;
    // Nearly zero rather than zero: a sprite with alpha 0 is skipped when drawing, while this one
    // is still drawn and its graphic is ready when it is revealed.
    play.partnerGroup->alpha = 0.00001;
    play.heroGroup->alpha = 0.00001;
    if (play.camFollow) {
        play.camFollow->x = play.rival->x + 400;
        play.camFollow->y = play.rival->y + 170;
    }
    FlxTween::tween(play.camGame, {{"zoom", 1.08}}, 1, {.ease = FlxEase::quadInOut});
    // Lowers the rubble for the scene. The second zoomBack lifts it by the same 100, so the two
    // amounts must stay equal.
    if (auto* rubble = fortForeground(play))
        shiftMembers(*rubble, 100);
    play.precacheList["strainCutscene"] = "sound";

    // fortIntro made this sprite almost transparent. It is placed now and shown at 19.5, when it
    // takes over from the first speaker.
    c.speaker2->setFrames(Paths::sparrowFrames("cutscenes/strain2"));
    behind(play.rivalGroup, c.speaker2);
    // On low quality the gunpoint sprite gets no frames and never enters the scene, but it still
    // exists, so the timer at 15.2 can hide it without a check.
    if (!ClientPrefs::lowQuality) {
        c.gunpoint->setFrames(Paths::sparrowFrames("characters/partnerTroopers"));
        c.gunpoint->animation.addByPrefix("dance", "Partner Dancing at Gunpoint", 24, true);
        c.gunpoint->animation.play("dance");
        behind(play.partnerGroup, c.gunpoint);
    }
    c.turning->setFrames(Paths::sparrowFrames("cutscenes/strainPartner"));
    c.turning->animation.addByPrefix("dieBitch", "PARTNER STARTS TO TURN PART 1", 24, false);
    c.turning->animation.addByPrefix("getRektLmao", "PARTNER STARTS TO TURN PART 2", 24, false);
    // Started and paused at once, which holds her on the first frame until the timer at 15.2 plays
    // the turn.
    c.turning->animation.play("dieBitch", true);
    c.turning->animation.pause();
    behind(play.partnerGroup, c.turning);
    // On low quality she stays visible from the start, because her paused first frame then takes
    // the place of the missing gunpoint dance.
    if (!ClientPrefs::lowQuality)
        c.turning->alpha = 0.00001;

    if (auto frames = animateatlas::AtlasFrameMaker::construct("cutscenes/strainPepper"))
        c.rescuer->setFrames(frames);
    c.rescuer->animation.addByPrefix("anim", "Pepper Badass", 24, false);
    c.rescuer->alpha = 0.00001;
    behind(play.partnerGroup, c.rescuer);

    // Takes the place of the hero, whose group is almost transparent. Finishing the idle at once
    // leaves him still on its last frame until the real hero appears for the catch.
    c.heroDouble->setFrames(Paths::sparrowFrames("characters/HERO"));
    c.heroDouble->animation.addByPrefix("idle", "Hero idle dance", 24, false);
    c.heroDouble->animation.play("idle");
    if (c.heroDouble->animation.curAnim)
        c.heroDouble->animation.curAnim->finish();
    behind(play.heroGroup, c.heroDouble);

    auto scene = FlxG::sound.load(Paths::sound("strainCutscene"));
    c.speaker->animation.addByPrefix("godEffingDamnIt", "TROOPER TALK 3", 24, false);
    c.speaker->animation.play("godEffingDamnIt", true);

    // The counter is shared because zoomBack is copied into two timers and both copies must count
    // together. The call at 17.5 makes it 1 and leaves the rubble down; the call at 32.2 makes it
    // 2 and lifts it.
    auto zoomBacks = std::make_shared<int>(0);
    auto zoomBack = [&play, zoomBacks] {
        // The target and the follow position are both set to the same point, so the camera cuts
        // there instead of gliding.
        play.camFollow = flixel::math::FlxPoint(630, 425);
        if (play.camFollowPos)
            play.camFollowPos->setPosition(630, 425);
        play.camGame->zoom = 0.8;
        play.cameraSpeed = 1.5;
        if (++*zoomBacks >= 2)
            if (auto* rubble = fortForeground(play))
                shiftMembers(*rubble, -100);
    };
    cutscene.onStart = [scene] { scene->play(true); };

    // Her turn: the first half, then the second, then the rescuer takes over from her.
    FlxSprite* turning = c.turning.get();
    FlxSprite* rescuer = c.rescuer.get();
    FlxSprite* heroDouble = c.heroDouble.get();
    // Runs once for each half of the turn: the end of "dieBitch" starts the second half and
    // returns, and the end of "getRektLmao" goes on to the handover.
    c.turning->animation.finishCallback = [&play, turning, rescuer,
                                           heroDouble](const std::string& name) {
        if (name == "dieBitch") {
            turning->animation.play("getRektLmao", true);
            // The second half needs its own offset to line up with the first. It is set after
            // play.
            turning->offset.set(224, 445);
            return;
        }
        turning->visible = false;
        rescuer->alpha = 1;
        rescuer->animation.play("anim", true);
        // The real hero appears in the same step as his double vanishes, so there is never a frame
        // with both or neither.
        play.heroGroup->alpha = 1;
        heroDouble->visible = false;
        play.hero->playAnim("heroCatch", true);
        Hero* hero = play.hero.get();
        // When the catch ends, the hero goes to the last frame of his idle. The test for "idle"
        // keeps the end of that idle from starting it again and again.
        play.hero->animation.finishCallback = [hero](const std::string& anim) {
            if (anim == "idle")
                return;
            hero->playAnim("idle", true);
            if (hero->animation.curAnim)
                hero->animation.curAnim->finish();
        };
        // The partner's group stays hidden until the rescuer's animation is over, because that
        // animation takes her place on screen.
        rescuer->animation.finishCallback = [&play, rescuer](const std::string&) {
            rescuer->visible = false;
            play.partnerGroup->alpha = 1;
            rescuer->animation.finishCallback = nullptr;
        };
        turning->animation.finishCallback = nullptr;
    };

    cutscene.timer(15.2, [&play, c] {
        // The starting point is copied once, so each tween step blends from the same place. From
        // (450, 270), t = 0.5 gives (550, 285) and t = 1 gives (650, 300).
        const flixel::math::FlxPoint from = play.camFollow.value_or(flixel::math::FlxPoint());
        FlxTween::num(0, 1, 1, {.ease = FlxEase::sineOut}, [&play, from](double t) {
            if (play.camFollow)
                *play.camFollow = flixel::math::FlxPoint(from.x + (650 - from.x) * t,
                                                         from.y + (300 - from.y) * t);
        });
        // The product is 1.296; zoomBack sets the zoom to 0.8 at 17.5.
        FlxTween::tween(play.camGame, {{"zoom", 0.9 * 1.2 * 1.2}}, 2.25,
                        {.ease = FlxEase::quadInOut});
        c.gunpoint->visible = false;
        c.turning->alpha = 1;
        // Playing the first half anew sets off the chain in the finish callback above, up to the
        // rescuer and the catch.
        c.turning->animation.play("dieBitch", true);
    });
    cutscene.timer(17.5, zoomBack);
    // The second speaker starts and becomes visible in the same step that hides the first, so the
    // trooper seems to be one figure across two sheets.
    cutscene.timer(19.5, [c] {
        c.speaker2->animation.addByPrefix("lookWhoItIs", "TROOPER TALK 3", 24, false);
        c.speaker2->animation.play("lookWhoItIs", true);
        c.speaker2->alpha = 1;
        c.speaker->visible = false;
    });
    cutscene.timer(20, [&play] {
        if (play.camFollow) {
            play.camFollow->x = play.rival->x + 500;
            play.camFollow->y = play.rival->y + 170;
        }
    });
    // The hero's miss pose takes over his finish callback from the catch, and once it ends he
    // rests on the last frame of his idle. The high camera speed brings the view to him quickly;
    // zoomBack lowers it again one second later, at 32.2.
    cutscene.timer(31.2, [&play] {
        play.hero->playAnim("singUPmiss", true);
        Hero* hero = play.hero.get();
        play.hero->animation.finishCallback = [hero](const std::string&) {
            hero->animation.finishCallback = nullptr;
            hero->playAnim("idle", true);
            if (hero->animation.curAnim)
                hero->animation.curAnim->finish();
        };
        play.camFollow = flixel::math::FlxPoint(play.hero->x + 280, play.hero->y + 200);
        play.cameraSpeed = 12;
        FlxTween::tween(play.camGame, {{"zoom", 0.9 * 1.2 * 1.2}}, 0.25,
                        {.ease = FlxEase::elasticOut});
    });
    cutscene.timer(32.2, zoomBack);
}

}  // namespace

// Expects the path form of the name, as Paths::toSongPath returns it, not the title as displayed.
bool PlayState::hasAcademyIntro(const std::string& songPath) {
    return songPath == "elder" || songPath == "tulips" || songPath == "briars";
}

// Also takes the path form. fortIntro uses it to decide whether a speaker sheet exists to load.
bool PlayState::hasFortIntro(const std::string& songPath) {
    return songPath == "grumble" || songPath == "rifles" || songPath == "strain";
}

// Setting inCutscene makes onKeyPress and onKeyRelease ignore the keys. One repeating timer fades
// the black, then starts the countdown if there is no dialogue box, the elder's fit for "briars",
// or otherwise the box.
void PlayState::academyIntro(std::shared_ptr<DialogueBox> dialogueBox) {
    inCutscene = true;
    auto black = screenFill(0xFF000000);
    add(black);
    auto red = screenFill(0xFFFF1B31);

    auto crazy = std::make_shared<FlxSprite>();
    crazy->setFrames(Paths::sparrowFrames("retro/elderCrazy"));
    crazy->animation.addByPrefix("idle", "Elder Pre Explosion", 24, false);
    // The small retro art is enlarged six times without smoothing. updateHitbox must follow the
    // resize and come before screenCenter, which centres by the updated size; the shift of 300 to
    // the right comes last.
    crazy->setGraphicSize(int(crazy->width * 6));
    crazy->antialiasing = false;
    crazy->scrollFactor.set(0, 0);
    crazy->updateHitbox();
    crazy->screenCenter();
    crazy->x += 300;

    const std::string song = Paths::toSongPath(SONG.song());
    const bool evil = song == "briars";
    if (song == "tulips" || evil) {
        // These two songs do not show the black, but its alpha still counts down off screen, so
        // the wait before the next step is the same as for "elder".
        remove(black);
        if (evil) {
            add(red);
            camHUD->visible = false;
        }
    }

    auto showBox = [this, dialogueBox] {
        if (dialogueBox)
            add(dialogueBox);
        camHUD->visible = true;
    };

    // The elder fades in, shakes apart to his sound, and a white flash clears the red screen.
    auto elderFit = [this, crazy, red, showBox](FlxTimer& timer) {
        // Each reset runs this same timer again. From 0, six steps reach 0.9 and the seventh
        // reaches full alpha, after which the fit begins.
        crazy->alpha += kAlphaStep;
        if (crazy->alpha < 1) {
            timer.reset();
            return;
        }
        crazy->animation.play("idle");
        FlxG::sound.play(Paths::sound("Elder_Dies"), 1, false, [this, crazy, red, showBox] {
            // The sound is not held by callbacks_, so it can finish after another state has taken
            // over; nothing here may be touched then.
            if (current() != this)
                return;
            remove(crazy);
            remove(red);
            // Fades in from white and shows the box when done. The last argument forces it,
            // because the fade to white started below may still hold the camera.
            camGame->fade(0xFFFFFFFF, 0.01, true, showBox, true);
        });
        // The screen starts to whiten 3.2 seconds into the fit and is fully white 1.6 seconds
        // later, at 4.8, covering the removal of the elder and the red.
        callbacks_.start(3.2, [this](FlxTimer&) { camGame->fade(0xFFFFFFFF, 1.6, false); });
    };

    callbacks_.start(kFadeStep, [this, black, crazy, evil, dialogueBox, elderFit](FlxTimer& timer) {
        black->alpha -= kAlphaStep;
        if (black->alpha > 0) {
            timer.reset();
            return;
        }
        if (!dialogueBox) {
            startCountdown();
        } else if (evil) {
            add(crazy);
            // The fit's timer adds to this alpha, so it has to start from zero.
            crazy->alpha = 0;
            callbacks_.start(kFadeStep, elderFit);
        } else {
            add(dialogueBox);
        }
        remove(black);
    });
}

// Builds the cast and the common ending first, then lets the song's own branch set the end time,
// the sounds and the timed steps.
void PlayState::fortIntro() {
    inCutscene = true;
    auto cutscene = CutsceneHandler::create();
    const std::string song = Paths::toSongPath(SONG.song());
    const bool known = hasFortIntro(song);
    const bool strain = song == "strain";

    // The speaker sprite plays the rival's part during the scene. The finish callback brings the
    // rival's group back.
    rivalGroup->alpha = 0.00001;
    camHUD->visible = false;

    // Without a partner, the default position still gives her sprites a place.
    const double partnerX = partner ? partner->x : PARTNER_X;
    const double partnerY = partner ? partner->y : PARTNER_Y;
    // Each sprite made here is also pushed to the cutscene. The lambda holds cutscene by
    // reference, so it must not be kept beyond this function.
    auto sprite = [&cutscene](double x, double y) {
        auto s = std::make_shared<FlxSprite>(x, y);
        s->antialiasing = ClientPrefs::globalAntialiasing;
        cutscene->push(s);
        return s;
    };
    auto speaker = sprite(-20, 320);
    auto speaker2 = sprite(16, 312);
    speaker2->alpha = 0.000001;
    // The partner's sprites and the hero's double are made for each fort song, but strainIntro
    // alone gives them frames and puts them in the scene.
    auto gunpoint = sprite(partnerX - 107, partnerY + 140);
    auto turning = sprite(partnerX - 104, partnerY + 122);
    auto rescuer = sprite(partnerX - 849, partnerY - 264);
    auto heroDouble = sprite(hero->x + 5, hero->y + 20);

    auto behind = [this](const std::shared_ptr<flixel::FlxBasic>& group,
                         const std::shared_ptr<FlxSprite>& s) {
        // Inserting at the group's index moves the group one place up, and members are drawn in
        // order, so the sprite lies just behind it. With the group at 5, the sprite gets 5 and the
        // group 6; a second sprite for that group lands between the two.
        const auto it = std::find(members.begin(), members.end(), group);
        insert(int(it - members.begin()), s);
    };
    // Only the three songs have a speaker sheet; any other song's intro ends at once.
    if (known)
        speaker->setFrames(Paths::sparrowFrames("cutscenes/" + song));
    behind(rivalGroup, speaker);

    cutscene->finishCallback = [this] {
        // Four and a half beats in seconds: a crochet of 500 gives 0.5 * 4.5 = 2.25. The music's
        // fade and the camera's return to its normal zoom share this length.
        const double t = Conductor::crochet / 1000 * 4.5;
        if (FlxG::sound.music)
            FlxG::sound.music->fadeOut(t);
        callbacks_.own(
            FlxTween::tween(camGame, {{"zoom", defaultCamZoom}}, t, {.ease = FlxEase::quadInOut}));
        moveCamera(true);
        startCountdown();
        rivalGroup->alpha = 1;
        camHUD->visible = true;
        // "strain" leaves a callback that sends the hero to idle, and "rifles" one that repeats
        // the partner's "sad". Both would cut into the song's own animations if they stayed.
        hero->animation.finishCallback = nullptr;
        if (partner) {
            partner->animation.finishCallback = nullptr;
            partner->dance();
        }
    };

    // A common starting view of the rival; strainIntro replaces it with one farther to the right.
    if (camFollow) {
        camFollow->x = rival->x + 280;
        camFollow->y = rival->y + 170;
    }

    if (song == "grumble") {
        cutscene->endTime = 12;
        cutscene->music = "OVERDRIVE";
        for (const char* key : {"wellWellWell", "killYou", "heroBeep"})
            precacheList[key] = "sound";
        auto wellWellWell = FlxG::sound.load(Paths::sound("wellWellWell"));
        speaker->animation.addByPrefix("wellWell", "TROOPER TALK 1 P1", 24, false);
        speaker->animation.addByPrefix("killYou", "TROOPER TALK 1 P2", 24, false);
        speaker->animation.play("wellWell", true);
        camGame->zoom *= 1.2;

        cutscene->timer(0.1, [wellWellWell] { wellWellWell->play(true); });
        // Pans from the speaker to the hero. The step at 6 subtracts the same amounts, so the view
        // returns to where it was.
        cutscene->timer(3, [this] {
            camFollow->x += 750;
            camFollow->y += 100;
        });
        cutscene->timer(4.5, [this] {
            hero->playAnim("singUP", true);
            hero->specialAnim = true;
            FlxG::sound.play(Paths::sound("heroBeep"));
        });
        cutscene->timer(6, [this, speaker] {
            camFollow->x -= 750;
            camFollow->y -= 100;
            speaker->animation.play("killYou", true);
            FlxG::sound.play(Paths::sound("killYou"));
        });
    } else if (song == "rifles") {
        cutscene->endTime = 11.5;
        cutscene->music = "OVERDRIVE";
        speaker->x += 40;
        speaker->y += 10;
        precacheList["fortSong2"] = "sound";
        auto rap = FlxG::sound.load(Paths::sound("fortSong2"));
        speaker->animation.addByPrefix("tightBars", "TROOPER TALK 2", 24, false);
        speaker->animation.play("tightBars", true);
        // Holds the hero on the last frame of his current pose.
        if (hero->animation.curAnim)
            hero->animation.curAnim->finish();

        // The three zooms run end to end because each delay equals the end of the one before: 0 to
        // 4, 4 to 4.5 and 4.5 to 5.5. With a default zoom of 0.9 they reach 1.08, 1.296 and 1.08
        // again.
        cutscene->onStart = [this, rap] {
            rap->play(true);
            const double zoom = defaultCamZoom;
            callbacks_.own(
                FlxTween::tween(camGame, {{"zoom", zoom * 1.2}}, 4, {.ease = FlxEase::quadInOut}));
            callbacks_.own(FlxTween::tween(camGame, {{"zoom", zoom * 1.2 * 1.2}}, 0.5,
                                           {.ease = FlxEase::quadInOut, .startDelay = 4}));
            callbacks_.own(FlxTween::tween(camGame, {{"zoom", zoom * 1.2}}, 1,
                                           {.ease = FlxEase::quadInOut, .startDelay = 4.5}));
        };
        // Timed with the sharp zoom at 4. The finish callback restarts "sad" each time it ends, so
        // it loops until the scene's ending clears the callback.
        cutscene->timer(4, [this] {
            if (!partner)
                return;
            partner->playAnim("sad", true);
            Character* who = partner.get();
            partner->animation.finishCallback = [who](const std::string&) {
                who->playAnim("sad", true);
            };
        });
    } else if (strain) {
        strainIntro(*this, *cutscene, {speaker, speaker2, gunpoint, turning, rescuer, heroDouble},
                    behind);
    }
}
