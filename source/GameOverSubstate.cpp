/*
 * Plays out the death scene through flags that update() polls each frame. The constructor builds
 * the character and the follow point and starts the death sound; update() then eases that point,
 * reads accept and back, and watches "firstDeath" for frame 12 and for its end. Setting isEnding
 * commits the screen to a retry: back, a second accept and the fort line's completion then do
 * nothing. The character and death sound names are read in the constructor, so they must be chosen
 * before it runs.
 */
#include "GameOverSubstate.h"

#include "Conductor.h"
#include "FreeplayState.h"
#include "Hero.h"
#include "MusicBeatState.h"
#include "Paths.h"
#include "PlaySession.h"
#include "StoryMenuState.h"
#include "WeekData.h"

#include <Log.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxTimer.h>
#include <process/ProcessReset.h>

#include <algorithm>

using flixel::FlxG;

void GameOverSubstate::resetVariables() {
    characterName = "hero-dead";
    deathSoundName = "brk_loss_sfx";
    loopSoundName = "gameOver";
    endSoundName = "gameOverEnd";
}

BVP_PROCESS_RESET(GameOverSubstate, [] {
    GameOverSubstate::resetVariables();
    GameOverSubstate::instance = nullptr;
})

GameOverSubstate::GameOverSubstate(double x, double y, double /*camX*/, double /*camY*/) {
    Conductor::songPosition = 0;

    hero = std::make_shared<Hero>(x, y, characterName);
    const auto position = hero->positionArray.value_or(std::array<double, 2>{0, 0});
    hero->x += position[0];
    hero->y += position[1];
    add(hero);

    camFollow.set(hero->x + hero->frameWidth / 2.0, hero->y + hero->frameHeight / 2.0);

    if (auto sound = Paths::sound(deathSoundName))
        FlxG::sound.play(sound, 1);
    else
        FlxG::log.warn("Game-over sound missing: " + deathSoundName);
    Conductor::changeBPM(100);

    // The dead character is shown where the player stood on screen, and the view holds still
    // until the character has fallen.
    const auto& camera = FlxG::camera;
    // The follow point below is placed from this scroll, so the reset has to come first: with a
    // 1280 by 720 camera the point starts at (640, 360), the centre of the view, and locking on to
    // it causes no jump.
    if (camera) {
        camera->scroll.set(0, 0);
        camera->target = nullptr;
    }
    hero->playAnim("firstDeath");

    camFollowPos = std::make_shared<flixel::FlxObject>(0, 0, 1, 1);
    if (camera)
        camFollowPos->setPosition(camera->scroll.x + camera->width / 2.0,
                                  camera->scroll.y + camera->height / 2.0);
    add(camFollowPos);
}

GameOverSubstate::~GameOverSubstate() {
    // A newer screen may have registered itself already; destroying an older one must not wipe
    // that pointer.
    if (instance == this)
        instance = nullptr;
}

void GameOverSubstate::create() {
    instance = this;
    MusicBeatSubstate::create();
}

void GameOverSubstate::update(double elapsed) {
    MusicBeatSubstate::update(elapsed);

    if (updateCamera) {
        // At 60 frames a second the factor is 0.01, so each frame covers 1% of the distance left.
        // The clamp makes a stall of more than 1.67 s land on the target instead of overshooting
        // it.
        const double factor = std::clamp(elapsed * 0.6, 0.0, 1.0);
        camFollowPos->setPosition(camFollowPos->x + (camFollow.x - camFollowPos->x) * factor,
                                  camFollowPos->y + (camFollow.y - camFollowPos->y) * factor);
    }

    if (controls()._accept.check())
        endBullshit();
    // A retry already under way keeps its course: the first request wins.
    if (controls()._back.check() && !isEnding)
        leave();

    const auto& anim = hero->animation.curAnim;
    if (anim && anim->name == "firstDeath") {
        // A slow frame can step past frame 12, hence the >=; isFollowingAlready keeps the follow
        // from being set up again.
        if (anim->curFrame() >= 12 && !isFollowingAlready) {
            if (FlxG::camera)
                FlxG::camera->follow(camFollowPos, flixel::FlxCameraFollowStyle::LOCKON, 1);
            updateCamera = true;
            isFollowingAlready = true;
        }
        // Only the fort branch sets playingDeathSound. Elsewhere a second start is avoided because
        // the hero, with startedDeath set, leaves "firstDeath" in its next update.
        if (anim->finished && !playingDeathSound)
            startDeathLoop();
    }

    if (FlxG::sound.music && FlxG::sound.music->playing())
        Conductor::songPosition = FlxG::sound.music->time();
}

void GameOverSubstate::startDeathLoop() {
    if (PlaySession::SONG.stage().value_or("") == "fort") {
        // The fort's commander has a word over the quiet loop, and the loop comes up after it.
        playingDeathSound = true;
        coolStartDeath(0.2);
        const int n = FlxG::random.int_(1, kFortLineCount);
        const std::string key =
            std::string(kFortLines) + "/" + kFortLines + "-" + std::to_string(n);
        // The line may finish after the screen is destroyed, so the weak pointer is tested before
        // isEnding, which is read through this. The fade starts at 0.2, the volume the loop was
        // started with, so the loudness does not jump.
        FlxG::sound.play(Paths::sound(key), 1, false, [this, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.expired() || isEnding)
                return;
            if (auto& music = FlxG::sound.music) {
                music->cancelFade();
                music->fadeIn(4, 0.2, 1);
            }
        });
    } else {
        coolStartDeath();
    }
    // The character switches itself to its death loop on its next update.
    hero->startedDeath = true;
}

void GameOverSubstate::coolStartDeath(double volume) {
    if (auto music = Paths::musicSound(loopSoundName))
        FlxG::sound.playMusic(music, volume);
    else
        FlxG::log.warn("Game-over music missing: " + loopSoundName);
}

void GameOverSubstate::endBullshit() {
    if (isEnding)
        return;
    isEnding = true;
    hero->playAnim("deathConfirm", true);
    if (FlxG::sound.music)
        FlxG::sound.music->stop();
    // Played as a plain sound and not through playMusic(), so FlxG::sound.music stays stopped and
    // update() leaves songPosition where it is during the retry.
    if (auto sound = Paths::musicSound(endSoundName))
        FlxG::sound.play(sound, 1);
    else
        FlxG::log.warn("Game-over end music missing: " + endSoundName);
    // The reset waits for the fade to complete, about 2.7 s after accept. Neither callback
    // captures the screen.
    callbacks_.start(0.7, [](flixel::util::FlxTimer&) {
        if (!FlxG::camera) {
            MusicBeatState::resetState();
            return;
        }
        FlxG::camera->fade(0xFF000000, 2, false, [] { MusicBeatState::resetState(); });
    });
}

void GameOverSubstate::leave() {
    if (FlxG::sound.music)
        FlxG::sound.music->stop();
    // Leaving gives up the run, so this session state is cleared here; a retry through
    // endBullshit() keeps it.
    PlaySession::deathCounter = 0;
    PlaySession::seenCutscene = false;
    PlaySession::chartingMode = false;
    WeekData::loadTheFirstEnabledMod();

    exit = exitFor(PlaySession::isStoryMode);
    TRACE(std::string("Game over, back to ") +
          (*exit == Exit::StoryMenu ? "the story menu" : "free play"));
    if (*exit == Exit::StoryMenu) {
        MusicBeatState::switchState(std::make_shared<StoryMenuState>());
    } else {
        MusicBeatState::switchState(std::make_shared<FreeplayState>());
    }

    if (auto music = Paths::musicSound("menumusic"))
        FlxG::sound.playMusic(music);
    else
        FlxG::log.warn("No menu music to play after the game-over screen");
}
