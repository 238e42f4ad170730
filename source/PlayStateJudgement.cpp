// Judgement bookkeeping: what a hit, an opponent's hit and a miss change (combo, score,
// ratings, health, receptors, singers, splashes), and the playback rate.

#include "PlayState.h"

#include "Character.h"
#include "ChartSection.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "HealthSign.h"
#include "Hero.h"
#include "HitRules.h"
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

#include <flixel/math/FlxRandom.h>
#include <process/ProcessReset.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <map>

using flixel::FlxG;

BVP_PROCESS_RESET(PlayStateJudgementReport, [] { PlayState::reportJudgements = false; })

namespace {

// Ratings name the counter they raise; this table is the one place that maps those names.
const std::map<std::string, int PlayState::*>& counterFields() {
    static const std::map<std::string, int PlayState::*> fields = {
        {"sicks", &PlayState::sicks},
        {"goods", &PlayState::goods},
        {"bads", &PlayState::bads},
        {"shits", &PlayState::shits},
    };
    return fields;
}

// The current chart section, or null past the chart's end.
std::optional<ChartSection> sectionAt(int index) {
    const SongChart& song = PlaySession::SONG;
    if (index < 0 || std::size_t(index) >= song.sectionCount() ||
        song.notes()[std::size_t(index)].isNull())
        return std::nullopt;
    return song.section(std::size_t(index));
}

// How long a receptor shows "confirm" after a hit: longer for a hold piece that goes on.
double confirmTime(const Note& note) {
    const auto& anim = note.animation.curAnim;
    const bool holdGoesOn = note.isSustainNote && !(anim && anim->name.ends_with("end"));
    return holdGoesOn ? 0.3 : 0.15;
}

}  // namespace

void PlayState::goodNoteHit(Note& note) {
    goodNoteHit(note, Conductor::songPosition);
}

void PlayState::goodNoteHit(Note& note, double songTime) {
    if (note.wasGoodHit)
        return;
    if (cpuControlled && (note.ignoreNote || note.hitCausesMiss))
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
        if (!note.noMissAnimation && note.noteType() == "Hurt Note" && hero &&
            hero->animation.getByName("hurt")) {
            hero->playAnim("hurt", true);
            hero->specialAnim = true;
        }
        note.wasGoodHit = true;
    } else {
        if (!note.isSustainNote) {
            combo = std::min(combo + 1, 9999);
            popUpScore(note, songTime);
        }
        set_health(health + note.hitHealth * healthGain);

        if (!note.noAnimation) {
            const auto section = sectionAt(curSection);
            if (section && section->mustHitSection() && !isDead && !isCameraOnForcedPos && hero) {
                const auto mid = hero->getMidpoint();
                const auto cam = hero->cameraPosition.value_or(std::array<double, 2>{0, 0});
                static const double dx[] = {-140, -100, -100, -60};
                static const double dy[] = {-100, -60, -140, -100};
                if (lane >= 0 && lane < 4)
                    camFollow = flixel::math::FlxPoint(mid.x + cam[0] + dx[lane],
                                                       mid.y + cam[1] + dy[lane]);
            }
            Character* singer = note.partnerNote ? partner.get() : hero.get();
            if (singer && lane >= 0 && std::size_t(lane) < singAnimations.size()) {
                singer->playAnim(singAnimations[std::size_t(lane)] + note.animSuffix, true);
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
        if (cpuControlled) {
            StrumPlayAnim(false, lane, confirmTime(note));
        } else if (playerStrums && lane >= 0 && lane < playerStrums->length()) {
            if (const auto& strum = playerStrums->members[std::size_t(lane)])
                strum->playAnim("confirm", true);
        }
        note.wasGoodHit = true;
        if (vocals)
            vocals->setVolume(1);
    }
    if (!note.isSustainNote)
        removeNote(note);
}

void PlayState::opponentNoteHit(Note& note) {
    if (Paths::toSongPath(SONG.song()) != "tutorial")
        camZooming = true;
    const int lane = note.noteData;
    if (note.noteType() == "Hey!" && rival && rival->animation.getByName("hey")) {
        rival->playAnim("hey", true);
        rival->specialAnim = true;
        heyTimer = 0.6;
    } else if (!note.noAnimation) {
        const auto section = sectionAt(curSection);
        if (section && !section->mustHitSection() && !isDead && !isCameraOnForcedPos && rival) {
            const auto mid = rival->getMidpoint();
            const auto cam = rival->cameraPosition.value_or(std::array<double, 2>{0, 0});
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
        strum->resetAnim = time;
    }
}

void PlayState::noteMiss(Note& note) {
    if (note.mustPress && notes) {
        const auto visible = notes->members;
        for (const auto& other : visible) {
            if (other && other.get() != &note && other->alive && other->noteData == note.noteData &&
                other->isSustainNote == note.isSustainNote && other->mustPress &&
                std::abs(note.strumTime - other->strumTime) < 1)
                removeNote(other);
        }
    }
    combo = 0;
    set_health(health - note.missHealth * healthLoss);
    if (instakillOnMiss) {
        if (vocals)
            vocals->setVolume(0);
        doDeathCheck(true);
    }
    songMisses += 1;
    if (vocals)
        vocals->setVolume(0);
    if (!practiceMode)
        songScore -= 10;
    totalPlayed += 1;
    RecalculateRating(true);
    recordJudgement("miss");

    Character* singer = note.partnerNote ? partner.get() : hero.get();
    const int lane = note.noteData;
    if (singer && !note.noMissAnimation && singer->hasMissAnimations && lane >= 0 &&
        std::size_t(lane) < singAnimations.size())
        singer->playAnim(singAnimations[std::size_t(lane)] + "miss" + note.animSuffix, true);
}

void PlayState::popUpScore(Note& note, double songTime) {
    if (vocals)
        vocals->setVolume(1);
    const auto rating = Rating::judge(
        ratingsData,
        Rating::hitError(note.strumTime, songTime, ClientPrefs::ratingOffset, playbackRate_));
    if (!rating) {
        FlxG::log.warn("No rating to judge a hit with");
        return;
    }
    totalNotesHit += rating->ratingMod;
    note.ratingMod = rating->ratingMod;
    if (!note.ratingDisabled) {
        if (int* counter = counterNamed(rating->counter))
            *counter += 1;
        else
            TRACE("No play-state counter \"" + rating->counter + "\" to increase");
    }
    note.rating = rating->name;
    if (rating->noteSplash && !note.noteSplashDisabled)
        spawnNoteSplashOnNote(&note);
    if (!practiceMode && !cpuControlled) {
        songScore += rating->score;
        if (!note.ratingDisabled) {
            songHits += 1;
            totalPlayed += 1;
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
    style.showRating = showRating;
    style.makeCombo = true;
    style.showCombo = showCombo;
    style.showDigits = showComboNum;
    style.hideHud = ClientPrefs::hideHud;
    style.antialiasing = ClientPrefs::globalAntialiasing;
    style.camera = camHUD;
    const auto below = [this](const RatingPopUps::Sprite& sprite) { insertBelowStrums(sprite); };
    // Out of the scene as well, so a long song does not pile up spent pop-ups.
    const auto end = [this](const RatingPopUps::Sprite& sprite) {
        remove(sprite, true);
        sprite->destroy();
    };
    const RatingPopUps::Last last{&lastRating, &lastCombo, &lastScore};
    RatingPopUps(style, {below, end, below, end}, callbacks_)
        .show(rating.image, combo, Conductor::crochet,
              ClientPrefs::comboStacking ? nullptr : &last);
}

void PlayState::insertBelowStrums(const std::shared_ptr<flixel::FlxSprite>& sprite) {
    const int at = strumLineNotes ? indexOf(strumLineNotes) : -1;
    if (at >= 0)
        insert(at, sprite);
    else
        add(sprite);
}

void PlayState::recordJudgement(const std::string& rating) {
    recordJudgement(rating, Conductor::songPosition);
}

void PlayState::recordJudgement(const std::string& rating, double songTime) {
    judged.push_back({rating, songTime});
}

void PlayState::reportSongStart() const {
    if (reportJudgements)
        std::cout << "play: song started " << SONG.song() << std::endl;
}

void PlayState::reportPress(int lane, double songTime, double stamp) const {
    if (!reportJudgements)
        return;
    // When the press was judged (the key's own time) and handled, on the steady clock.
    const double handled =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const double steady = handled - std::max(0.0, HitRules::clockNow() - stamp);
    std::cout << "play: press " << lane << " song " << Dynamic::formatFloat(songTime) << " steady "
              << Dynamic::formatFloat(steady) << " handled " << Dynamic::formatFloat(handled)
              << std::endl;
}

void PlayState::reportJudged() const {
    if (!reportJudgements)
        return;
    std::cout << "play: judged";
    for (const Judged& judgement : judged)
        std::cout << ' ' << judgement.rating;
    std::cout << "\nplay: score " << songScore << " misses " << songMisses << std::endl;
}

void PlayState::RecalculateRating(bool badHit) {
    if (totalPlayed < 1) {
        ratingName = "?";
    } else {
        // The weights are tenths, and their binary sum drifts a hair below the true share
        // (twenty goods would read 0.6999...): the share is rounded before it is named.
        const double share = std::round(totalNotesHit / totalPlayed * 1e9) / 1e9;
        ratingPercent = std::clamp(share, 0.0, 1.0);
        if (ratingPercent >= 1) {
            ratingName = ratingStuff.back().name;
        } else {
            ratingName = ratingStuff.back().name;
            for (std::size_t i = 0; i + 1 < ratingStuff.size(); ++i) {
                if (ratingPercent < ratingStuff[i].upTo) {
                    ratingName = ratingStuff[i].name;
                    break;
                }
            }
        }
    }
    std::string fc;
    if (sicks > 0)
        fc = "SFC";
    if (goods > 0)
        fc = "GFC";
    if (bads > 0 || shits > 0)
        fc = "FC";
    if (songMisses > 0 && songMisses < 10)
        fc = "SDCB";
    else if (songMisses >= 10)
        fc = "Clear";
    ratingFC = fc;
    updateScore(badHit);
}

void PlayState::updateScore(bool miss) {
    if (!scoreTxt)
        return;
    scoreTxt->setText("Score: " + std::to_string(songScore));
    if (ClientPrefs::scoreZoom && !miss && !cpuControlled) {
        if (scoreTxtTween)
            scoreTxtTween->cancel();
        scoreTxt->scale.set(1.075, 1.075);
        scoreTxtTween = callbacks_.own(flixel::tweens::FlxTween::tween(
            scoreTxt, {{"scale.x", 1}, {"scale.y", 1}}, 0.2,
            {.onComplete = [this](flixel::tweens::FlxTween&) { scoreTxtTween.reset(); }}));
    }
}

double PlayState::set_health(double value) {
    if (healthSign)
        healthSign->signal(value);
    health = value;
    return value;
}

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
        const auto& hsv = ClientPrefs::arrowHSV[std::size_t(data)];
        hue = hsv[0] / 360.0;
        saturation = hsv[1] / 100.0;
        brightness = hsv[2] / 100.0;
        if (note) {
            skin = note->noteSplashTexture;
            hue = note->noteSplashHue;
            saturation = note->noteSplashSat;
            brightness = note->noteSplashBrt;
        }
    }
    if (!grpNoteSplashes)
        return;
    auto splash = grpNoteSplashes->recycle([] { return std::make_shared<NoteSplash>(); });
    splash->setupNoteSplash(x, y, data, skin, hue, saturation, brightness);
    grpNoteSplashes->add(splash);
}

void PlayState::setPlaybackRate(double value) {
    if (generatedMusic) {
        if (vocals)
            vocals->setPitch(value);
        if (flixel::FlxG::sound.music)
            flixel::FlxG::sound.music->setPitch(value);
    }
    playbackRate_ = value;
    flixel::FlxG::animationTimeScale = value;
    TRACE("Anim speed: " + Dynamic::formatFloat(flixel::FlxG::animationTimeScale));
    Conductor::safeZoneOffset = ClientPrefs::safeFrames / 60 * 1000 * value;
}

int* PlayState::counterNamed(const std::string& name) {
    const auto& fields = counterFields();
    auto it = fields.find(name);
    return it == fields.end() ? nullptr : &(this->*(it->second));
}
