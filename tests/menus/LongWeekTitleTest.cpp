// A shared week whose title is 20 KB of text, beside the shipped weeks in a copy of the build's
// asset root: the story menu opens on it, goes back to the main menu and opens again (as it
// does after a game over), with the title's picture within one bitmap each time.

#include "MainMenuState.h"
#include "ManifestResources.h"
#include "MusicBeatState.h"
#include "Paths.h"
#include "StoryMenuState.h"

#include "support/AssetRootAt.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"
#include "support/KeyboardPlayer.h"
#include "support/TempFolder.h"

#include <Dynamic.h>
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/text/FlxText.h>
#include <haxe/Json.h>
#include <lime/utils/Assets.h>
#include <openfl/display/BitmapData.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using openfl::display::BitmapData;

std::string readFile(const fs::path& path) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string and no error, so a wrong path shows up later, where the text is used.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    // The temporary stream replaces what the file held and closes at the end of this statement, so
    // the next reader sees the whole text.
    std::ofstream(path, std::ios::binary) << text;
}

class LongWeekTitleTest : public testing_support::GameTest {
protected:
    // The title: one long line, then line breaks, 20 KB in all.
    static std::string longTitle() {
        std::string title;
        while (title.size() < 600)
            title += "After the Last Bell ";
        // The phrase has 20 characters, so 30 rounds give exactly 600; the resize keeps that
        // length if the phrase is changed. With the line breaks that makes 600 + 19400 = 20000
        // characters, a text that is both very wide and very tall.
        title.resize(600);
        return title + std::string(19400, '\n');
    }

    void SetUp() override {
        const fs::path built = BVP_ASSET_ROOT;
        const fs::path root = root_.path();
        // Everything but the weeks and the manifests is the build's own.
        fs::create_directories(root / "assets");
        // Links avoid copying the large folders. The weeks are left out because files are written
        // there below, and through a link those writes would land in the build's own folder.
        for (const auto& entry : fs::directory_iterator(built / "assets"))
            if (entry.path().filename() != "weeks")
                fs::create_symlink(entry.path(), root / "assets" / entry.path().filename());
        // Copied without the recursive option, a folder brings along its direct files but not its
        // subfolders.
        fs::copy(built / "assets" / "weeks", root / "assets" / "weeks");
        fs::copy(built / "manifest", root / "manifest");

        // A shipped week serves as the template, so every field but the title is one the game
        // already accepts.
        Dynamic week = haxe::Json::parse(readFile(root / "assets/weeks/lastbell.json"));
        week.set("storyName", longTitle());
        writeFile(root / "assets/weeks/longtitle.json", haxe::Json::stringify(week, "\t"));
        const fs::path list = root / "assets/weeks/weekList.txt";
        // The old list is read while the arguments are built, before the file is opened for
        // writing and emptied. Putting the new week on the first line makes the story menu open on
        // it.
        writeFile(list, "longtitle\n" + readFile(list));
        // The asset library finds its files through the manifest, so the new week needs an entry
        // there too. It has to be written before the manifests are loaded further down.
        Dynamic manifest = haxe::Json::parse(readFile(root / "manifest/default.json"));
        Dynamic entry = Dynamic::object();
        entry.set("id", std::string("assets/weeks/longtitle.json"));
        entry.set("type", std::string("TEXT"));
        entry.set("path", std::string("assets/weeks/longtitle.json"));
        manifest["assets"].push(entry);
        writeFile(root / "manifest/default.json", haxe::Json::stringify(manifest, "\t"));

        // The working folder belongs to the whole process, so it is remembered here and put back
        // in TearDown.
        previousDir_ = fs::current_path();
        fs::current_path(root);
        rootAt_ = std::make_unique<testing_support::AssetRootAt>(root);
        Dynamic config = Dynamic::object();
        config.set("rootPath", root_.str());
        ManifestResources::init(config);
        for (const char* name : {"default", "shared"})
            ASSERT_NE(lime::utils::Assets::loadLibrary(name), nullptr) << name;
        Paths::setCurrentLevel("shared");
        testing_support::soloKeyboardPlayer();
    }
    void TearDown() override {
        // The game goes first, while its assets can still be reached. The process then leaves the
        // temporary folder before root_ is destroyed, which happens only after TearDown.
        game.reset();
        rootAt_.reset();
        fs::current_path(previousDir_);
    }

    // The story menu on screen, showing the long week's title within one bitmap.
    void expectTheLongTitle() {
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        auto* menu = dynamic_cast<StoryMenuState*>(FlxG::state);
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->txtWeekTitle, nullptr);
        // The full length must survive: the limit applies to the picture, not to the text.
        EXPECT_EQ(menu->txtWeekTitle->text().size(), longTitle().size());
        const BitmapData* picture = menu->txtWeekTitle->pixels();
        ASSERT_NE(picture, nullptr);
        EXPECT_LE(picture->width(), BitmapData::MAX_SIDE);
        EXPECT_LE(picture->height(), BitmapData::MAX_SIDE);
        // The side limits alone would still allow a picture of MAX_SIDE by MAX_SIDE, so the area
        // is checked as well. Widening first keeps the product from overflowing an int.
        EXPECT_LE(std::int64_t(picture->width()) * picture->height(), BitmapData::MAX_PIXELS);
    }

    testing_support::TempFolder root_;
    fs::path previousDir_;
    std::unique_ptr<testing_support::AssetRootAt> rootAt_;
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(LongWeekTitleTest, TheStoryMenuOpensTwiceOnAWeekWithA20KilobyteTitle) {
    game = std::make_unique<HeadlessGame>([] { return std::make_shared<StoryMenuState>(); });
    game->frames(30);
    expectTheLongTitle();

    game->press(FlxKey::ESCAPE);
    game->frames(1);
    game->release(FlxKey::ESCAPE);
    ASSERT_TRUE(game->runUntil([] { return dynamic_cast<MainMenuState*>(FlxG::state); }, 240));

    // This is a new menu in the same process, so it meets whatever the first one left in global
    // state.
    MusicBeatState::switchState(std::make_shared<StoryMenuState>());
    ASSERT_TRUE(game->runUntil([] { return dynamic_cast<StoryMenuState*>(FlxG::state); }, 240));
    game->frames(30);
    expectTheLongTitle();
}

}  // namespace
