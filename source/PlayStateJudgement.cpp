// Judgement bookkeeping: what a hit, an opponent's hit and a miss change (combo, score,
// ratings, health, receptors, singers, splashes), and the playback rate.

#include "PlayState.h"

#include "Character.h"
#include "ChartSection.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "HealthSign.h"
#include "Hero.h"
#include "Log.h"
#include "Note.h"
#include "NoteSplash.h"
#include "Paths.h"
#include "StrumNote.h"

#include <backend/Backend.h>
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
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

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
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
    const bool holdGoesOn = note.isSustainNote && !(anim && endsWith(anim->name, "end"));
    return holdGoesOn ? 0.3 : 0.15;
}

}  // namespace

void PlayState::goodNoteHit(Note& note) {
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
            popUpScore(note);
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

void PlayState::popUpScore(Note& note) {
    const double error =
        std::abs(note.strumTime - Conductor::songPosition + ClientPrefs::ratingOffset);
    if (vocals)
        vocals->setVolume(1);
    const auto rating = Conductor::judgeNote(&note, error / playbackRate_);
    if (!rating) {
        FlxG::log.warn("No rating to judge a hit with");
        return;
    }
    totalNotesHit += rating->ratingMod;
    note.ratingMod = rating->ratingMod;
    if (!note.ratingDisabled)
        rating->increase();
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
    recordJudgement(rating->name);
    showPopUps(*rating);
}

void PlayState::showPopUps(const Rating& rating) {
    const double rate = playbackRate_;
    const std::string prefix = isPixelStage ? "pixelUI/" : "";
    const std::string suffix = isPixelStage ? "-pixel" : "";
    const bool antialiasing = ClientPrefs::globalAntialiasing;
    const auto& offset = ClientPrefs::comboOffset;

    // The anchor the pop-ups are placed from; never shown.
    auto coolText = std::make_shared<flixel::text::FlxText>(0, 0, 0, std::to_string(combo), 32);
    coolText->screenCenter();
    coolText->x = FlxG::width * 0.35;

    auto ratingSprite = popUpSprite(prefix + rating.image + suffix);
    ratingSprite->x = coolText->x - 40;
    ratingSprite->y -= 60;
    ratingSprite->acceleration.y = 550 * rate * rate;
    ratingSprite->velocity.y -= FlxG::random.int_(140, 175) * rate;
    ratingSprite->velocity.x -= FlxG::random.int_(0, 10) * rate;
    ratingSprite->visible = !ClientPrefs::hideHud && showRating;
    ratingSprite->x += offset[0];
    ratingSprite->y -= offset[1];

    auto comboSprite = popUpSprite(prefix + "combo" + suffix);
    comboSprite->x = coolText->x;
    comboSprite->acceleration.y = FlxG::random.int_(200, 300) * rate * rate;
    comboSprite->velocity.y -= FlxG::random.int_(140, 160) * rate;
    comboSprite->visible = !ClientPrefs::hideHud && showCombo;
    comboSprite->x += offset[0];
    comboSprite->y -= offset[1];
    comboSprite->y += 60;
    comboSprite->velocity.x += FlxG::random.int_(1, 10) * rate;

    insertBelowStrums(ratingSprite);
    if (!ClientPrefs::comboStacking) {
        if (lastRating)
            lastRating->kill();
        lastRating = ratingSprite;
    }

    for (const auto& sprite : {ratingSprite, comboSprite}) {
        if (isPixelStage) {
            sprite->setGraphicSize(std::floor(sprite->width * daPixelZoom * 0.85));
        } else {
            sprite->setGraphicSize(std::floor(sprite->width * 0.7));
            sprite->antialiasing = antialiasing;
        }
        sprite->updateHitbox();
    }

    // At least three digits: a combo of 7 reads 007.
    std::vector<int> digits;
    if (combo >= 1000)
        digits.push_back(combo / 1000 % 10);
    digits.push_back(combo / 100 % 10);
    digits.push_back(combo / 10 % 10);
    digits.push_back(combo % 10);

    if (showCombo)
        insertBelowStrums(comboSprite);
    if (!ClientPrefs::comboStacking) {
        if (lastCombo)
            lastCombo->kill();
        lastCombo = comboSprite;
        for (const auto& digit : lastScore)
            if (digit)
                digit->kill();
        lastScore.clear();
    }

    double rightmost = 0;
    std::string digitText = "[";
    for (std::size_t k = 0; k < digits.size(); ++k) {
        auto digit = popUpSprite(prefix + "num" + std::to_string(digits[k]) + suffix);
        digit->x = coolText->x + 43 * double(k) - 90;
        digit->y += 80;
        digit->x += offset[2];
        digit->y -= offset[3];
        if (!ClientPrefs::comboStacking)
            lastScore.push_back(digit);
        if (isPixelStage) {
            digit->setGraphicSize(std::floor(digit->width * daPixelZoom));
        } else {
            digit->antialiasing = antialiasing;
            digit->setGraphicSize(std::floor(digit->width * 0.5));
        }
        digit->updateHitbox();
        digit->acceleration.y = FlxG::random.int_(200, 300) * rate * rate;
        digit->velocity.y -= FlxG::random.int_(140, 160) * rate;
        digit->velocity.x = FlxG::random.float_(-5, 5) * rate;
        digit->visible = !ClientPrefs::hideHud;
        if (showComboNum)
            insertBelowStrums(digit);
        callbacks_.own(flixel::tweens::FlxTween::tween(
            digit, {{"alpha", 0}}, 0.2 / rate,
            {.startDelay = Conductor::crochet * 0.002 / rate,
             .onComplete = [this, digit](flixel::tweens::FlxTween&) { endPopUp(digit); }}));
        rightmost = std::max(rightmost, digit->x);
        digitText += (k ? "," : "") + std::to_string(digits[k]);
    }
    comboSprite->x = rightmost + 50;
    coolText->setText(digitText + "]");

    callbacks_.own(
        flixel::tweens::FlxTween::tween(ratingSprite, {{"alpha", 0}}, 0.2 / rate,
                                        {.startDelay = Conductor::crochet * 0.001 / rate}));
    callbacks_.own(flixel::tweens::FlxTween::tween(
        comboSprite, {{"alpha", 0}}, 0.2 / rate,
        {.startDelay = Conductor::crochet * 0.002 / rate,
         .onComplete = [this, coolText, comboSprite, ratingSprite](flixel::tweens::FlxTween&) {
             coolText->destroy();
             endPopUp(comboSprite);
             endPopUp(ratingSprite);
         }}));
}

std::shared_ptr<flixel::FlxSprite> PlayState::popUpSprite(const std::string& image) const {
    auto sprite = std::make_shared<flixel::FlxSprite>();
    if (auto graphic = Paths::returnGraphic(image))
        sprite->loadGraphic(graphic);
    else
        FlxG::log.warn("Pop-up image missing: " + image);
    if (camHUD)
        sprite->cameras = {camHUD};
    sprite->screenCenter();
    return sprite;
}

void PlayState::insertBelowStrums(const std::shared_ptr<flixel::FlxSprite>& sprite) {
    const int at = strumLineNotes ? indexOf(strumLineNotes) : -1;
    if (at >= 0)
        insert(at, sprite);
    else
        add(sprite);
}

void PlayState::endPopUp(const std::shared_ptr<flixel::FlxSprite>& sprite) {
    // Out of the scene as well, so a long song does not pile up spent pop-ups.
    remove(sprite, true);
    sprite->destroy();
}

void PlayState::recordJudgement(const std::string& rating) {
    judged.push_back({rating, Conductor::songPosition});
}

void PlayState::reportSongStart() const {
    if (reportJudgements)
        std::cout << "play: song started " << SONG.song() << std::endl;
}

void PlayState::reportPress(int lane) const {
    if (!reportJudgements)
        return;
    // When the press was judged (the key's own time) and handled, on the steady clock.
    const double handled =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const double steady = handled - (backend::current().now() - FlxG::keys.eventTime());
    std::cout << "play: press " << lane << " song " << Dynamic::formatFloat(Conductor::songPosition)
              << " steady " << Dynamic::formatFloat(steady) << " handled "
              << Dynamic::formatFloat(handled) << std::endl;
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
