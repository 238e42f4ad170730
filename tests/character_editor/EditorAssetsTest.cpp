// What the built game gives the character editor: the template character's sheet with every
// prefix the template names, a character list naming only characters the game has, the
// camera-position cross, the pixel backdrop's trees with the frames their loop plays, and a
// health-bar image that shows the bar colour it is tinted with.

#include "editors/CharacterEditorState.h"

#include "CoolUtil.h"
#include "Paths.h"

#include "Character.h"
#include "HealthIcon.h"
#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"

#include <Dynamic.h>
#include <backend/HeadlessBackend.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <haxe/Json.h>
#include <openfl/utils/Assets.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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

TEST_F(EditorAssetsTest, TheBarPreviewShowsItsColourAcrossTheBar) {
    useGameSize();
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    HeadlessGame game(
        [] {
            return std::make_shared<editors::CharacterEditorState>(Character::DEFAULT_CHARACTER,
                                                                   false);
        },
        1280, 720, backend::HeadlessDrawing::Offscreen);
    game.frames(3);
    auto* editor = dynamic_cast<editors::CharacterEditorState*>(flixel::FlxG::state);
    ASSERT_NE(editor, nullptr);
    const uint32_t colour = 0x2F9AE0;
    editor->healthBarBG->color = colour;
    game.frames(1);

    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(game.backend->renderer().readPixels(nullptr, w, h, px));
    const auto& bar = *editor->healthBarBG;
    const auto near = [&](uint32_t pixel) {
        for (const int shift : {16, 8, 0})
            if (std::abs(int((pixel >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) > 12)
                return false;
        return true;
    };
    // Along the middle row, from the icon at its left end to a tenth from its right end.
    const int y = int(bar.y + bar.height / 2);
    const auto& icon = *editor->leHealthIcon;
    int tinted = 0, samples = 0;
    for (int x = int(icon.x + icon.width) + 1; x < int(bar.x + bar.width * 9 / 10); x += 7) {
        ++samples;
        tinted += near(px[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
    }
    EXPECT_EQ(tinted, samples) << "the bar shows the colour " << std::hex << colour;
}

}  // namespace
