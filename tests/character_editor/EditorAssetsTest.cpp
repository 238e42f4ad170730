// What the built game gives the character editor: the template character's sheet with every
// prefix the template names, a character list naming only characters the game has, the
// camera-position cross, and the pixel backdrop's trees with the frames their loop plays.

#include "editors/CharacterEditorState.h"

#include "CoolUtil.h"
#include "Paths.h"

#include "support/BuiltAssetsTest.h"

#include <Dynamic.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <haxe/Json.h>
#include <openfl/utils/Assets.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using EditorAssetsTest = testing_support::BuiltAssetsTest;

TEST_F(EditorAssetsTest, TheTemplatesSheetHoldsEveryPrefixItNames) {
    const Dynamic json = haxe::Json::parse(editors::CharacterEditorState::TemplateCharacter);
    const auto frames = Paths::sparrowFrames(json["image"].asString());
    ASSERT_NE(frames, nullptr);
    for (const Dynamic& anim : json["animations"].items()) {
        const std::string prefix = anim["name"].asString();
        EXPECT_NE(frames->getByName(prefix + "0000"), nullptr) << prefix;
    }
}

TEST_F(EditorAssetsTest, TheCharacterListNamesOnlyCharactersOfTheGame) {
    const auto names = CoolUtil::coolTextFile(
        Paths::getPath("data/characterList.txt", openfl::utils::AssetType::TEXT));
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_TRUE(openfl::utils::Assets::exists("assets/characters/" + name + ".json",
                                                  openfl::utils::AssetType::TEXT))
            << name;
}

TEST_F(EditorAssetsTest, TheCrossAndTheBackdropsTreesAreThere) {
    EXPECT_TRUE(openfl::utils::Assets::exists("assets/flixel/images/cursorCross.png",
                                              openfl::utils::AssetType::IMAGE));
    const auto trees = Paths::packerFrames("retro/retroTrees");
    ASSERT_NE(trees, nullptr);
    EXPECT_GE(trees->numFrames(), 19);
}

}  // namespace
