// The record through the file dialogs: the saved text and its suggested name, files taken
// and shown on the preview, files refused, and files with missing or odd fields.

#include "menuchar_editor/MenuCharEditorFixture.h"
#include "support/TempFolder.h"

#include <Log.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <haxe/Json.h>
#include <openfl/net/FileReference.h>
#include <openfl/net/ScriptedDialogBackend.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace menuchar_test;
using flixel::FlxG;
using openfl::net::FileReference;
using openfl::net::ScriptedDialogBackend;
using testing_support::readFile;
using testing_support::TempFolder;

namespace {

// Runs the editor with its file dialogs answered by a script. A test first sets the answer with
// choosePath() or cancel(), then clicks the button, then runs two frames for the result to arrive
// before it checks anything.
class MenuCharFilesTest : public MenuCharEditorTest {
protected:
    void SetUp() override {
        MenuCharEditorTest::SetUp();
        // The backend is set for all of FileReference and not for one dialog, so TearDown() has to
        // take it out again.
        FileReference::setDialogBackend(script);
    }
    void TearDown() override {
        // The editor goes first, while the scripted backend is still in place.
        MenuCharEditorTest::TearDown();
        FileReference::setDialogBackend(nullptr);
    }
    // The two buttons below the band: "Load Character" left of the centre, "Save" right.
    void clickLoad() { click(FlxG::width / 2.0 - 60, 490); }
    void clickSave() { click(FlxG::width / 2.0 + 60, 490); }
    // Picks a file holding the text through "Load Character".
    void loadFile(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the editor opens the file.
        std::ofstream(folder.path() / name) << text;
        script->choosePath(folder.str() + name);
        clickLoad();
        game->frames(2);
    }
    // The text includes the order of the keys, so comparing it also catches a key that was added
    // or moved.
    std::string recordText() const { return haxe::Json::stringify(editor->characterFile); }

    // Shared with FileReference, so a test can look up the requests made. Each test has a new one,
    // and its list of requests starts empty.
    std::shared_ptr<ScriptedDialogBackend> script = std::make_shared<ScriptedDialogBackend>();
    TempFolder folder;
};

}  // namespace

TEST_F(MenuCharFilesTest, ANewRecordIsSavedWithItsKeysInOrderUnderItsImageName) {
    haxe::Log::Capture log;
    script->choosePath(folder.str() + "rival.json");
    clickSave();
    game->frames(2);
    ASSERT_EQ(script->requests().size(), 1u);
    EXPECT_EQ(script->requests()[0].suggestedName, "rival.json");
    // Compared character by character: tabs for indentation, one array element per line, whole
    // numbers without a decimal point, and no newline at the end.
    EXPECT_EQ(readFile(folder.path() / "rival.json"),
              "{\n"
              "\t\"idle_anim\": \"M Rival Idle\",\n"
              "\t\"image\": \"Menu_Rival\",\n"
              "\t\"position\": [\n"
              "\t\t0,\n"
              "\t\t0\n"
              "\t],\n"
              "\t\"flipX\": false,\n"
              "\t\"scale\": 1,\n"
              "\t\"confirm_anim\": \"M Rival Idle\"\n"
              "}");
    EXPECT_TRUE(log.contains("Successfully saved file."));

    // What the user changed goes into the file.
    tap(FlxKey::LEFT);
    click(*editor->flipXCheckbox);
    click(*editor->scaleStepper->button_plus);
    script->choosePath(folder.str() + "changed.json");
    clickSave();
    game->frames(2);
    const Dynamic saved = haxe::Json::parse(readFile(folder.path() / "changed.json"));
    // One tap of LEFT adds 1 to the x offset, and one click on plus adds 0.05 to the scale of 1.
    EXPECT_EQ(saved["position"], Dynamic::array({1, 0}));
    EXPECT_EQ(saved["flipX"], true);
    EXPECT_EQ(saved["scale"], 1.05);
}

TEST_F(MenuCharFilesTest, TheSuggestedNameIsTheImagesLastPieceInLowerCaseWithoutSpaces) {
    // The name is what follows the last underscore, in lower case and without spaces: " Week_Big
    // Rival " leaves "Big Rival " and then "bigrival". With no underscore the whole text is used,
    // and with nothing after it only the extension is left.
    const std::pair<const char*, const char*> cases[] = {
        {"Menu_Rival", "rival.json"}, {" Week_Big Rival ", "bigrival.json"},
        {"Menu", "menu.json"},        {"a_b_Pog O", "pogo.json"},
        {"Menu_", ".json"},
    };
    for (const auto& [image, expected] : cases)
        EXPECT_EQ(MenuCharacterEditorState::suggestedFileName(image), expected) << image;

    // The name comes from the field as typed, not from the record.
    retype(*editor->imageInputText, "Week_Partner");
    tap(FlxKey::ENTER);
    // A cancelled dialog is still recorded as a request, so the suggested name can be read without
    // writing a file.
    script->cancel();
    clickSave();
    game->frames(2);
    ASSERT_EQ(script->requests().size(), 1u);
    EXPECT_EQ(script->requests()[0].suggestedName, "partner.json");
}

TEST_F(MenuCharFilesTest, AnAcceptedFileIsShownOnTheSelectedPlaceAndInTheFields) {
    // Selects place 1, which is why the checks below look there and not at place 0.
    click(*editor->heroCheckbox);
    haxe::Log::Capture log;
    loadFile("hero2.json", R"({"image": "Menu_Hero", "idle_anim": "Hero idle",
        "confirm_anim": "Hero confirm", "position": [5, -3], "scale": 50, "flipX": true,
        "note": "kept"})");

    EXPECT_TRUE(log.contains("Successfully loaded file: hero2"));
    EXPECT_EQ(editor->imageInputText->text(), "Menu_Hero");
    EXPECT_EQ(editor->idleInputText->text(), "Hero idle");
    EXPECT_EQ(editor->confirmInputText->text(), "Hero confirm");
    // The file's 50 is beyond the stepper's maximum of 30. Only the display is limited: the record
    // and the sprite both keep 50.
    EXPECT_DOUBLE_EQ(editor->scaleStepper->value(), 30) << "shown within the stepper's range";
    EXPECT_EQ(editor->characterFile["scale"], 50) << "kept in the record";
    EXPECT_FALSE(editor->flipXCheckbox->checked()) << "the box keeps its state";
    EXPECT_EQ(editor->txtOffsets->text(), "[5,-3]");

    // rfind() with position 0 tests whether the name starts with the prefix; the frame's full name
    // may go on after it.
    EXPECT_EQ(frameName(1).rfind("Hero idle", 0), 0u) << frameName(1);
    EXPECT_TRUE(place(1).flipX);
    EXPECT_DOUBLE_EQ(place(1).scale.x, 50);
    EXPECT_DOUBLE_EQ(place(1).offset.x, 5);
    EXPECT_DOUBLE_EQ(place(1).offset.y, -3);
    tap(FlxKey::SPACE);
    EXPECT_EQ(place(1).animation.name(), "confirm");
    EXPECT_EQ(frameName(1).rfind("Hero confirm", 0), 0u) << frameName(1);

    // Saved again with the keys the file brought, in its order.
    script->choosePath(folder.str() + "again.json");
    clickSave();
    game->frames(2);
    // Built from the image "Menu_Hero", not from the name of the loaded file, hero2.json.
    EXPECT_EQ(script->requests().back().suggestedName, "hero.json");
    // Unlike a new record, this one starts with "image", and it keeps "note", a key the editor has
    // no field for. The loaded object thus becomes the record as it is, instead of being copied
    // field by field into the old one.
    EXPECT_EQ(haxe::Json::parse(readFile(folder.path() / "again.json")).keys(),
              (std::vector<std::string>{"image", "idle_anim", "confirm_anim", "position", "scale",
                                        "flipX", "note"}));
}

TEST_F(MenuCharFilesTest, AFileWithoutBothPrefixesOrNotJsonIsRefusedAndTheRecordKept) {
    // Moves the offset to [1,0], so a record reset to its defaults can be told from one that was
    // kept.
    tap(FlxKey::LEFT);
    const std::string before = recordText();
    // The first two are valid objects with a prefix missing or null, and are dropped without a
    // message. The other two, an array and a text that breaks off, are reported as a problem.
    const struct {
        const char* text;
        bool reported;
    } cases[] = {
        {R"({"image": "Menu_Hero", "idle_anim": "Hero idle"})", false},
        {R"({"image": "Menu_Hero", "confirm_anim": "Hero idle", "idle_anim": null})", false},
        {R"(["idle_anim", "confirm_anim"])", true},
        {"{\"idle_anim\": ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so a message from one cannot count for the next.
        haxe::Log::Capture log;
        loadFile("refused.json", c.text);
        EXPECT_FALSE(log.contains("Successfully loaded file"));
        EXPECT_EQ(log.contains("Problem loading file"), c.reported);
        EXPECT_EQ(recordText(), before);
        EXPECT_EQ(editor->imageInputText->text(), "Menu_Rival");
        EXPECT_EQ(editor->txtOffsets->text(), "[1,0]");
        EXPECT_EQ(frameName(0).rfind("M Rival Idle", 0), 0u);
    }

    haxe::Log::Capture log;
    script->cancel();
    clickLoad();
    game->frames(2);
    EXPECT_TRUE(log.contains("Cancelled file loading."));
    EXPECT_EQ(recordText(), before);
}

TEST_F(MenuCharFilesTest, MissingOrOddFieldsAreReadWithDefaultsAndTheEditorGoesOn) {
    // A wrong type is treated like a missing field: the number 7 shows as an empty text, "left" as
    // [0,0] and "big" as a scale of 1.
    loadFile("odd.json", R"({"idle_anim": "M Rival Idle", "confirm_anim": 7,
                             "position": "left", "scale": "big"})");
    EXPECT_EQ(editor->imageInputText->text(), "");
    EXPECT_EQ(editor->confirmInputText->text(), "");
    EXPECT_DOUBLE_EQ(editor->scaleStepper->value(), 1);
    EXPECT_EQ(editor->txtOffsets->text(), "[0,0]");
    EXPECT_FALSE(place(0).visible) << "no sheet named";
    // The missing "image" is not filled in, though its field was shown as empty.
    EXPECT_EQ(editor->characterFile.keys(),
              (std::vector<std::string>{"idle_anim", "confirm_anim", "position", "scale"}))
        << "reading adds nothing";

    // The offset keys give the record a position; naming a sheet brings the place back.
    tap(FlxKey::UP);
    // The text "left" is replaced by a real array, counted from [0,0], with UP adding 1 to y.
    EXPECT_EQ(editor->characterFile["position"], Dynamic::array({0, 1}));
    EXPECT_EQ(editor->txtOffsets->text(), "[0,1]");
    retype(*editor->imageInputText, "Menu_Rival");
    tap(FlxKey::ENTER);
    // The stepper goes up from the 1 it shows, so the unusable "big" gives way to 1.05.
    click(*editor->scaleStepper->button_plus);
    EXPECT_TRUE(place(0).visible);
    EXPECT_DOUBLE_EQ(place(0).scale.x, 1.05);
    EXPECT_DOUBLE_EQ(place(0).offset.y, 1);
}
