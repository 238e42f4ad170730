// The rows of the song events. Values are texts from the chart and are never rejected: one that
// does not read as the number an event wants takes that event's default (EventValues.h).
// Events that address a character or a stage piece the play does not have do nothing for it.
// An action of more than a few lines sits above the rows; the actions that need the play's
// own workings (the cheer, the scroll speed, the spotlight) and the stage pieces' are play
// state members, each reached through one call.

#include "SongEventTable.h"

#include "Character.h"
#include "ClientPrefs.h"
#include "EventValues.h"
#include "HealthIcon.h"
#include "Hero.h"
#include "PlayState.h"
#include "stages/Stage.h"

#include <flixel/FlxCamera.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

using Value = const std::string&;

// A character swapped out stays in its group, updated but unseen.
constexpr double kUnseen = 0.00001;

// The character kinds of addCharacterToList and of the character maps.
enum CharacterType { kPlayer = 0, kOpponent = 1, kPartner = 2, kNobody = -1 };

// Who "Play Animation" and "Alt Idle Animation" address: a name, or 1 the player, 2 the
// partner, and any other text the opponent; null when that one is missing.
Character* animationTarget(PlayState& play, const std::string& value) {
    const std::string key = eventKey(value);
    const int number = eventInt(value).value_or(0);
    if (key == "hero" || number == 1)
        return play.hero.get();
    if (key == "partner" || number == 2)
        return play.partner.get();
    return play.rival.get();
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
// partner and "0" as the opponent, unlike the firing side, and does not trim; the firing
// side loads whatever was not prepared, so both readings end in a working swap.
int preloadType(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (value == "1" || value == "partner")
        return kPartner;
    if (value == "0" || value == "rival" || value == "opponent")
        return kOpponent;
    return eventInt(value).value_or(0);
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

void changeCharacter(PlayState& play, Value who, Value name) {
    const CharacterType type = swapTarget(who);
    if (type == kPlayer && play.hero && play.hero->curCharacter != name) {
        if (!play.heroMap.count(name))
            play.addCharacterToList(name, kPlayer);
        if (swapIn(play.hero, play.heroMap, name) && play.iconP1)
            play.iconP1->changeIcon(play.hero->healthIcon.value_or("face"));
    } else if (type == kOpponent && play.rival && play.rival->curCharacter != name) {
        if (!play.rivalMap.count(name))
            play.addCharacterToList(name, kOpponent);
        const bool wasPartner = play.rival->curCharacter.starts_with("partner");
        if (swapIn(play.rival, play.rivalMap, name)) {
            // An opponent who is the partner takes her place; she comes back when he leaves.
            if (play.partner) {
                if (play.rival->curCharacter.starts_with("partner"))
                    play.partner->visible = false;
                else if (wasPartner)
                    play.partner->visible = true;
            }
            if (play.iconP2)
                play.iconP2->changeIcon(play.rival->healthIcon.value_or("face"));
        }
    } else if (type == kPartner && play.partner && play.partner->curCharacter != name) {
        if (!play.partnerMap.count(name))
            play.addCharacterToList(name, kPartner);
        swapIn(play.partner, play.partnerMap, name);
    }
    play.reloadHealthBarColors();
}

void addCameraZoom(PlayState& play, Value gameStep, Value hudStep) {
    if (ClientPrefs::camZooms && play.camGame && play.camGame->zoom < 1.35) {
        play.camGame->zoom += eventFloatOr(gameStep, 0.015);
        if (play.camHUD)
            play.camHUD->zoom += eventFloatOr(hudStep, 0.03);
    }
}

void cameraFollowPos(PlayState& play, Value xText, Value yText) {
    if (!play.camFollow)
        return;
    const double x = eventFloat(xText);
    const double y = eventFloat(yText);
    play.isCameraOnForcedPos = false;
    // Two values without a number hand the camera back to the sections.
    if (!std::isnan(x) || !std::isnan(y)) {
        play.camFollow->x = std::isnan(x) ? 0 : x;
        play.camFollow->y = std::isnan(y) ? 0 : y;
        play.isCameraOnForcedPos = true;
    }
}

// "duration, intensity" of one camera's shake; a missing or unreadable piece is 0.
void shakeFrom(const std::string& value, flixel::FlxCamera* camera) {
    const std::size_t comma = value.find(',');
    const std::string first = value.substr(0, comma);
    std::string second;
    if (comma != std::string::npos)
        second = value.substr(comma + 1, value.find(',', comma + 1) - comma - 1);
    const double duration = eventFloatOr(eventTrim(first), 0);
    const double intensity = eventFloatOr(eventTrim(second), 0);
    if (camera && duration > 0 && intensity != 0)
        camera->shake(intensity, duration);
}

}  // namespace

const std::vector<SongEvent>& songEventTable() {
    static const std::vector<SongEvent> rows{
        {.name = "", .description = "Nothing. Yep, that's right.", .editorOnly = true},
        {.name = "Duelbeat Spotlight",
         .description =
             "Used in Duel Beat,\nValue 1: 0/1 = ON/OFF,\n2 = Target Rival\n3 = Target Hero",
         .prepare = [](PlayState& play, Value, Value) { play.stage->spotlight.prepare(play); },
         .act = [](PlayState& play, Value mode, Value) { play.stage->spotlight.fire(play, mode); }},
        {.name = "Hey!",
         .description =
             "Plays the \"Hey!\" animation from Hopscotch,\nValue 1: Hero = Only Hero, Partner = "
             "Only Partner,\nSomething else = Both.\nValue 2: Custom animation duration,\nleave "
             "it blank for 0.6s",
         .act = [](PlayState& play, Value who, Value seconds) { play.heyEvent(who, seconds); }},
        {.name = "Set Partner Speed",
         .description = "Sets Partner head bopping speed,\nValue 1: 1 = Normal speed,\n2 = 1/2 "
                        "speed, 4 = 1/4 speed etc.\nUsed on Crisp during the beatbox "
                        "parts.\n\nWarning: Value must be integer!",
         .act = [](PlayState& play, Value beats,
                   Value) { play.partnerSpeed = std::max(1, eventInt(beats).value_or(1)); }},
        {.name = "Harbor Glow",
         .description = "Exclusive to Week 3\nValue 1: 0/1/2 = OFF/ON/Reset Gradient\n \nNo, i "
                        "won't add it to other weeks.",
         .prepare = [](PlayState& play, Value, Value) { play.stage->harborGlowPrepare(); },
         .act = [](PlayState& play, Value mode,
                   Value) { play.stage->harborGlow(eventInt(mode).value_or(0)); }},
        {.name = "Kill Minions",
         .description = "For Diva's songs, don't use this please, i love them :(",
         // The minions are killed as the car reaches them, not when the beat lands.
         .earlyTriggerMs = 280,
         .act = [](PlayState& play, Value, Value) { play.stage->killMinions(); }},
        {.name = "Add Camera Zoom",
         .description = "Used on MADAM on that one \"hard\" part\nValue 1: Camera zoom add "
                        "(Default: 0.015)\nValue 2: UI zoom add (Default: 0.03)\nLeave the "
                        "values blank if you want to use Default.",
         .act = addCameraZoom},
        {.name = "BG Freaks Expression",
         .description = "Should be used only in \"academy\" Stage!",
         .act = [](PlayState& play, Value, Value) { play.stage->bgFreaksExpression(); }},
        {.name = "Trigger BG Ghouls",
         .description = "Should be used only in \"academyEvil\" Stage!",
         .act = [](PlayState& play, Value, Value) { play.stage->triggerBgGhouls(); }},
        {.name = "Play Animation",
         .description = "Plays an animation on a Character,\nonce the animation is "
                        "completed,\nthe animation changes to Idle\n\nValue 1: Animation to "
                        "play.\nValue 2: Character (Rival, Hero, Partner)",
         .act =
             [](PlayState& play, Value anim, Value who) {
                 if (Character* character = animationTarget(play, who)) {
                     character->playAnim(anim, true);
                     character->specialAnim = true;
                 }
             }},
        {.name = "Camera Follow Pos",
         .description = "Value 1: X\nValue 2: Y\n\nThe camera won't change the follow "
                        "point\nafter using this, for getting it back\nto normal, leave both "
                        "values blank.",
         .act = cameraFollowPos},
        {.name = "Alt Idle Animation",
         .description = "Sets a specified suffix after the idle animation name.\nYou can use "
                        "this to trigger 'idle-alt' if you set\nValue 2 to -alt\n\nValue 1: "
                        "Character to set (Rival, Hero or Partner)\nValue 2: New suffix (Leave "
                        "it blank to disable)",
         .act =
             [](PlayState& play, Value who, Value suffix) {
                 if (Character* character = animationTarget(play, who)) {
                     character->idleSuffix = suffix;
                     character->recalculateDanceIdle();
                 }
             }},
        {.name = "Screen Shake",
         .description = "Value 1: Camera shake\nValue 2: HUD shake\n\nEvery value works as the "
                        "following example: \"1, 0.05\".\nThe first number (1) is the "
                        "duration.\nThe second number (0.05) is the intensity.",
         .act =
             [](PlayState& play, Value game, Value hud) {
                 shakeFrom(game, play.camGame.get());
                 shakeFrom(hud, play.camHUD.get());
             }},
        {.name = "Change Character",
         .description =
             "Value 1: Character to change (Rival, Hero, Partner)\nValue 2: New character's name",
         .prepare = [](PlayState& play, Value who,
                       Value name) { play.addCharacterToList(name, preloadType(who)); },
         .act = changeCharacter},
        {.name = "Change Scroll Speed",
         .description = "Value 1: Scroll Speed Multiplier (1 is default)\nValue 2: Time it takes "
                        "to change fully in seconds.",
         .act = [](PlayState& play, Value multiplier,
                   Value seconds) { play.scrollSpeedEvent(multiplier, seconds); }},
        {.name = "Set Property",
         .description = "Value 1: Variable name\nValue 2: New value",
         .editorOnly = true},
    };
    return rows;
}

const SongEvent* findSongEvent(const std::string& name) {
    const std::vector<SongEvent>& rows = songEventTable();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const SongEvent& e) { return e.name == name; });
    return row == rows.end() ? nullptr : &*row;
}
