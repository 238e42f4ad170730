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

// ---------------------------------------------------------------- colours of the glow event

uint8_t channel(uint32_t colour, int shift) {
    return uint8_t(colour >> shift & 0xFF);
}

uint32_t withChannels(uint32_t colour, double r, double g, double b) {
    auto byte = [](double v) { return uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
    return (colour & 0xFF000000) | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// The colour with its saturation (HSB) scaled: every channel's distance below the brightest
// one scales with it, so hue and brightness stay.
uint32_t scaleSaturation(uint32_t colour, double factor) {
    const double r = channel(colour, 16), g = channel(colour, 8), b = channel(colour, 0);
    const double top = std::max({r, g, b});
    return withChannels(colour, top - (top - r) * factor, top - (top - g) * factor,
                        top - (top - b) * factor);
}

// The colour with its brightness (HSB) scaled: every channel scales with it.
uint32_t scaleBrightness(uint32_t colour, double factor) {
    return withChannels(colour, channel(colour, 16) * factor, channel(colour, 8) * factor,
                        channel(colour, 0) * factor);
}

uint32_t rgb(uint32_t colour) {
    return colour & 0xFFFFFF;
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
        prepareSpotlight();
    else if (event.event == "Harbor Glow")
        prepareHarborGlow();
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

void PlayState::prepareHarborGlow() {
    // The glow dresses the harbor's street and window; without them there is nothing to light.
    if (!harborStreet || !harborWindow || indexOf(harborStreet) < 0)
        return;
    blastedLightsBlack =
        std::make_shared<flixel::FlxSprite>(-0.5 * FlxG::width, -0.5 * FlxG::height);
    blastedLightsBlack->makeGraphic(FlxG::width * 2, FlxG::height * 2, 0xFF000000);
    blastedLightsBlack->visible = false;
    insert(indexOf(harborStreet), blastedLightsBlack);

    harborWindowEvent =
        std::make_shared<BGSprite>("harbor/window", harborWindow->x, harborWindow->y, 0.3, 0.3);
    harborWindowEvent->setGraphicSize(std::floor(harborWindowEvent->width * 0.85));
    harborWindowEvent->updateHitbox();
    harborWindowEvent->visible = false;
    insert(indexOf(blastedLightsBlack) + 1, harborWindowEvent);

    harborGlowGradient = std::make_shared<HarborGlowGradient>(-400, 225);
    harborGlowGradient->visible = false;
    insert(indexOf(blastedLightsBlack) + 1, harborGlowGradient);
    if (!ClientPrefs::flashing)
        harborGlowGradient->intendedAlpha = 0.7;

    precacheList["harbor/particle"] = "image";
    harborGlowParticles =
        std::make_shared<flixel::group::FlxTypedSpriteGroup<HarborGlowParticle>>();
    harborGlowParticles->setVisible(false);
    insert(indexOf(harborGlowGradient) + 1, harborGlowParticles);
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
        spotlightEvent(value1);
    } else if (eventName == "Harbor Glow") {
        harborGlowEvent(value1);
    } else if (eventName == "Kill Minions") {
        // The minions and their car belong to the coach stage, which this game does not build.
    } else if (eventName == "Add Camera Zoom") {
        if (ClientPrefs::camZooms && camGame && camGame->zoom < 1.35) {
            camGame->zoom += floatOr(value1, 0.015);
            if (camHUD)
                camHUD->zoom += floatOr(value2, 0.03);
        }
    } else if (eventName == "Trigger BG Ghouls") {
        if (curStage == "academyEvil" && !ClientPrefs::lowQuality && bgGhouls) {
            bgGhouls->dance(true);
            bgGhouls->visible = true;
        }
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
        if (bgGirls)
            bgGirls->swapDanceType();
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
        if (curStage == "plaza" && bottomBoppers) {
            bottomBoppers->animation.play("hey", true);
            heyTimer = time;
        }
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

void PlayState::harborGlowEvent(const std::string& value) {
    // Prepared only on a stage with the harbor's pieces; anywhere else the event is skipped.
    if (!harborGlowGradient || !blastedLightsBlack || !harborWindowEvent || !harborGlowParticles ||
        !harborStreet || harborLightsColors.empty())
        return;
    const int mode = eventInt(value).value_or(0);
    std::vector<Character*> lit;
    for (Character* character : {static_cast<Character*>(hero.get()), partner.get(), rival.get()})
        if (character)
            lit.push_back(character);
    auto flashOn = [this] {
        if (camGame)
            camGame->flash(ClientPrefs::flashing ? 0xFFFFFFFF : 0x80FFFFFF, 0.15, {}, true);
        if (ClientPrefs::camZooms) {
            if (camGame)
                camGame->zoom += 0.5;
            if (camHUD)
                camHUD->zoom += 0.1;
        }
    };

    if (mode == 0) {
        if (!harborGlowGradient->visible)
            return;
        flashOn();
        blastedLightsBlack->visible = false;
        harborWindowEvent->visible = false;
        harborGlowGradient->visible = false;
        harborGlowParticles->setVisible(false);
        curLightEvent = -1;
        for (Character* character : lit)
            character->color = 0xFFFFFF;
        harborStreet->color = 0xFFFFFF;
    } else if (mode == 1) {
        curLightEvent = FlxG::random.int_(0, int(harborLightsColors.size()) - 1, {curLightEvent});
        const uint32_t colour = harborLightsColors[std::size_t(curLightEvent)];
        if (!harborGlowGradient->visible) {
            flashOn();
            blastedLightsBlack->visible = true;
            blastedLightsBlack->alpha = 1;
            harborWindowEvent->visible = true;
            harborGlowGradient->visible = true;
            harborGlowParticles->setVisible(true);
        } else if (ClientPrefs::flashing && camGame) {
            camGame->flash(0x40000000 | rgb(colour), 0.5, {}, true);
        }
        const uint32_t characterColour =
            rgb(scaleSaturation(colour, ClientPrefs::flashing ? 0.75 : 0.5));
        for (Character* character : lit)
            character->color = characterColour;
        for (const auto& particle : harborGlowParticles->members())
            if (particle && particle->alive)
                particle->color = rgb(colour);
        harborGlowGradient->color = rgb(colour);
        harborWindowEvent->color = rgb(colour);
        harborStreet->color = rgb(scaleBrightness(colour, 0.5));
    } else if (mode == 2) {
        if (!ClientPrefs::lowQuality) {
            const int count = FlxG::random.int_(8, 12);
            const double spacing = 2000.0 / count;
            const bool lightOn =
                curLightEvent >= 0 && std::size_t(curLightEvent) < harborLightsColors.size();
            const uint32_t colour = rgb(harborLightsColors[lightOn ? curLightEvent : 0]);
            for (int row = 0; row < 3; ++row) {
                for (int i = 0; i < count; ++i) {
                    const double x =
                        -400 + spacing * i + FlxG::random.float_(-spacing / 5, spacing / 5);
                    const double y = harborGlowGradient->originalY + 200 +
                                     FlxG::random.float_(0, 125) + row * 40;
                    harborGlowParticles->add(std::make_shared<HarborGlowParticle>(x, y, colour));
                }
            }
        }
        harborGlowGradient->bop();
    }
}
