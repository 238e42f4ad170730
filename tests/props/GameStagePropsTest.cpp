// The generated dancer sheets: every animation the dancers make finds all its frames, and the
// two crowd moods show different drawings.

#include "BackgroundDancer.h"
#include "BackgroundGirls.h"
#include "ManifestResources.h"
#include "Paths.h"

#include <flixel/FlxG.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include "support/BuiltAssetsTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using GameStagePropsTest = testing_support::BuiltAssetsTest;

// Builds the dancers over the built asset sheets instead of small fixtures, so a frame missing
// from a sheet shows up as a short animation.
TEST_F(GameStagePropsTest, CoachDancerHasBothFullMoves) {
    BackgroundDancer dancer(0, 0);
    ASSERT_GT(dancer.numFrames(), 0);
    EXPECT_EQ(dancer.animation.getByName("danceLeft")->numFrames(), 15);
    EXPECT_EQ(dancer.animation.getByName("danceRight")->numFrames(), 15);
}

TEST_F(GameStagePropsTest, CrowdHasBothMoodsWithFullMoves) {
    BackgroundGirls girls(0, 0);
    for (int mood = 0; mood < 2; ++mood) {
        // Read anew on each pass, since the swap at the end of the loop changes the mood: the
        // first pass checks the calm crowd, the second the other.
        const std::string prefix = girls.isPissed ? "BG fangirls dissuaded" : "BG girls group";
        EXPECT_EQ(girls.animation.getByName("danceLeft")->numFrames(), 14) << prefix;
        EXPECT_EQ(girls.animation.getByName("danceRight")->numFrames(), 15) << prefix;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the frame name begins with the prefix.
        EXPECT_EQ(girls.animation.frameName().rfind(prefix, 0), 0u) << girls.animation.frameName();
        girls.swapDanceType();
    }
}

}  // namespace
