// Song events: how much earlier than its chart time an event fires, what it prepares when the
// chart is loaded, firing the pending events as the song plays, and what each event does.
//
// Values are texts from the chart and are never rejected: one that does not read as the
// number an event wants takes that event's default. Events that address a character or a
// stage piece the play does not have do nothing for it.

#include "PlayState.h"

#include "BGSprite.h"
#include "BackgroundGirls.h"
#include "Character.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "EventValues.h"
#include "HarborGlowGradient.h"
#include "HarborGlowParticle.h"
#include "HealthIcon.h"
#include "Hero.h"
#include "stages/Stage.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/util/FlxTimer.h>

#include <algorithm>
#include <cctype>
#include <cmath>

using flixel::FlxG;
using flixel::tweens::FlxTween;

namespace {

// A character swapped out stays in its group, updated but unseen.
constexpr double kUnseen = 0.00001;

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

double floatOr(const std::string& text, double fallback) {
    const double value = eventFloat(text);
    return std::isnan(value) ? fallback : value;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The character kinds of addCharacterToList and of the character maps.
enum CharacterType { kPlayer = 0, kOpponent = 1, kPartner = 2, kNobody = -1 };

// Who "Play Animation" and "Alt Idle Animation" address: a name, or 1 the player, 2 the
// partner, and any other text the opponent.
CharacterType animationTarget(const std::string& value) {
    const std::string key = eventKey(value);
    if (key == "hero")
        return kPlayer;
    if (key == "partner")
        return kPartner;
    const int number = eventInt(value).value_or(0);
    return number == 1 ? kPlayer : number == 2 ? kPartner : kOpponent;
}

// Who "Change Character" replaces when it fires: a name, or 0 the player, 1 the opponent,
// 2 the partner (no number counts as 0, other numbers address nobody).
CharacterType swapTarget(const std::string& value) {
    const std::string key = eventKey(value);
    if (key == "partner")
        return kPartner;
    if (key == "rival" || key == "opponent")
        return kOpponent;
    switch (eventInt(value).value_or(0)) {
        case 0:
            return kPlayer;
        case 1:
            return kOpponent;
        case 2:
            return kPartner;
        default:
            return kNobody;
    }
}

// Which list "Change Character" preloads into while the chart loads. It reads "1" as the
// partner and "0" as the opponent, unlike the firing side; the firing side loads whatever
// was not prepared, so both readings end in a working swap.
int preloadType(const std::string& value) {
    const std::string key = lowerCase(value);
    if (key == "1" || key == "partner")
        return kPartner;
    if (key == "0" || key == "rival" || key == "opponent")
        return kOpponent;
    return eventInt(value).value_or(0);
}

// Who poses on "Hey!": the partner, the player, or both.
enum class HeyTarget { Player, Partner, Both };

HeyTarget heyTarget(const std::string& value) {
    const std::string key = eventKey(value);
    if (key == "1" || key == "partner")
        return HeyTarget::Partner;
    if (key == "0" || key == "hero")
        return HeyTarget::Player;
    return HeyTarget::Both;
}

// "duration, intensity" of one camera's shake; a missing or unreadable piece is 0.
void shakeFrom(const std::string& value, flixel::FlxCamera* camera) {
    const std::size_t comma = value.find(',');
    const std::string first = value.substr(0, comma);
    std::string second;
    if (comma != std::string::npos)
        second = value.substr(comma + 1, value.find(',', comma + 1) - comma - 1);
    const double duration = floatOr(eventTrim(first), 0);
    const double intensity = floatOr(eventTrim(second), 0);
    if (camera && duration > 0 && intensity != 0)
        camera->shake(intensity, duration);
}

// Swaps the current character for the one preloaded under `name`, keeping how see-through
// the current one was.
template <class C>
bool swapIn(std::shared_ptr<C>& current, const std::map<std::string, std::shared_ptr<C>>& map,
            const std::string& name) {
    const auto next = map.find(name);
    if (next == map.end() || !next->second)
        return false;
    const double alpha = current->alpha;
    current->alpha = kUnseen;
    current = next->second;
    current->alpha = alpha;
    return true;
}

}  // namespace

double PlayState::eventNoteEarlyTrigger(const PlayEvent& event) const {
    // The minions are killed as the car reaches them, not when the beat lands.
    return event.event == "Kill Minions" ? 280 : 0;
}

void PlayState::eventPushed(const PlayEvent& event) {
    if (event.event == "Change Character")
        addCharacterToList(event.value2, preloadType(event.value1));
    else if (event.event == "Duelbeat Spotlight")
        stage->spotlight.prepare(*this);
    else if (event.event == "Harbor Glow")
        stage->harborGlowPrepare();
    eventPushedMap.try_emplace(event.event, true);
}

void PlayState::checkEventNote() {
    while (!eventNotes.empty()) {
        if (Conductor::songPosition < eventNotes.front().strumTime)
            break;
        // Taken off the queue before it runs, so an event fires once whatever it does.
        const PlayEvent event = eventNotes.front();
        eventNotes.erase(eventNotes.begin());
        triggerEventNote(event.event, event.value1, event.value2);
    }
}

Character* PlayState::eventCharacter(int type) const {
    switch (type) {
        case kPlayer:
            return hero.get();
        case kOpponent:
            return rival.get();
        case kPartner:
            return partner.get();
        default:
            return nullptr;
    }
}

void PlayState::triggerEventNote(const std::string& eventName, const std::string& value1,
                                 const std::string& value2) {
    if (eventName == "Hey!") {
        heyEvent(value1, value2);
    } else if (eventName == "Set Partner Speed") {
        const int beats = eventInt(value1).value_or(1);
        partnerSpeed = beats < 1 ? 1 : beats;
    } else if (eventName == "Duelbeat Spotlight") {
        stage->spotlight.fire(*this, value1);
    } else if (eventName == "Harbor Glow") {
        stage->harborGlow(eventInt(value1).value_or(0));
    } else if (eventName == "Kill Minions") {
        stage->killMinions();
    } else if (eventName == "Add Camera Zoom") {
        if (ClientPrefs::camZooms && camGame && camGame->zoom < 1.35) {
            camGame->zoom += floatOr(value1, 0.015);
            if (camHUD)
                camHUD->zoom += floatOr(value2, 0.03);
        }
    } else if (eventName == "Trigger BG Ghouls") {
        stage->triggerBgGhouls();
    } else if (eventName == "Play Animation") {
        if (Character* character = eventCharacter(animationTarget(value2))) {
            character->playAnim(value1, true);
            character->specialAnim = true;
        }
    } else if (eventName == "Camera Follow Pos") {
        if (camFollow) {
            const double x = eventFloat(value1);
            const double y = eventFloat(value2);
            isCameraOnForcedPos = false;
            // Two values without a number hand the camera back to the sections.
            if (!std::isnan(x) || !std::isnan(y)) {
                camFollow->x = std::isnan(x) ? 0 : x;
                camFollow->y = std::isnan(y) ? 0 : y;
                isCameraOnForcedPos = true;
            }
        }
    } else if (eventName == "Alt Idle Animation") {
        if (Character* character = eventCharacter(animationTarget(value1))) {
            character->idleSuffix = value2;
            character->recalculateDanceIdle();
        }
    } else if (eventName == "Screen Shake") {
        shakeFrom(value1, camGame.get());
        shakeFrom(value2, camHUD.get());
    } else if (eventName == "Change Character") {
        changeCharacterEvent(value1, value2);
    } else if (eventName == "BG Freaks Expression") {
        stage->bgFreaksExpression();
    } else if (eventName == "Change Scroll Speed") {
        scrollSpeedEvent(value1, value2);
    }
}

void PlayState::heyEvent(const std::string& who, const std::string& seconds) {
    const HeyTarget target = heyTarget(who);
    double time = eventFloat(seconds);
    if (std::isnan(time) || time <= 0)
        time = 0.6;
    auto pose = [time](Character& character, const std::string& anim) {
        character.playAnim(anim, true);
        character.specialAnim = true;
        character.heyTimer = time;
    };
    if (target != HeyTarget::Player) {
        // An opponent who is the partner cheers in her place.
        if (rival && startsWith(rival->curCharacter, "partner"))
            pose(*rival, "cheer");
        else if (partner)
            pose(*partner, "cheer");
        stage->hey(time);
    }
    if (target != HeyTarget::Partner && hero)
        pose(*hero, "hey");
}

void PlayState::changeCharacterEvent(const std::string& who, const std::string& name) {
    const CharacterType type = swapTarget(who);
    if (type == kPlayer && hero && hero->curCharacter != name) {
        if (!heroMap.count(name))
            addCharacterToList(name, kPlayer);
        if (swapIn(hero, heroMap, name) && iconP1)
            iconP1->changeIcon(hero->healthIcon.value_or("face"));
    } else if (type == kOpponent && rival && rival->curCharacter != name) {
        if (!rivalMap.count(name))
            addCharacterToList(name, kOpponent);
        const bool wasPartner = startsWith(rival->curCharacter, "partner");
        if (swapIn(rival, rivalMap, name)) {
            // An opponent who is the partner takes her place; she comes back when he leaves.
            if (partner) {
                if (startsWith(rival->curCharacter, "partner"))
                    partner->visible = false;
                else if (wasPartner)
                    partner->visible = true;
            }
            if (iconP2)
                iconP2->changeIcon(rival->healthIcon.value_or("face"));
        }
    } else if (type == kPartner && partner && partner->curCharacter != name) {
        if (!partnerMap.count(name))
            addCharacterToList(name, kPartner);
        swapIn(partner, partnerMap, name);
    }
    reloadHealthBarColors();
}

void PlayState::scrollSpeedEvent(const std::string& multiplier, const std::string& seconds) {
    if (songSpeedType == "constant")
        return;
    const double target = SONG.speed() *
                          ClientPrefs::gameplaySettingOr("scrollspeed", 1.0).asFloat(1.0) *
                          floatOr(multiplier, 1);
    const double duration = floatOr(seconds, 0);
    if (duration <= 0) {
        set_songSpeed(target);
        return;
    }
    // A running speed tween goes on beside the new one.
    songSpeedTween = callbacks_.own(
        FlxTween::num(songSpeed_, target, duration / playbackRate_,
                      {.onComplete = [this](FlxTween&) { songSpeedTween = nullptr; }},
                      [this](double value) { set_songSpeed(value); }));
}
