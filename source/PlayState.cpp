// The play state's life cycle (made, destroyed) and the small members every area may call:
// the health setter, the presence text, the caches, the music's fade.

#include "PlayState.h"

#include "Character.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "Controls.h"
#include "DiscordClient.h"
#include "HealthIcon.h"
#include "HealthSign.h"
#include "Hero.h"
#include "Note.h"
#include "NoteSplash.h"
#include "Paths.h"
#include "PlayReport.h"
#include "StrumNote.h"
#include "flixel/addons/display/FlxRuntimeShader.h"
#include "stages/Stage.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSubState.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/util/FlxTimer.h>
#include <process/ProcessReset.h>

using flixel::FlxG;

// Statics, so they outlive a single play state. destroy drops the pop-ups but leaves the two
// camera values in place for a following play.
std::optional<flixel::math::FlxPoint> PlayState::prevCamFollow;
std::shared_ptr<flixel::FlxObject> PlayState::prevCamFollowPos;
std::shared_ptr<flixel::FlxSprite> PlayState::lastRating;
std::shared_ptr<flixel::FlxSprite> PlayState::lastCombo;
std::vector<std::shared_ptr<flixel::FlxSprite>> PlayState::lastScore;

BVP_PROCESS_RESET(PlayState, [] {
    PlayState::prevCamFollow.reset();
    PlayState::prevCamFollowPos.reset();
    PlayState::lastRating.reset();
    PlayState::lastCombo.reset();
    PlayState::lastScore.clear();
})

namespace {

// The pop-ups of a play state belong to it; a new play state never touches a gone one's.
void forgetPopUps() {
    PlayState::lastRating.reset();
    PlayState::lastCombo.reset();
    PlayState::lastScore.clear();
}

}  // namespace

StageHost::StageHost(PlayState& play) : scene(play), cast(play), flow(play) {}

// The stage receives the play while it is still being constructed, so its constructor must not
// rely on members declared after `stage`.
PlayState::PlayState() : RunningPlay(this), stage(std::make_unique<Stage>(*this)) {}

PlayState::~PlayState() {
    // Cleared only if it still points here: a newer play may already have registered itself, and
    // wiping that would leave it unreachable.
    if (instance == this)
        instance = nullptr;
}

PlayState* PlayState::current() {
    // Gives null both when no play is live and when the live one is a RunningPlay of another type,
    // so callers must test the result.
    return dynamic_cast<PlayState*>(instance);
}

void PlayState::destroy() {
    // Reported first, while the score is still whole.
    PlayReport::judged(score);
    keyDownListener_.cancel();
    keyUpListener_.cancel();
    // The animation time scale and the music's pitch belong to the whole game, so a play that
    // changed its speed would otherwise pass it on to the next state.
    FlxG::animationTimeScale = 1;
    if (FlxG::sound.music)
        FlxG::sound.music->setPitch(1);
    MusicBeatState::destroy();
    // A note made after this play state is gone must not reach it.
    if (instance == this)
        instance = nullptr;
    forgetPopUps();
}

void PlayState::updatePresence(const std::string& details, bool withTimeLeft) {
    const std::string stateText = SONG.song() + " (" + storyDifficultyText + ")";
    // Before the icons exist the presence is sent without one.
    const auto icon = iconP2 ? std::optional(iconP2->getCharacter()) : std::nullopt;
    if (withTimeLeft) {
        DiscordClient::changePresence(
            details, stateText, icon, true,
            songLength - Conductor::songPosition - ClientPrefs::noteOffset);
    } else {
        DiscordClient::changePresence(details, stateText, icon);
    }
}

// Callers must be ready for null, which is what they get when shaders are enabled. With shaders
// turned off they get a default-made shader, so code that sets values on it still has an object to
// work with.
std::shared_ptr<flixel::addons::display::FlxRuntimeShader> PlayState::createRuntimeShader(
    const std::string& /*name*/) {
    if (ClientPrefs::shaders) {
        FlxG::log.warn("Platform unsupported for Runtime Shaders!");
        return nullptr;
    }
    return std::make_shared<flixel::addons::display::FlxRuntimeShader>();
}

bool PlayState::getControl(const std::string& key) {
    return controls().checkField(key);
}

void PlayState::addTextToDebug(const std::string& /*text*/, uint32_t /*colour*/) {}

void PlayState::cancelMusicFadeTween() {
    if (FlxG::sound.music && FlxG::sound.music->fading())
        FlxG::sound.music->cancelFade();
}

// The loaded assets are not kept here; the calls only get them into the cache before the countdown
// needs them. isPixelStage and introSoundsSuffix must be set beforehand, or the wrong set is
// loaded.
void PlayState::cacheCountdown() {
    static const std::vector<std::string> normal = {"3", "2", "1", "start"};
    static const std::vector<std::string> pixel = {"pixelUI/ready-pixel", "pixelUI/set-pixel",
                                                   "pixelUI/date-pixel"};
    for (const std::string& image : isPixelStage ? pixel : normal)
        Paths::returnGraphic(image);
    for (const char* sound : {"intro3", "intro2", "intro1", "introGo"})
        Paths::sound(sound + introSoundsSuffix);
}

void PlayState::cachePopUpScore() {
    // Prefix and suffix wrap each name, so the digit 7 is "num7" normally and "pixelUI/num7-pixel"
    // on a pixel stage.
    const std::string prefix = isPixelStage ? "pixelUI/" : "";
    const std::string suffix = isPixelStage ? "-pixel" : "";
    for (const char* image : {"sick", "good", "bad", "shit", "combo"})
        Paths::returnGraphic(prefix + image + suffix);
    for (int digit = 0; digit < 10; ++digit)
        Paths::returnGraphic(prefix + "num" + std::to_string(digit) + suffix);
}

double PlayState::set_health(double value) {
    if (healthSign)
        healthSign->signal(value);
    score.health = value;
    return value;
}
