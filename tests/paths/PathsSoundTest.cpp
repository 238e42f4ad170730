// Paths' sound cache: decoded once per identifier, songs from their own library, and released
// by clearStoredMemory unless asked for since the previous clear or excluded.

#include "support/PathsFixture.h"

#include <openfl/media/Sound.h>

namespace {

using PathsSoundTest = PathsFixture;

TEST_F(PathsSoundTest, SoundsAreDecodedOnceAndKeptWithoutTheirLibraryPrefix) {
    addSound("shared", "sounds/scrollMenu.ogg");
    addSound("songs", "duel-beat/Inst.ogg");  // assets/songs/duel-beat/Inst.ogg
    Paths::setCurrentLevel("hallway");

    auto first = Paths::sound("scrollMenu");
    ASSERT_TRUE(first);
    EXPECT_GT(first->length(), 50);
    EXPECT_EQ(Paths::sound("scrollMenu"), first);
    EXPECT_EQ(Paths::currentTrackedSounds.count("assets/shared/sounds/scrollMenu.ogg"), 1u);

    // No level holds songs: the plain form is tracked, the songs library is read.
    auto inst = Paths::instSound("Duel Beat");
    ASSERT_TRUE(inst);
    EXPECT_EQ(Paths::currentTrackedSounds.at("assets/songs/duel-beat/Inst.ogg"), inst);
    EXPECT_EQ(Paths::localTrackedAssets,
              (std::vector<std::string>{"assets/shared/sounds/scrollMenu.ogg",
                                        "assets/shared/sounds/scrollMenu.ogg",
                                        "assets/songs/duel-beat/Inst.ogg"}));
    EXPECT_TRUE(lime::utils::Assets::cache.audio.empty());  // past the asset system's cache

    EXPECT_EQ(Paths::voicesSound("Duel Beat"), nullptr);  // not in the library
    EXPECT_EQ(Paths::currentTrackedSounds.size(), 2u);
}

TEST_F(PathsSoundTest, StoredSoundsLastUntilAClearFindsThemUnrequested) {
    addSound("default", "music/menumusic.ogg");  // on the exclusion list
    addSound("default", "sounds/confirm.ogg");
    auto theme = Paths::musicSound("menumusic");
    auto confirm = Paths::sound("confirm");
    ASSERT_TRUE(theme && confirm);

    // Requested since the last clear: both survive the first one.
    Paths::clearStoredMemory();
    Paths::clearUnusedMemory();
    EXPECT_EQ(Paths::currentTrackedSounds.size(), 2u);

    // Not requested again: the next clear lets it go, the excluded one stays.
    Paths::clearStoredMemory();
    EXPECT_EQ(Paths::currentTrackedSounds.size(), 1u);
    EXPECT_EQ(Paths::currentTrackedSounds.at("assets/music/menumusic.ogg"), theme);
    EXPECT_GT(confirm->length(), 0);  // a holder keeps its sound
    auto again = Paths::sound("confirm");
    ASSERT_TRUE(again);
    EXPECT_NE(again, confirm);  // decoded afresh
}

}  // namespace
