// Judgement: what a hit, an opponent's hit and a miss change: the scoreboard's combo, score,
// ratings and health, and on screen the receptors, the singers, the splashes and the pop-ups.

#include "PlayState.h"

#include "Character.h"
#include "ChartSection.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "Hero.h"
#include "Log.h"
#include "Note.h"
#include "NoteSplash.h"
#include "Paths.h"
#include "RatingPopUps.h"
#include "StrumNote.h"

#include <flixel/FlxG.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/tweens/FlxTween.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;

namespace {

// The current chart section, or null past the chart's end.
std::optional<ChartSection> sectionAt(int index) {
    // The range is tested before the entry is read, so a negative or too large index gives
    // nullopt, as does an entry that is null in the chart.
    const SongChart& song = PlaySession::SONG;
    if (index < 0 || std::size_t(index) >= song.sectionCount() ||
        song.notes()[std::size_t(index)].isNull())
        return std::nullopt;
    return song.section(std::size_t(index));
}

// How long a receptor shows "confirm" after a hit: longer for a hold piece that goes on.
double confirmTime(const Note& note) {
    // A hold piece whose animation name ends in "end" gets the short time, like a plain note. One
    // with no current animation counts as going on.
    const auto& anim = note.animation.curAnim;
    const bool holdGoesOn = note.isSustainNote && !(anim && anim->name.ends_with("end"));
    return holdGoesOn ? 0.3 : 0.15;
}

}  // namespace

// For hits that come from no key press, such as held sustains: the frame's song position serves as
// the hit time.
void PlayState::goodNoteHit(Note& note) {
    goodNoteHit(note, Conductor::songPosition);
}

void PlayState::goodNoteHit(Note& note, double songTime) {
    // Hold pieces stay in the note group after being hit, so the same piece can come here again;
    // this keeps it from paying health twice.
    if (note.wasGoodHit)
        return;
    // The bot leaves alone the notes that are to be ignored or that would hurt it.
    if (score.cpuControlled && (note.ignoreNote || note.hitCausesMiss))
        return;

    if (ClientPrefs::hitsoundVolume > 0 && !note.hitsoundDisabled) {
        if (auto sound = Paths::sound("hitsound"))
            FlxG::sound.play(sound, ClientPrefs::hitsoundVolume);
    }
    const int lane = note.noteData;
    if (note.hitCausesMiss) {
        noteMiss(note);
        if (!note.noteSplashDisabled && !note.isSustainNote)
            spawnNoteSplashOnNote(&note);
        // Played after noteMiss so that "hurt" replaces the miss pose noteMiss may just have
        // started.
        if (!note.noMissAnimation && note.noteType() == "Hurt Note" && hero &&
            hero->animation.getByName("hurt")) {
            hero->playAnim("hurt", true);
            hero->specialAnim = true;
        }
        note.wasGoodHit = true;
    } else {
        // Hold pieces give health below, but no combo, rating or score.
        if (!note.isSustainNote) {
            // Raised before popUpScore, which shows the new combo. The cap keeps the number at
            // four digits.
            score.combo = std::min(score.combo + 1, 9999);
            popUpScore(note, songTime);
        }
        set_health(score.health + note.hitHealth * score.healthGain);

        if (!note.noAnimation) {
            const auto section = sectionAt(curSection);
            // The camera leans towards the hit lane just while the section belongs to the player
            // and no forced position holds it.
            if (section && section->mustHitSection() && !isDead && !isCameraOnForcedPos && hero) {
                const auto mid = hero->getMidpoint();
                const auto cam = hero->cameraPosition.value_or(std::array<double, 2>{0, 0});
                // Each pair is a base of (-100, -100) moved 40 towards the lane's side: left,
                // down, up, right. Lane 1 gives (-100, -60), which is lower on the screen.
                static const double dx[] = {-140, -100, -100, -60};
                static const double dy[] = {-100, -60, -140, -100};
                if (lane >= 0 && lane < 4)
                    camFollow = flixel::math::FlxPoint(mid.x + cam[0] + dx[lane],
                                                       mid.y + cam[1] + dy[lane]);
            }
            Character* singer = note.partnerNote ? partner.get() : hero.get();
            if (singer && lane >= 0 && std::size_t(lane) < singAnimations.size()) {
                singer->playAnim(singAnimations[std::size_t(lane)] + note.animSuffix, true);
                // Starts anew the hold time that keyShit compares before it lets the hero go back
                // to dancing.
                singer->holdTimer = 0;
            }
            if (note.noteType() == "Hey!") {
                if (hero && hero->animation.getByName("hey")) {
                    hero->playAnim("hey", true);
                    hero->specialAnim = true;
                    heyTimer = 0.6;
                }
                if (partner && partner->animation.getByName("cheer")) {
                    partner->playAnim("cheer", true);
                    partner->specialAnim = true;
                    heyTimer = 0.6;
                }
            }
        }
        // The bot releases no key, so its "confirm" is given a time to end. A player's "confirm"
        // stays until onKeyRelease sets "static".
        if (score.cpuControlled) {
            StrumPlayAnim(false, lane, confirmTime(note));
        } else if (playerStrums && lane >= 0 && lane < playerStrums->length()) {
            if (const auto& strum = playerStrums->members[std::size_t(lane)])
                strum->playAnim("confirm", true);
        }
        note.wasGoodHit = true;
        if (vocals)
            vocals->setVolume(1);
    }
    // Done last, after the steps that read the note. Hold pieces stay in the group, marked by
    // wasGoodHit.
    if (!note.isSustainNote)
        removeNote(note);
}

void PlayState::opponentNoteHit(Note& note) {
    if (Paths::toSongPath(SONG.song()) != "tutorial")
        camZooming = true;
    const int lane = note.noteData;
    // A "Hey!" takes the place of both the singing and the camera move. If the rival has no "hey"
    // animation, the note is sung like another.
    if (note.noteType() == "Hey!" && rival && rival->animation.getByName("hey")) {
        rival->playAnim("hey", true);
        rival->specialAnim = true;
        heyTimer = 0.6;
    } else if (!note.noAnimation) {
        const auto section = sectionAt(curSection);
        // The opposite of the test in goodNoteHit: the rival draws the camera in sections that are
        // not the player's.
        if (section && !section->mustHitSection() && !isDead && !isCameraOnForcedPos && rival) {
            const auto mid = rival->getMidpoint();
            const auto cam = rival->cameraPosition.value_or(std::array<double, 2>{0, 0});
            // The same lean of 40 per lane, around the rival's own base. With a midpoint of (400,
            // 300) and no camera offset the base is (510, 220), and lane 3 moves it to (550, 220).
            double x = mid.x + 110 + cam[0], y = mid.y - 80 + cam[1];
            switch (lane) {
                case 0:
                    x -= 40;
                    break;
                case 1:
                    y += 40;
                    break;
                case 2:
                    y -= 40;
                    break;
                case 3:
                    x += 40;
                    break;
                default:
                    break;
            }
            camFollow = flixel::math::FlxPoint(x, y);
        }
        std::string suffix = note.animSuffix;
        // The section's alternate singing overrides the note's own suffix, except in the partner's
        // sections.
        if (section && section->altAnim() && !section->partnerSection())
            suffix = "-alt";
        Character* singer = note.partnerNote ? partner.get() : rival.get();
        if (singer && lane >= 0 && std::size_t(lane) < singAnimations.size()) {
            singer->playAnim(singAnimations[std::size_t(lane)] + suffix, true);
            singer->holdTimer = 0;
        }
    }
    if (SONG.needsVoices() && vocals)
        vocals->setVolume(1);
    // The lane is used directly as an index into strumLineNotes, so the opponent's receptors have
    // to come first in that row.
    StrumPlayAnim(true, lane, confirmTime(note));
    note.hitByOpponent = true;
    if (!note.isSustainNote)
        removeNote(note);
}

void PlayState::StrumPlayAnim(bool isOpponent, int id, double time) {
    const auto& row = isOpponent ? strumLineNotes : playerStrums;
    if (!row || id < 0 || id >= row->length())
        return;
    if (const auto& strum = row->members[std::size_t(id)]) {
        strum->playAnim("confirm", true);
        // The time after which the receptor leaves "confirm", as confirmTime chose it for the
        // note.
        strum->resetAnim = time;
    }
}

// Charges one miss for the note and its duplicates. The note itself is not removed here;
// goodNoteHit does that when it is the caller.
void PlayState::noteMiss(Note& note) {
    if (note.mustPress && notes) {
        // A copy of the list, because removeNote may change the group while the loop runs.
        const auto visible = notes->members;
        for (const auto& other : visible) {
            // A duplicate shares lane and kind and lies less than 1 away in time, so 1000 and
            // 1000.5 match but 1000 and 1001 do not. Removing it keeps stacked notes from being
            // missed one by one.
            if (other && other.get() != &note && other->alive && other->noteData == note.noteData &&
                other->isSustainNote == note.isSustainNote && other->mustPress &&
                std::abs(note.strumTime - other->strumTime) < 1)
                removeNote(other);
        }
    }
    score.combo = 0;
    set_health(score.health - note.missHealth * score.healthLoss);
    if (score.instakillOnMiss) {
        if (vocals)
            vocals->setVolume(0);
        doDeathCheck(true);
    }
    score.songMisses += 1;
    if (vocals)
        vocals->setVolume(0);
    if (!score.practiceMode)
        score.songScore -= 10;
    // Counts the note as played while totalNotesHit stays put, and does so before the rating is
    // worked out anew.
    score.totalPlayed += 1;
    RecalculateRating(true);
    recordJudgement("miss");

    Character* singer = note.partnerNote ? partner.get() : hero.get();
    const int lane = note.noteData;
    if (singer && !note.noMissAnimation && singer->hasMissAnimations && lane >= 0 &&
        std::size_t(lane) < singAnimations.size())
        singer->playAnim(singAnimations[std::size_t(lane)] + "miss" + note.animSuffix, true);
}

// Rates the hit, then adds to the counters and the score, spawns a splash if the rating has one,
// records the judgement and shows the pop-ups.
void PlayState::popUpScore(Note& note, double songTime) {
    if (vocals)
        vocals->setVolume(1);
    const auto rating = Rating::judge(
        score.ratingsData,
        Rating::hitError(note.strumTime, songTime, ClientPrefs::ratingOffset, playbackRate_));
    // Without a rating, no score, record or pop-up follows, but the combo that goodNoteHit raised
    // stays.
    if (!rating) {
        FlxG::log.warn("No rating to judge a hit with");
        return;
    }
    score.totalNotesHit += rating->ratingMod;
    note.ratingMod = rating->ratingMod;
    if (!note.ratingDisabled) {
        // The counter is looked up by the rating's name for it. An unknown name gives null and is
        // just traced.
        if (int* counter = score.counterNamed(rating->counter))
            *counter += 1;
        else
            TRACE("No play-state counter \"" + rating->counter + "\" to increase");
    }
    note.rating = rating->name;
    if (rating->noteSplash && !note.noteSplashDisabled)
        spawnNoteSplashOnNote(&note);
    // Practice and bot play still fill the counters, the record and the pop-ups, but gain no score
    // and do not count as played notes.
    if (!score.practiceMode && !score.cpuControlled) {
        score.songScore += rating->score;
        if (!note.ratingDisabled) {
            score.songHits += 1;
            score.totalPlayed += 1;
            RecalculateRating(false);
        }
    }
    recordJudgement(rating->name, songTime);
    showPopUps(*rating);
}

void PlayState::showPopUps(const Rating& rating) {
    RatingPopUps::Style style;
    style.anchorX = FlxG::width * 0.35;
    style.pixel = isPixelStage;
    style.playbackRate = playbackRate_;
    style.showRating = score.showRating;
    style.makeCombo = true;
    style.showCombo = score.showCombo;
    style.showDigits = score.showComboNum;
    style.hideHud = ClientPrefs::hideHud;
    style.antialiasing = ClientPrefs::globalAntialiasing;
    style.camera = camHUD;
    // Places pop-ups under the receptors, so they do not cover the notes' targets.
    const auto below = [this](const RatingPopUps::Sprite& sprite) { insertBelowStrums(sprite); };
    // Out of the scene as well, so a long song does not pile up spent pop-ups.
    const auto end = [this](const RatingPopUps::Sprite& sprite) {
        remove(sprite, true);
        sprite->destroy();
    };
    // Points at the state's own members, so the sprites of the previous hit are still known at the
    // next one. With stacking on, null is passed and they are not tracked.
    const RatingPopUps::Last last{&lastRating, &lastCombo, &lastScore};
    RatingPopUps(style, {below, end, below, end}, callbacks_)
        .show(rating.image, score.combo, Conductor::crochet,
              ClientPrefs::comboStacking ? nullptr : &last);
}

void PlayState::recordJudgement(const std::string& rating) {
    recordJudgement(rating, Conductor::songPosition);
}

void PlayState::recordJudgement(const std::string& rating, double songTime) {
    score.record(rating, songTime);
}

// The score is rated first so that the text is updated from settled values. A bad hit updates the
// text without the bounce.
void PlayState::RecalculateRating(bool badHit) {
    score.rate();
    updateScore(badHit);
}

void PlayState::updateScore(bool miss) {
    if (!scoreTxt)
        return;
    scoreTxt->setText("Score: " + std::to_string(score.songScore));
    if (ClientPrefs::scoreZoom && !miss && !score.cpuControlled) {
        // A bounce still running must be cancelled first, or two tweens would pull at the same
        // scale. The text then jumps to 1.075 and shrinks back to 1 in 0.2 seconds.
        if (scoreTxtTween)
            scoreTxtTween->cancel();
        scoreTxt->scale.set(1.075, 1.075);
        scoreTxtTween = callbacks_.own(flixel::tweens::FlxTween::tween(
            scoreTxt, {{"scale.x", 1}, {"scale.y", 1}}, 0.2,
            {.onComplete = [this](flixel::tweens::FlxTween&) { scoreTxtTween.reset(); }}));
    }
}

// The splash appears at the receptor of the note's lane and not at the note, which may be a little
// off when hit.
void PlayState::spawnNoteSplashOnNote(Note* note) {
    if (!ClientPrefs::noteSplashes || !note || !playerStrums)
        return;
    const int lane = note->noteData;
    if (lane < 0 || lane >= playerStrums->length())
        return;
    if (const auto& strum = playerStrums->members[std::size_t(lane)])
        spawnNoteSplash(strum->x, strum->y, lane, note);
}

void PlayState::spawnNoteSplash(double x, double y, int data, Note* note) {
    std::string skin = SONG.splashSkin().empty() ? "noteSplashes" : SONG.splashSkin();
    double hue = 0, saturation = 0, brightness = 0;
    if (data >= 0 && std::size_t(data) < ClientPrefs::arrowHSV.size()) {
        // The player's colour settings become fractions: a hue of 180, saturation of -50 and
        // brightness of 20 give 0.5, -0.5 and 0.2.
        const auto& hsv = ClientPrefs::arrowHSV[std::size_t(data)];
        hue = hsv[0] / 360.0;
        saturation = hsv[1] / 100.0;
        brightness = hsv[2] / 100.0;
        // A note's own skin and colours win over the song's skin and the player's settings. This
        // holds just for lanes that arrowHSV covers; outside it the song's skin stays, with no
        // colour shift.
        if (note) {
            skin = note->noteSplashTexture;
            hue = note->noteSplashHue;
            saturation = note->noteSplashSat;
            brightness = note->noteSplashBrt;
        }
    }
    if (!grpNoteSplashes)
        return;
    // A finished splash is used again when there is one, and a new one is made otherwise, so
    // setupNoteSplash has to set it up afresh each time.
    auto splash = grpNoteSplashes->recycle([] { return std::make_shared<NoteSplash>(); });
    splash->setupNoteSplash(x, y, data, skin, hue, saturation, brightness);
    grpNoteSplashes->add(splash);
}
