#pragma once
// A built chart played through the real play state on the headless game's virtual clock: the
// libraries the game preloads, the chart's notes by side, and what one play came to, from its
// first frame until the game has left it for the next screen.

#include "Note.h"
#include "PlayState.h"
#include "SongChart.h"

#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace song_play {

// Every library the game loads at start-up, from the asset root in use.
void loadEveryLibrary();

// The note heads of a chart, sided as its sections give them.
struct ChartHeads {
    int player = 0;
    int opponent = 0;
};
ChartHeads countHeads(const SongChart& chart);

struct PlayRecord {
    // Whether the play was left within the frame limit (and after how many frames).
    ::testing::AssertionResult left = ::testing::AssertionFailure();
    // The play's judgement counts on its last frame.
    int sicks = -1, goods = -1, bads = -1, shits = -1, misses = -1;
    PlayState::SongExit exit = PlayState::SongExit::None;
    // Every note of the play (heads and hold pieces), kept alive past it to read how each went.
    std::vector<std::shared_ptr<Note>> notes;
};

// Steps the game until the first play state it shows has ended and the game has switched to
// the state after it, for at most `limit` frames. `onStart` sees the play on its first frame.
PlayRecord playUntilLeft(HeadlessGame& game, int limit,
                         const std::function<void(PlayState&)>& onStart = {});

}  // namespace song_play
