// The game's data files are found from the asset root whatever folder the game was started
// from: every reader of them, run with an empty working folder, finds its file.

#include "Character.h"
#include "CoolUtil.h"
#include "DialogueBoxVorne.h"
#include "DialogueCharacter.h"
#include "FreeplayState.h"
#include "MenuCharacter.h"
#include "Paths.h"
#include "Song.h"
#include "StageData.h"
#include "StoryMenuState.h"
#include "TitleState.h"
#include "WeekData.h"
#include "editors/CharacterEditorState.h"
#include "editors/ChartingState.h"
#include "support/AssetRootAt.h"
#include "support/HeadlessGame.h"
#include "support/PlaySetUpFixture.h"
#include "support/WorkingFolder.h"

#include <Log.h>
#include <flixel/FlxG.h>
#include <video/VideoPlayer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using openfl::utils::AssetType;

bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines of a data list as the editors read it.
std::vector<std::string> dataList(const std::string& name) {
    // The name is resolved by Paths::getPath() first, so the asset root decides where the list is
    // read from and not the working folder.
    return CoolUtil::coolTextFile(Paths::getPath("data/" + name + ".txt", AssetType::TEXT));
}

class DataFromAnyFolderTest : public PlaySetUpTest {};

TEST_F(DataFromAnyFolderTest, EveryReaderFindsItsFileFromAnEmptyWorkingFolder) {
    // The events file is the only one the built game has none of: it comes from a fixture root.
    files_.write("assets/data/l4st-b3ll/events.json",
                 R"({"song": {"events": [[400, [["Hey!", "", ""]]]]}})");

    struct Reader {
        const char* name;
        // The function runs one reader and tells whether real content came back. It may also
        // throw; the loop below turns that into a failure of this reader.
        std::function<bool()> finds;
    };
    const Reader readers[] = {
        {"chart",
         [] { return Song::loadFromJson("l4st-b3ll-hard", "l4st-b3ll").notes().size() > 0; }},
        {"events",
         [&] {
             // The other root holds for this lambda alone. The readers after it need the built
             // game's files again.
             testing_support::AssetRootAt fixtureRoot(files_.root());
             return Song::loadFromJson("events", "l4st-b3ll").events().size() == 1;
         }},
        {"week list and weeks",
         [] {
             // Loading fills two places: weeksList with the names and weeksLoaded with the weeks
             // under those names. The name is tested first, then its week must have songs, so a
             // listed but empty week fails too.
             WeekData::reloadWeekFiles(true);
             return holds(WeekData::weeksList, "lastbell") &&
                    WeekData::weeksLoaded.at("lastbell")->songs.size() > 0;
         }},
        {"character list",
         [] {
             editors::CharacterEditorState editor;
             // The editor is not run as a screen; this one call is enough to fill characterList.
             editor.reloadCharacterDropDown();
             return holds(editor.characterList, "rival") && holds(editor.characterList, "beef");
         }},
        {"character file (chart editor icon)",
         [] { return editors::ChartingState::loadHealthIconFromCharacter("rival") == "rival"; }},
        {"character file (play)",
         [] { return Character(0, 0, "rival").healthIcon == std::optional<std::string>("rival"); }},
        {"stage list", [] { return holds(dataList("stageList"), "plaza"); }},
        {"stage file", [] { return !StageData::getStageFile("plaza").isNull(); }},
        {"dialogue file",
         [] {
             const DialogueScript script = DialogueBoxVorne::parseDialogue(
                 Paths::getPath("data/l4st-b3ll/dialogue.json", AssetType::TEXT));
             return script.data["dialogue"].size() > 0;
         }},
        {"pixel dialogue text",
         [] {
             // The song has to be set before create(), which builds the play screen from it.
             PlayState::SONG = chart("briars", "stage");
             PlayState play;
             play.create();
             // Text in the dialogue is no proof by itself, since "blah blah blah" can stand there
             // without the file. The answer is worked out before destroy() takes the screen down.
             const bool read = !play.dialogue.empty() && play.dialogue.front() != "blah blah blah";
             play.destroy();
             return read;
         }},
        {"portrait",
         [] { return DialogueCharacter(0, 0, "rival").dialogueAnimations.size() == 4; }},
        {"story-menu character",
         [] {
             // The bellkeeper's own file confirms with its idle, unlike the default figure's.
             const MenuCharacter figure(0, "bellkeeper");
             return figure.visible && !figure.hasConfirmAnimation;
         }},
        {"intro text", [] { return !TitleState::getIntroTextShit().empty(); }},
        {"cutscene video",
         [] {
             PlayState::SONG = chart("l4st-b3ll", "stage");
             PlayState play;
             play.create();
             // The capture starts after create(), so messages from building the screen cannot be
             // mistaken for those of the video.
             haxe::Log::Capture log;
             play.startVideo("cutscenething");
             // All three signs are needed: a player was made, no missing file was logged and the
             // player has not failed. The null check stands first because the last test goes
             // through the pointer.
             const bool found = play.videoPlayer != nullptr &&
                                !log.contains("Couldnt find video file") &&
                                !play.videoPlayer->failed();
             play.destroy();
             return found;
         }},
    };
    for (const Reader& reader : readers) {
        // Each reader gets a new working folder for its own turn, so none can find a file that an
        // earlier one left there.
        testing_support::WorkingFolder elsewhere;
        bool found = false;
        // An exception fails this reader and leaves found false, and the loop still goes on to the
        // others.
        try {
            found = reader.finds();
        } catch (const std::exception& error) {
            ADD_FAILURE() << reader.name << ": " << error.what();
        }
        EXPECT_TRUE(found) << reader.name;
    }
}

// Both menus of songs, opened by a game started from an empty folder, list the built weeks.
TEST_F(DataFromAnyFolderTest, TheStoryMenuAndFreePlayListTheirSongsFromAnEmptyWorkingFolder) {
    // The folder is changed before either game is built, so whatever a game reads while starting
    // is covered as well.
    testing_support::WorkingFolder elsewhere;
    {
        // Each game lives in a block of its own, so the first is gone before the second is built;
        // both are reached through the shared FlxG::state.
        HeadlessGame game([] { return std::make_shared<StoryMenuState>(); });
        game.frames(2);
        auto* menu = dynamic_cast<StoryMenuState*>(flixel::FlxG::state);
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->loadedWeeks.empty());
    }
    {
        HeadlessGame game([] { return std::make_shared<FreeplayState>(); });
        game.frames(2);
        auto* menu = dynamic_cast<FreeplayState*>(flixel::FlxG::state);
        ASSERT_NE(menu, nullptr);
        // One song could come from a single entry; more than one shows that a real list was read.
        EXPECT_GT(menu->songs.size(), 1u);
    }
}

}  // namespace
