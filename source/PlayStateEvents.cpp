// Song events on the play's side: how much earlier than its chart time an event fires, what it
// prepares when the chart is loaded and what it does, each read from the event's row
// (SongEventTable.h); firing the pending events as the song plays; and the events that need
// the play's own workings: the "Hey!" cheer, the scroll speed and the spotlight.

#include "PlayState.h"

#include "BGSprite.h"
#include "Character.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "EventValues.h"
#include "Hero.h"
#include "SongEventTable.h"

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

void PlayState::prepareSpotlight() {
    duelbeatBlack = std::make_shared<BGSprite>(std::nullopt, -800, -400, 0, 0);
    duelbeatBlack->makeGraphic(FlxG::width * 2, FlxG::height * 2, 0xFF000000);
    duelbeatBlack->alpha = 0.25;
    duelbeatBlack->visible = false;
    add(duelbeatBlack);

    duelbeatLight = std::make_shared<BGSprite>("spotlight", 400, -400);
    duelbeatLight->alpha = 0.375;
    duelbeatLight->blend = render::BlendMode::Add;
    duelbeatLight->visible = false;

    // Only the default stage builds the smoke group; the spotlight brings its own elsewhere.
    if (!duelbeatSmokes)
        duelbeatSmokes = std::make_shared<flixel::group::FlxSpriteGroup>();
    duelbeatSmokes->setAlpha(0.7);
    duelbeatSmokes->setBlend(render::BlendMode::Add);
    duelbeatSmokes->setVisible(false);
    add(duelbeatLight);
    add(duelbeatSmokes);

    for (const bool right : {false, true}) {
        auto smoke = std::make_shared<BGSprite>("smoke", right ? 1750 : -1350,
                                                660 + FlxG::random.float_(-20, 20), 1.2, 1.05);
        smoke->setGraphicSize(std::floor(smoke->width * FlxG::random.float_(1.1, 1.22)));
        smoke->updateHitbox();
        smoke->active = true;
        smoke->velocity.x = right ? FlxG::random.float_(-22, -15) : FlxG::random.float_(15, 22);
        smoke->flipX = right;
        duelbeatSmokes->add(smoke);
    }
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
        if (curStage == "plaza")
            bottomBoppersHey(time);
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

void PlayState::spotlightEvent(const std::string& value) {
    const int mode = eventInt(value).value_or(0);
    if (mode >= 1 && mode <= 3) {
        if (mode == 1) {
            if (duelbeatBlack)
                duelbeatBlack->visible = true;
            if (duelbeatLight)
                duelbeatLight->visible = true;
            if (duelbeatSmokes)
                duelbeatSmokes->setVisible(true);
            defaultCamZoom += 0.12;
        }
        const Character* who = mode == 3 ? static_cast<Character*>(hero.get()) : rival.get();
        if (duelbeatLight && who) {
            duelbeatLight->alpha = 0;
            std::weak_ptr<BGSprite> light = duelbeatLight;
            callbacks_.start(0.12, [light](flixel::util::FlxTimer&) {
                if (auto shown = light.lock())
                    shown->alpha = 0.375;
            });
            duelbeatLight->x = who->getGraphicMidpoint().x - duelbeatLight->width / 2;
            duelbeatLight->y = who->y + who->height - duelbeatLight->height + 50;
        }
        return;
    }
    if (duelbeatBlack)
        duelbeatBlack->visible = false;
    if (duelbeatLight)
        duelbeatLight->visible = false;
    defaultCamZoom -= 0.12;
    if (duelbeatSmokes) {
        std::weak_ptr<flixel::group::FlxSpriteGroup> smokes = duelbeatSmokes;
        callbacks_.own(
            FlxTween::tween(duelbeatSmokes, {{"alpha", 0}}, 1, {.onComplete = [smokes](FlxTween&) {
                                if (auto gone = smokes.lock())
                                    gone->setVisible(false);
                            }}));
    }
}
