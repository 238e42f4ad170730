#pragma once
// A play state set up over the generated assets on one of the plaza, academy or fort stages,
// from a small chart (both sides sing a note) naming that stage, with the global generator
// seeded so the fort's draws repeat.

#include "ClientPrefs.h"
#include "Paths.h"
#include "PlayState.h"
#include "support/PlaySetUpFixture.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/math/FlxRandom.h>

#include <memory>
#include <string>
#include <vector>

namespace stagesets_test {

constexpr int kSeed = 20261231;

class StageSetsTest : public PlaySetUpTest {
protected:
    // A set-up play on `stage` (a new one each call; the last stays the running play).
    PlayState& playOn(const std::string& stage, bool lowQuality = false) {
        ClientPrefs::lowQuality = lowQuality;
        flixel::FlxG::random.setInitialSeed(kSeed);
        PlayState::SONG = chart("Fixture Song", stage);
        play_ = std::make_unique<PlayState>();
        play_->create();
        return *play_;
    }

    // The sprites the stage put in the scene before the partner's group.
    static std::vector<flixel::FlxSprite*> backPieces(PlayState& play) {
        std::vector<flixel::FlxSprite*> out;
        const int end = play.indexOf(play.partnerGroup);
        for (int i = 0; i < end; ++i)
            if (auto* sprite = dynamic_cast<flixel::FlxSprite*>(play.members[i].get()))
                out.push_back(sprite);
        return out;
    }

    // The image a piece shows, as the <key> of the asset "images/<key>.png" it was loaded from.
    static std::string imageOf(const flixel::FlxSprite& sprite) {
        for (const auto& [id, graphic] : Paths::currentTrackedAssets) {
            if (graphic != sprite.graphic)
                continue;
            const auto at = id.find("images/");
            return at == std::string::npos ? id : id.substr(at + 7, id.size() - at - 11);
        }
        return "";
    }

    std::unique_ptr<PlayState> play_;
};

}  // namespace stagesets_test
