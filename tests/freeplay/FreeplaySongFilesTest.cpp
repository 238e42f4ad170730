// Over the built assets: every song free play lists can be played on every difficulty its
// week offers (the chart is readable, the instrumental and the voices are there), its health
// icon exists, and the tinted background is there.

#include "CoolUtil.h"
#include "Highscore.h"
#include "Paths.h"
#include "PlaySession.h"
#include "Song.h"
#include "WeekData.h"

#include "support/BuiltAssetsTest.h"

#include <lime/utils/Assets.h>

#include <gtest/gtest.h>

namespace {

using FreeplaySongFilesTest = testing_support::BuiltAssetsTest;

TEST_F(FreeplaySongFilesTest, EveryListedSongHasItsChartsAudioAndIcon) {
    ASSERT_NE(lime::utils::Assets::loadLibrary("songs"), nullptr);
    WeekData::reloadWeekFiles(false);
    int listed = 0;
    for (std::size_t w = 0; w < WeekData::weeksList.size(); ++w) {
        const WeekData& week = *WeekData::weeksLoaded.at(WeekData::weeksList[w]);
        if (WeekData::weekIsLocked(week.fileName))
            continue;
        PlaySession::storyWeek = int(w);
        WeekData::rebuildDifficulties();
        for (std::size_t s = 0; s < week.songs.size(); ++s) {
            const std::string song = Paths::toSongPath(week.songs[s][0].asString());
            SCOPED_TRACE(song);
            ++listed;
            for (std::size_t d = 0; d < CoolUtil::difficulties.size(); ++d) {
                SCOPED_TRACE(CoolUtil::difficulties[d]);
                EXPECT_NO_THROW(Song::loadFromJson(Highscore::formatSong(song, int(d)), song));
            }
            EXPECT_NE(Paths::instSound(song), nullptr);
            EXPECT_NE(Paths::voicesSound(song), nullptr);
            const std::string icon = week.songs[s][1].asString();
            EXPECT_NE(Paths::returnGraphic("icons/icon-" + icon), nullptr) << icon;
        }
    }
    // The edition's song and the eight stage songs.
    EXPECT_EQ(listed, 9);
    EXPECT_NE(Paths::returnGraphic("menuDesat"), nullptr);
}

}  // namespace
