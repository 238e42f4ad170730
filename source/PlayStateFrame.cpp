// The frame loop: the song clock, notes spawned and moved towards their receptors, the bot and
// the opponent hitting theirs, the camera following its target, the step, beat and section
// hooks, and the pause key's screen (which may end the song, so it stands above the song flow).

#include "PlayState.h"

#include "BGSprite.h"
#include "Character.h"
#include "ChartSection.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "Controls.h"
#include "DiscordClient.h"
#include "HealthIcon.h"
#include "HealthSign.h"
#include "Hero.h"
#include "Log.h"
#include "Note.h"
#include "Paths.h"
#include "PauseSubState.h"
#include "ReceptorRows.h"
#include "StrumNote.h"
#include "stages/Stage.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxObject.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/text/FlxText.h>
#include <flixel/tweens/FlxEase.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/ui/FlxBar.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using flixel::FlxG;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;

namespace {

// Scroll speeds at or below zero would stretch the spawn window without end.
constexpr double kSlowestSpeed = 1e-3;

// Restarts the idle dance on every `every`-th beat, unless the character is null, stunned, without
// a current animation or in a sing pose. A sing pose is left alone here so that a beat never cuts
// a held note short.
template <class C>
void danceOnBeat(const std::shared_ptr<C>& character, int beat, int every) {
    // The test for `every <= 0` has to come before the modulo, because dividing by zero is
    // undefined. beatHit can pass 0 when a small partnerSpeed rounds down, and then nobody dances.
    if (!character || every <= 0 || beat % every != 0 || character->stunned)
        return;
    const auto& anim = character->animation.curAnim;
    if (anim && !anim->name.starts_with("sing"))
        character->dance();
}

// Back to dancing once a sing pose has been held long enough.
void settleSinger(Character& singer) {
    const auto& anim = singer.animation.curAnim;
    if (!anim)
        return;
    const double pitch = FlxG::sound.music ? FlxG::sound.music->pitch() : 1;
    // The limit is in seconds: singDuration steps plus a tenth, shortened as the music's pitch
    // rises. With a 100 ms step, a singDuration of 4 and pitch 1 it is 100 * 0.0011 * 4 = 0.44 s;
    // at pitch 2 it is 0.22 s. Miss poses are not ended here.
    if (singer.holdTimer > Conductor::stepCrochet * (0.0011 / pitch) * singer.singDuration &&
        anim->name.starts_with("sing") && !anim->name.ends_with("miss"))
        singer.dance();
}

}  // namespace

// The order matters. Everything above the clock advance still sees the last frame's songPosition;
// the song start, the spawning, the note pass and the events below it see the new one. Notes are
// spawned before the pass, so a new note is placed in the frame it appears.
void PlayState::update(double elapsed) {
    // The stage step: the stage's moving scenery.
    stage->update(elapsed);

    if (!inCutscene) {
        if (camFollowPos && camFollow) {
            // The share of the remaining distance covered this frame, about 0.11 at 60 frames a
            // second with speed and rate 1. The clamp stops a long frame from overshooting the
            // target: 0.2 s would give 1.32.
            const double lerp = std::clamp(elapsed * 6.6 * cameraSpeed * playbackRate_, 0.0, 1.0);
            camFollowPos->x += (camFollow->x - camFollowPos->x) * lerp;
            camFollowPos->y += (camFollow->y - camFollowPos->y) * lerp;
        }
        const bool idling =
            hero && hero->animation.curAnim && hero->animation.curAnim->name.starts_with("idle");
        // The hero must idle without a break for 0.15 s to set heroIdled. Any other pose restarts
        // the timer but does not clear the flag here.
        if (!startingSong && !endingSong && idling) {
            heroIdleTime += elapsed;
            if (heroIdleTime >= 0.15)
                heroIdled = true;
        } else {
            heroIdleTime = 0;
        }
    }

    MusicBeatState::update(elapsed);

    if (botplayTxt && botplayTxt->visible) {
        // The phase is in degrees and gains 180 a second, so the text pulses with a period of two
        // seconds. After half a second the phase is 90 and alpha is 0.
        botplaySine += 180 * elapsed;
        botplayTxt->alpha = 1 - std::sin(std::numbers::pi * botplaySine / 180);
    }

    if (controls()._pause.check() && startedCountdown && canPause)
        openPauseMenu();
    if (!endingSong && !inCutscene && FlxG::keys.anyJustPressed(debugKeysChart))
        openChartEditor();

    placeHealthIcons(elapsed);

    // This writes the health field directly instead of through set_health, so it has to signal the
    // health sign itself before capping the value at 2.
    if (score.health > 2) {
        if (healthSign)
            healthSign->signal(2);
        score.health = 2;
    }
    if (healthBar) {
        // Each side's icon looks worried when the bar is nearly lost to the other.
        const double percent = healthBar->percent();
        if (iconP1)
            iconP1->animation.setFrameIndex(percent < 20 ? 1 : 0);
        if (iconP2)
            iconP2->animation.setFrameIndex(percent > 80 ? 1 : 0);
    }

    if (!endingSong && !inCutscene && FlxG::keys.anyJustPressed(debugKeysCharacter))
        openCharacterEditor();

    // The clock stands still until the countdown starts, then runs at the playback rate: a 16 ms
    // frame at rate 1.5 adds 24 ms.
    if (startedCountdown)
        Conductor::songPosition += FlxG::elapsed * 1000 * playbackRate_;

    // Until the countdown begins, the position is pinned five beats before zero, which is -2500 ms
    // with a 500 ms beat. The countdown then plays in negative time, and startSong runs once zero
    // is reached.
    if (startingSong) {
        if (startedCountdown && Conductor::songPosition >= 0)
            startSong();
        else if (!startedCountdown)
            Conductor::songPosition = -Conductor::crochet * 5;
    } else if (!paused) {
        const int ticks = FlxG::game ? FlxG::game->ticks() : previousFrameTime;
        songTime += ticks - previousFrameTime;
        previousFrameTime = ticks;
        // songTime runs on real ticks and is averaged with songPosition whenever that has moved,
        // which pulls the two together: 1016 against 1000 becomes 1008.
        if (Conductor::lastSongPos != Conductor::songPosition) {
            songTime = (songTime + Conductor::songPosition) / 2;
            Conductor::lastSongPos = Conductor::songPosition;
        }
        if (updateTime) {
            const double curTime = std::max(0.0, Conductor::songPosition - ClientPrefs::noteOffset);
            songPercent = songLength > 0 ? curTime / songLength : 0;
            const double shown = ClientPrefs::timeBarType == "Time Elapsed"
                                     ? curTime / 1000
                                     : (songLength - curTime) / 1000;
            // Whole seconds, held at 0 so that a countdown past the song's length never shows a
            // negative time. 65.9 s left gives 65 and is written as 1:05.
            const int seconds = std::max(0, int(std::floor(shown)));
            if (timeTxt && ClientPrefs::timeBarType != "Song Name") {
                const int rest = seconds % 60;
                timeTxt->setText(std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") +
                                 std::to_string(rest));
            }
        }
    }

    if (camZooming) {
        // The part of the extra zoom that survives this frame, about 0.95 at 60 frames a second
        // with decay and rate 1. Clamping at 0 keeps a long frame from swinging the zoom past its
        // resting value, which is defaultCamZoom for the game and 1 for the HUD.
        const double k =
            std::clamp(1 - elapsed * 3.125 * camZoomingDecay * playbackRate_, 0.0, 1.0);
        if (camGame)
            camGame->zoom = defaultCamZoom + (camGame->zoom - defaultCamZoom) * k;
        if (camHUD)
            camHUD->zoom = 1 + (camHUD->zoom - 1) * k;
    }

    // Health is emptied ahead of doDeathCheck below, so the reset key is dealt with in the same
    // frame.
    if (!ClientPrefs::noReset && controls()._reset.check() && canReset && !inCutscene &&
        startedCountdown && !endingSong) {
        if (healthSign)
            healthSign->signal(0);
        score.health = 0;
        TRACE("RESET = True");
    }
    doDeathCheck();

    // Slow notes need longer on screen, so speeds under 1 widen the window: at speed 0.5 it
    // doubles. Speeds above 1 leave it as it is. The first pending note's multSpeed sets the
    // window for the whole batch.
    if (!unspawnNotes.empty() && notes) {
        double time = spawnTime;
        if (songSpeed_ < 1)
            time /= std::max(songSpeed_, kSlowestSpeed);
        const double multSpeed = unspawnNotes.front()->multSpeed;
        if (multSpeed < 1)
            time /= std::max(multSpeed, kSlowestSpeed);
        // The pending notes are in time order: take the due ones off the front in one go.
        std::size_t due = 0;
        while (due < unspawnNotes.size() &&
               unspawnNotes[due]->strumTime - Conductor::songPosition < time) {
            // Inserting at the front puts later notes before earlier ones in the group, so the
            // earlier ones are drawn over them.
            notes->insert(0, unspawnNotes[due]);
            unspawnNotes[due]->spawned = true;
            ++due;
        }
        unspawnNotes.erase(unspawnNotes.begin(), unspawnNotes.begin() + std::ptrdiff_t(due));
    }

    // keyShit also looks after the singer's pose, so under the bot, where it is skipped,
    // settleSinger has to return the hero to dancing.
    if (generatedMusic && !inCutscene) {
        if (!score.cpuControlled)
            keyShit();
        else if (hero)
            settleSinger(*hero);
        if (notes) {
            if (startedCountdown) {
                const double chartBpm = SONG.bpm();
                // The beat length in ms from the chart's own tempo, 400 at 150 bpm. Tempo changes
                // made in sectionHit reach only the Conductor, so they do not alter it.
                const double fakeCrochet = chartBpm > 0 ? 60 / chartBpm * 1000 : Conductor::crochet;
                // A copy: the pass removes notes from the group as it goes.
                const auto visible = notes->members;
                for (const auto& note : visible)
                    if (note && note->alive)
                        moveNote(note, fakeCrochet);
            } else {
                // Before the countdown the notes are neither moved nor judged, and their hit flags
                // are held clear so that none enters the song already hit.
                for (const auto& note : notes->members) {
                    if (note && note->alive) {
                        note->canBeHit = false;
                        note->wasGoodHit = false;
                    }
                }
            }
        }
    }
    checkEventNote();
}

// Works in a fixed order: place the note, let the opponent or the bot hit it, clip a sustain at
// the receptor, then drop it once it is too old. Either hit may end the note, so `alive` is
// checked again after each. A note without a receptor is left untouched.
void PlayState::moveNote(const std::shared_ptr<Note>& note, double fakeCrochet) {
    StrumNote* strum =
        ReceptorRows::receptorOf(note->mustPress ? playerStrums : opponentStrums, note->noteData);
    if (!strum)
        return;
    const double strumX = strum->x + note->offsetX;
    const double strumY = strum->y + note->offsetY;
    const double strumAngle = strum->angle + note->offsetAngle;
    const double strumAlpha = strum->alpha * note->multAlpha;
    const bool down = strum->downScroll;
    const double direction = strum->direction;
    const double position = Conductor::songPosition;

    // Distance along the scroll direction at 0.45 pixels per ms. A note 1000 ms ahead at speed 2
    // gets -900. That stands for downscroll, above the receptor, and is flipped to 900 for
    // upscroll, below it. At strumTime it is 0.
    note->distance = 0.45 * (position - note->strumTime) * songSpeed_ * note->multSpeed;
    if (!down)
        note->distance = -note->distance;

    // A direction of 90 degrees is a straight vertical lane: the cosine is 0, the sine is 1, and
    // the note's angle is just strumAngle.
    const double a = direction * std::numbers::pi / 180;
    if (note->copyAngle)
        note->angle = direction - 90 + strumAngle;
    if (note->copyAlpha)
        note->alpha = strumAlpha;
    if (note->copyX)
        note->x = strumX + std::cos(a) * note->distance;
    if (note->copyY) {
        note->y = strumY + std::sin(a) * note->distance;
        // Downscroll sustain pieces need extra shifts to line up. At speed 1 the terms with
        // songSpeed_ - 1 vanish, leaving half a swagWidth for every piece. An end piece also moves
        // by 23.625 - 19 = 4.625 when fakeCrochet is 600 outside a pixel stage.
        if (down && note->isSustainNote) {
            const auto& anim = note->animation.curAnim;
            if (anim && anim->name.ends_with("end")) {
                note->y += 10.5 * (fakeCrochet / 400) * 1.5 * songSpeed_ + 46 * (songSpeed_ - 1);
                note->y -= 46 * (1 - fakeCrochet / 600) * songSpeed_;
                if (isPixelStage)
                    note->y += 8 + (6 - note->originalHeightForCalcs) * daPixelZoom;
                else
                    note->y -= 19;
            }
            note->y += Note::swagWidth / 2 - 60.5 * (songSpeed_ - 1);
            note->y += 27.5 * (SONG.bpm() / 100 - 1) * (songSpeed_ - 1);
        }
    }

    if (!note->mustPress && note->wasGoodHit && !note->hitByOpponent && !note->ignoreNote) {
        opponentNoteHit(*note);
        if (!note->alive)
            return;
    }
    if (note->mustPress && !note->blockHit && score.cpuControlled && note->canBeHit) {
        // The bot takes sustain pieces as soon as they can be hit, but holds back on heads until
        // their strumTime so that they are not judged early.
        if (note->isSustainNote || position >= note->strumTime) {
            goodNoteHit(*note);
            if (!note->alive)
                return;
        }
    }

    const double center = strumY + Note::swagWidth / 2;
    const bool prevHit = note->prevNote && note->prevNote->wasGoodHit && !note->canBeHit;
    // Opponent sustains are clipped unless ignored. The player's are clipped only if the piece was
    // hit, or if the piece before it was hit and this one can no longer be; a missed sustain runs
    // past the receptor whole.
    if (strum->sustainReduce && note->isSustainNote && (note->mustPress || !note->ignoreNote) &&
        (!note->mustPress || note->wasGoodHit || prevHit)) {
        const double sx = note->scale.x != 0 ? note->scale.x : 1;
        const double sy = note->scale.y != 0 ? note->scale.y : 1;
        if (down) {
            if (note->y - note->offset.y * sy + note->height >= center) {
                // The clip rectangle is in unscaled frame pixels, hence the division by the scale.
                // With center 600, y 570 and scale 1.5, h is 20, so only the last 20 rows of the
                // frame stay visible.
                const double h = (center - note->y) / sy;
                note->clipRect =
                    flixel::math::FlxRect(0, note->frameHeight - h, note->frameWidth, h);
            }
        } else if (note->y + note->offset.y * sy <= center) {
            // Upscroll cuts from the top instead: with center 100, y 70 and scale 1.5 the first 20
            // rows go, and a piece 66 pixels high keeps 44 - 20 = 24.
            const double r = (center - note->y) / sy;
            note->clipRect = flixel::math::FlxRect(0, r, note->width / sx, note->height / sy - r);
        }
    }

    if (position > note->strumTime + noteKillOffset) {
        if (note->mustPress && !score.cpuControlled && !note->ignoreNote && !endingSong &&
            (note->tooLate || !note->wasGoodHit))
            noteMiss(*note);
        // noteMiss may already have removed the note, so it is taken out here only if it is still
        // alive.
        if (note->alive)
            removeNote(note);
    }
}

void PlayState::stepHit() {
    MusicBeatState::stepHit();
    // The tolerated drift is 20 ms of real time, so it grows with the rate: 30 ms at 1.5. The
    // voices are compared only when the chart needs them.
    const double drift = 20 * playbackRate_;
    const double expected = Conductor::songPosition - Conductor::offset;
    const auto& music = FlxG::sound.music;
    if (music && (std::abs(music->time() - expected) > drift ||
                  (SONG.needsVoices() && vocals && std::abs(vocals->time() - expected) > drift)))
        resyncVocals();
    lastStepHit = curStep;
}

void PlayState::beatHit() {
    // A beat that was already handled, or an earlier one, is ignored, so the bop and the dances
    // happen once per beat.
    if (lastBeatHit >= curBeat)
        return;
    if (generatedMusic && notes) {
        // Either way the notes farthest from the receptors come first and the nearest are drawn
        // last, on top. Farther means a larger y in upscroll and a smaller y in downscroll. Null
        // entries go to the end.
        const bool ascending = ClientPrefs::downScroll;
        std::stable_sort(
            notes->members.begin(), notes->members.end(),
            [ascending](const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
                if (!a || !b)
                    return bool(a) && !b;
                return ascending ? a->y < b->y : a->y > b->y;
            });
    }
    for (const auto& icon : {iconP1, iconP2}) {
        if (icon) {
            icon->scale.set(1.2, 1.2);
            icon->updateHitbox();
        }
    }
    if (partner)
        danceOnBeat(partner, curBeat, int(std::lround(partnerSpeed * partner->danceEveryNumBeats)));
    if (hero)
        danceOnBeat(hero, curBeat, hero->danceEveryNumBeats);
    if (rival)
        danceOnBeat(rival, curBeat, rival->danceEveryNumBeats);
    stage->beat();
    lastBeatHit = curBeat;
}

void PlayState::sectionHit() {
    if (curSection < 0 || std::size_t(curSection) >= SONG.sectionCount() ||
        SONG.notes()[std::size_t(curSection)].isNull())
        return;
    if (generatedMusic && !endingSong && !isCameraOnForcedPos)
        moveCameraSection();
    // The limit is tested before the bump, so 1.34 may still rise to 1.355. The HUD is bumped only
    // along with the game camera, and update eases both back.
    if (camZooming && camGame && camGame->zoom < 1.35 && ClientPrefs::camZooms) {
        camGame->zoom += 0.015 * camZoomingMult;
        if (camHUD)
            camHUD->zoom += 0.03 * camZoomingMult;
    }
    const ChartSection section = SONG.section(std::size_t(curSection));
    // The tempo changes last, so a camera tween started above is still timed by the old step
    // length.
    if (section.changeBPM())
        if (const auto bpm = section.bpm())
            Conductor::changeBPM(*bpm);
}

void PlayState::moveCameraSection() {
    if (curSection < 0 || std::size_t(curSection) >= SONG.sectionCount() ||
        SONG.notes()[std::size_t(curSection)].isNull())
        return;
    const ChartSection section = SONG.section(std::size_t(curSection));
    // A partner section takes precedence over mustHitSection. Without a partner on stage it falls
    // through to the ordinary choice between player and opponent.
    if (partner && section.partnerSection()) {
        const auto mid = partner->getMidpoint();
        const auto cam = partner->cameraPosition.value_or(std::array<double, 2>{0, 0});
        const auto extra = partnerCameraOffset.value_or(std::array<double, 2>{0, 0});
        camFollow = flixel::math::FlxPoint(mid.x + cam[0] + extra[0], mid.y + cam[1] + extra[1]);
        tweenCamIn();
        return;
    }
    moveCamera(!section.mustHitSection());
}

// Sets only the target; camFollowPos glides towards it in update. A missing character leaves the
// old target in place.
void PlayState::moveCamera(bool isOpponent) {
    if (isOpponent) {
        if (!rival)
            return;
        const auto mid = rival->getMidpoint();
        const auto cam = rival->cameraPosition.value_or(std::array<double, 2>{0, 0});
        const auto extra = opponentCameraOffset.value_or(std::array<double, 2>{0, 0});
        camFollow = flixel::math::FlxPoint(mid.x + 150 + cam[0] + extra[0],
                                           mid.y - 100 + cam[1] + extra[1]);
        tweenCamIn();
        return;
    }
    if (!hero)
        return;
    const auto mid = hero->getMidpoint();
    const auto cam = hero->cameraPosition.value_or(std::array<double, 2>{0, 0});
    const auto extra = heroCameraOffset.value_or(std::array<double, 2>{0, 0});
    // The character's own x offset is mirrored for the player, while the extra offset is added as
    // usual. With midpoint x 900, cam 20 and extra 5 the target is 900 - 100 - 15 = 785.
    camFollow =
        flixel::math::FlxPoint(mid.x - 100 - (cam[0] - extra[0]), mid.y - 100 + cam[1] + extra[1]);
    if (Paths::toSongPath(SONG.song()) == "tutorial" && !cameraTwn && camGame &&
        camGame->zoom != 1) {
        // Lasts four steps, 0.6 s with a 150 ms step. cameraTwn blocks a second zoom until
        // onComplete clears it. The callback captures `this`, so callbacks_ owns the tween and
        // ends it with the play state.
        cameraTwn = callbacks_.own(FlxTween::tween(
            camGame, {{"zoom", 1}}, Conductor::stepCrochet * 4 / 1000,
            {.ease = FlxEase::elasticInOut,
             .onComplete = [this](flixel::tweens::FlxTween&) { cameraTwn.reset(); }}));
    }
}

void PlayState::tweenCamIn() {
    if (Paths::toSongPath(SONG.song()) == "tutorial" && !cameraTwn && camGame &&
        camGame->zoom != 1.3) {
        cameraTwn = callbacks_.own(FlxTween::tween(
            camGame, {{"zoom", 1.3}}, Conductor::stepCrochet * 4 / 1000,
            {.ease = FlxEase::elasticInOut,
             .onComplete = [this](flixel::tweens::FlxTween&) { cameraTwn.reset(); }}));
    }
}

// Moves the target and the followed position together, so the camera jumps at once; setting the
// target alone would make it glide.
void PlayState::snapCamFollowToPos(double x, double y) {
    camFollow = flixel::math::FlxPoint(x, y);
    if (camFollowPos) {
        camFollowPos->x = x;
        camFollowPos->y = y;
    }
}

void PlayState::placeHealthIcons(double elapsed) {
    // The beat's bop shrinks back to size; the icons ride the bar where its two colours meet.
    const double keep = std::clamp(1 - elapsed * 9 * playbackRate_, 0.0, 1.0);
    for (const auto& icon : {iconP1, iconP2}) {
        if (!icon)
            continue;
        // With 60 frames a second and rate 1, `keep` is 0.85, so an icon at 1.2 shrinks to 1.17 in
        // the first frame after the beat.
        const double s = 1 + (icon->scale.x - 1) * keep;
        icon->scale.set(s, s);
        icon->updateHitbox();
    }
    if (!healthBar)
        return;
    // The player's share fills from the right, so the meeting point is measured from the left by
    // the remainder. At 75 percent, on a bar 600 wide at x 300, it is 450, which puts iconP1 at
    // 424 and iconP2 at 323 when both are at scale 1.
    const double p = 100 - healthBar->percent();
    const double at = healthBar->x + healthBar->width * p / 100;
    if (iconP1)
        iconP1->x = at + (150 * iconP1->scale.x - 150) / 2 - 26;
    if (iconP2)
        iconP2->x = at - (150 * iconP2->scale.x) / 2 - 52;
}

void PlayState::openPauseMenu() {
    // With persistentUpdate off, this state stops updating under the pause screen, while
    // persistentDraw keeps the scene visible behind it.
    persistentUpdate = false;
    persistentDraw = true;
    paused = true;
    if (FlxG::sound.music) {
        FlxG::sound.music->pause();
        if (vocals)
            vocals->pause();
    }
    const double x = hero ? hero->getScreenPosition().x : 0;
    const double y = hero ? hero->getScreenPosition().y : 0;
    openSubState(std::make_shared<PauseSubState>(x, y));
    DiscordClient::changePresence(detailsPausedText, SONG.song() + " (" + storyDifficultyText + ")",
                                  iconP2 ? std::optional(iconP2->getCharacter()) : std::nullopt);
}
