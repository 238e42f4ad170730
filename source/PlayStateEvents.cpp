// Song events on the play's side: how much earlier than its chart time an event fires, what it
// prepares when the chart is loaded and what it does, each read from the event's row
// (SongEventTable.h); firing the pending events as the song plays; and the events that need
// the play's own workings: the "Hey!" cheer and the scroll speed.

#include "PlayState.h"

#include "BGSprite.h"
#include "Character.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "EventValues.h"
#include "Hero.h"
#include "SongEventTable.h"
#include "stages/Stage.h"

#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/util/FlxTimer.h>

#include <cmath>

using flixel::FlxG;
using flixel::tweens::FlxTween;

namespace {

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

}  // namespace

double PlayState::eventNoteEarlyTrigger(const PlayEvent& event) const {
    const SongEvent* row = findSongEvent(event.event);
    return row ? row->earlyTriggerMs : 0;
}

void PlayState::eventPushed(const PlayEvent& event) {
    if (const SongEvent* row = findSongEvent(event.event); row && row->prepare)
        row->prepare(*this, event.value1, event.value2);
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

void PlayState::triggerEventNote(const std::string& eventName, const std::string& value1,
                                 const std::string& value2) {
    if (const SongEvent* row = findSongEvent(eventName); row && row->act)
        row->act(*this, value1, value2);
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
        if (rival && rival->curCharacter.starts_with("partner"))
            pose(*rival, "cheer");
        else if (partner)
            pose(*partner, "cheer");
        stage->hey(time);
    }
    if (target != HeyTarget::Partner && hero)
        pose(*hero, "hey");
}

void PlayState::scrollSpeedEvent(const std::string& multiplier, const std::string& seconds) {
    if (songSpeedType == "constant")
        return;
    const double target = SONG.speed() *
                          ClientPrefs::gameplaySettingOr("scrollspeed", 1.0).asFloat(1.0) *
                          eventFloatOr(multiplier, 1);
    const double duration = eventFloatOr(seconds, 0);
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
