// The cast on the stage: a character placed by its file's offset, the characters preloaded for
// a later swap, what is drawn just behind each group, the health bar in the singers' colours,
// and the "Hey!" cheer. Song events and the set-up both call these; they call no other area.

#include "PlayState.h"

#include "Character.h"
#include "EventValues.h"
#include "Hero.h"
#include "stages/Stage.h"

#include <flixel/ui/FlxBar.h>

#include <algorithm>
#include <cmath>

namespace {

uint32_t opaque(const std::array<int, 3>& rgb) {
    auto channel = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
    return 0xFF000000 | channel(rgb[0]) << 16 | channel(rgb[1]) << 8 | channel(rgb[2]);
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

}  // namespace

void PlayState::startCharacterPos(Character& character, bool partnerCheck) {
    if (partnerCheck && character.curCharacter.starts_with("partner")) {
        character.setPosition(PARTNER_X, PARTNER_Y);
        character.scrollFactor.set(0.95, 0.95);
        character.danceEveryNumBeats = 2;
    }
    const auto offset = character.positionArray.value_or(std::array<double, 2>{0, 0});
    character.x += offset[0];
    character.y += offset[1];
}

void PlayState::addCharacterToList(const std::string& name, int type) {
    // A preloaded character is present and updated but unseen until an event swaps it in.
    constexpr double kUnseen = 0.00001;
    switch (type) {
        case 0:
            if (!heroMap.count(name)) {
                auto newHero = std::make_shared<Hero>(0, 0, name);
                heroMap[name] = newHero;
                heroGroup->add(newHero);
                startCharacterPos(*newHero);
                newHero->alpha = kUnseen;
            }
            break;
        case 1:
            if (!rivalMap.count(name)) {
                auto newRival = std::make_shared<Character>(0, 0, name);
                rivalMap[name] = newRival;
                rivalGroup->add(newRival);
                startCharacterPos(*newRival, true);
                newRival->alpha = kUnseen;
            }
            break;
        case 2:
            if (partner && !partnerMap.count(name)) {
                auto newPartner = std::make_shared<Character>(0, 0, name);
                newPartner->scrollFactor.set(0.95, 0.95);
                partnerMap[name] = newPartner;
                partnerGroup->add(newPartner);
                startCharacterPos(*newPartner);
                newPartner->alpha = kUnseen;
            }
            break;
        default:
            break;
    }
}

void PlayState::addBehindHero(std::shared_ptr<flixel::FlxBasic> object) {
    insert(indexOf(heroGroup), std::move(object));
}

void PlayState::addBehindRival(std::shared_ptr<flixel::FlxBasic> object) {
    insert(indexOf(rivalGroup), std::move(object));
}

void PlayState::addBehindPartner(std::shared_ptr<flixel::FlxBasic> object) {
    insert(indexOf(partnerGroup), std::move(object));
}

void PlayState::reloadHealthBarColors() {
    if (!healthBar || !hero || !rival)
        return;
    healthBar->createFilledBar(opaque(rival->healthColorArray), opaque(hero->healthColorArray));
    healthBar->updateBar();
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
