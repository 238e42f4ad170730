/*
 * Loads the asset libraries, counts a chart's note heads by side, and steps a headless game
 * through one play while recording it. The recorder polls the current state through the condition
 * it hands to the game, and its record is filled in by that lambda until the state changes.
 */
#include "song/ChartPlay.h"

#include "ChartSection.h"
#include "ManifestResources.h"

#include <flixel/FlxState.h>
#include <lime/utils/Assets.h>

namespace song_play {

// The fatal assertion returns from this function at the first library that fails, but the caller
// carries on unless it checks for the failure itself.
void loadEveryLibrary() {
    for (const std::string& name : ManifestResources::libraryNames())
        ASSERT_NE(lime::utils::Assets::loadLibrary(name), nullptr) << name;
}

ChartHeads countHeads(const SongChart& chart) {
    ChartHeads heads;
    for (std::size_t i = 0; i < chart.sectionCount(); ++i) {
        const ChartSection section = chart.section(i);
        const Dynamic notes = section.sectionNotes();
        for (std::size_t n = 0; n < notes.size(); ++n) {
            const int lane = notes[n][1].asInt(-1);
            if (lane < 0 || lane >= 8)
                continue;
            // Lanes 0 to 3 belong to the player in a must-hit section and to the opponent
            // otherwise; 4 to 7 are the reverse. Lane 5 with mustHitSection false compares false
            // with false and counts for the player.
            ++((lane < 4) == section.mustHitSection() ? heads.player : heads.opponent);
        }
    }
    return heads;
}

PlayRecord playUntilLeft(HeadlessGame& game, int limit,
                         const std::function<void(PlayState&)>& onStart) {
    PlayRecord record;
    // Weak, so the address of the play cannot pass to the state after it while it is watched.
    std::weak_ptr<flixel::FlxState> first;
    bool seen = false;
    record.left = game.runUntil(
        [&] {
            const std::shared_ptr<flixel::FlxState> state = game.game->currentState();
            auto* play = dynamic_cast<PlayState*>(state.get());
            if (!seen && play) {
                seen = true;
                first = state;
                record.notes = play->allNotes;
                if (onStart)
                    onStart(*play);
            }
            if (!seen)
                return false;
            // The counts are copied on each poll because the play may be gone once the state
            // differs; the last copy stays in the record.
            if (state == first.lock()) {
                record.sicks = play->score.sicks;
                record.goods = play->score.goods;
                record.bads = play->score.bads;
                record.shits = play->score.shits;
                record.misses = play->score.songMisses;
                record.exit = play->songExit;
                return false;
            }
            return true;
        },
        limit);
    return record;
}

}  // namespace song_play
