// The editors' save and load flow on the scripted dialog: the written text, the log lines, the
// refusal of bad files, dialogs replaced or left behind, and the typing rule.

#include "support/GameTest.h"
#include "support/TempFolder.h"

#include "TitleState.h"
#include "editors/EditorFileDialog.h"
#include "editors/TypingRule.h"

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <haxe/Json.h>
#include <openfl/net/FileReference.h>
#include <openfl/net/ScriptedDialogBackend.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using editors::EditorFileDialog;
using openfl::net::DialogRequest;
using openfl::net::FileReference;
using openfl::net::ScriptedDialogBackend;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing_support::readFile;
using testing_support::TempFolder;

// Drives the editors' save and load object through a dialog backend whose answers the test queues
// itself. A test queues an outcome on `script`, before or after calling save() or load() on
// `dialog`, and nothing takes effect until frame() delivers it. The result is then read back from
// the files in `folder`, the captured log lines and the state `dialog` reports. The backend is set
// on FileReference as a whole, so the extra editors that some tests build draw on the same queue
// of answers.
class EditorFileDialogTest : public testing_support::GameTest {
protected:
    // Members are initialised before this body runs, so `script` already exists when it is handed
    // over.
    EditorFileDialogTest() { FileReference::setDialogBackend(script); }

    // A frame passes: the dialog's outcome, if it has one, is handled.
    static void frame() { FileReference::deliverOutcomes(); }
    // The lines traced or logged, without their source positions.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        // A line starts with its source position, as in "EditorFileDialog.cpp:12: text". The first
        // ": " ends that position, because the colon before the line number has no space after it;
        // later ones, as in "loaded file: w2", stay in the message.
        for (const std::string& line : log.lines())
            out.push_back(line.substr(line.find(": ") + 2));
        return out;
    }
    // Loads `text` from a file called `name`.
    void loadFile(const std::string& name, const std::string& text) {
        folder.write(name, text);
        // The name is appended with no separator, so folder.str() has to end in one.
        script->choosePath(folder.str() + name);
        dialog.load();
        frame();
    }

    // One value of each kind the writer must handle: nested arrays, escaped quotes, a whole and a
    // fractional number, booleans, an empty array and null. Each call builds a new record, so a
    // test can compare one it passed on with an untouched one.
    static Dynamic week() {
        return Dynamic::object({
            {"songs", Dynamic::array({Dynamic::array(
                          {"l4st-b3ll", "rival", Dynamic::array({146, 113, 253})})})},
            {"weekCharacters", Dynamic::array({"rival", "hero", "partner"})},
            {"weekName", "Hallway \"nights\""},
            {"startUnlocked", true},
            {"scale", 1.0},
            {"ratio", 0.5},
            {"hideFreeplay", false},
            {"empty", Dynamic::array()},
            {"modExtra", nullptr},
        });
    }

    // Kept here as well as in FileReference, so that a test can queue answers and inspect requests
    // while dialogs are open.
    std::shared_ptr<ScriptedDialogBackend> script = std::make_shared<ScriptedDialogBackend>();
    TempFolder folder;
    // The list holds the fields a loaded file must have with a value other than null; the last
    // argument is the file name in use until a load is accepted.
    EditorFileDialog dialog{"week", {"weekCharacters", "weekName"}, "week1"};
    // Captures for the whole test, so a test with several phases clears it before counting or
    // searching lines again.
    haxe::Log::Capture log;
};

TEST_F(EditorFileDialogTest, ASavedRecordIsTabIndentedJsonAndCompletionIsANotice) {
    const Dynamic record = week();
    script->choosePath(folder.str() + "week1.json");
    dialog.save(record, dialog.fileName() + ".json");
    // The answer is already queued, yet the dialog counts as open and nothing is logged: outcomes
    // come with the frame, not inside save().
    EXPECT_TRUE(dialog.dialogOpen());
    EXPECT_TRUE(log.lines().empty());
    frame();

    EXPECT_EQ(script->requests().at(0).suggestedName, "week1.json");
    // The exact text fixes the format: fields in the order they were given, one tab per level, 1.0
    // written as 1, an empty array kept on one line, and no line break after the last brace.
    EXPECT_EQ(readFile(folder.path() / "week1.json"),
              "{\n"
              "\t\"songs\": [\n"
              "\t\t[\n"
              "\t\t\t\"l4st-b3ll\",\n"
              "\t\t\t\"rival\",\n"
              "\t\t\t[\n"
              "\t\t\t\t146,\n"
              "\t\t\t\t113,\n"
              "\t\t\t\t253\n"
              "\t\t\t]\n"
              "\t\t]\n"
              "\t],\n"
              "\t\"weekCharacters\": [\n"
              "\t\t\"rival\",\n"
              "\t\t\"hero\",\n"
              "\t\t\"partner\"\n"
              "\t],\n"
              "\t\"weekName\": \"Hallway \\\"nights\\\"\",\n"
              "\t\"startUnlocked\": true,\n"
              "\t\"scale\": 1,\n"
              "\t\"ratio\": 0.5,\n"
              "\t\"hideFreeplay\": false,\n"
              "\t\"empty\": [],\n"
              "\t\"modExtra\": null\n"
              "}");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], MatchesRegex(".*EditorFileDialog.cpp:[0-9]+: \\[NOTICE\\] "
                                             "Successfully saved file\\."));
    EXPECT_FALSE(dialog.dialogOpen());
    // Saving changes nothing of the editor's.
    EXPECT_EQ(dialog.fileName(), "week1");
    // A save must not look like a load, or the editor would take its own record back as a new
    // file.
    EXPECT_TRUE(dialog.loaded().isNull());
    // Compared with a newly built record, which shows that saving left the caller's one unaltered.
    EXPECT_EQ(haxe::Json::stringify(record), haxe::Json::stringify(week()));
}

TEST_F(EditorFileDialogTest, ACancelledSaveSaysNothingAndAFailedOneIsAnError) {
    script->cancel();
    dialog.save(week(), "week1.json");
    frame();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(dialog.dialogOpen());

    script->fail();
    dialog.save(week(), "week1.json");
    frame();
    // The match is exact, so it also shows that the cancelled save before it added no line.
    EXPECT_THAT(messages(), ElementsAre("[ERROR] Problem saving file"));

    // The place chosen cannot be written: never reported as saved.
    log.clear();
    script->choosePath("/proc/week1.json");
    dialog.save(week(), "week1.json");
    frame();
    // Only the last line is compared, because the failed write may log its own reason first.
    EXPECT_EQ(messages().back(), "[ERROR] Problem saving file");
    EXPECT_FALSE(log.contains("Successfully"));
}

TEST_F(EditorFileDialogTest, AnAcceptedFileWaitsForTheEditorAndNamesTheNextSave) {
    struct Case {
        std::string file;
        std::string text;
        std::string fileName;
    };
    // The cases show what is tolerated: a field beyond the required ones, an extension in
    // capitals, a leading byte order mark, and required fields holding "" or 0. Presence counts,
    // not type or content.
    const Case cases[] = {
        {"week7.json", R"({"weekName": "W", "weekCharacters": ["a", "b", "c"], "x": 1})", "week7"},
        {"WEEK7.JSON", R"({"weekName": "W", "weekCharacters": []})", "WEEK7"},
        {"bom.json", "\xEF\xBB\xBF{\"weekName\": \"\", \"weekCharacters\": 0}", "bom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this the count of one line below would fail from the second case on.
        log.clear();
        loadFile(c.file, c.text);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_THAT(log.lines()[0], MatchesRegex("source/editors/EditorFileDialog.cpp:[0-9]+: "
                                                 "Successfully loaded file: " +
                                                 c.fileName));
        EXPECT_EQ(dialog.fileName(), c.fileName);
        EXPECT_FALSE(dialog.dialogOpen());
        EXPECT_TRUE(dialog.loaded().has("weekName"));
    }
    // No record was taken between the cases, so the 0 from the last file shows that a newer load
    // replaces the one still waiting. Taking it leaves nothing behind, so a record is handed over
    // once.
    const Dynamic taken = dialog.takeLoaded();
    EXPECT_EQ(taken["weekCharacters"].asInt(), 0);
    EXPECT_TRUE(dialog.loaded().isNull());
}

TEST_F(EditorFileDialogTest, BadFilesAreRefusedAndTheEditorKeepsWhatItHad) {
    struct Case {
        const char* what;
        std::string text;
        bool problemLine;
    };
    // `problemLine` is true where the text does not yield an object at all, and false where an
    // object is read but a required field is absent or null; that refusal comes without the
    // "Problem loading file" line.
    const Case cases[] = {
        {"no weekCharacters", R"({"weekName": "W"})", false},
        {"null weekName", R"({"weekName": null, "weekCharacters": []})", false},
        {"not JSON", R"({"weekName": "W", )", true},
        {"an array", R"([{"weekName": "W", "weekCharacters": []}])", true},
        {"a string", R"("weekName")", true},
        {"empty", "", true},
        {"a BOM alone", "\xEF\xBB\xBF", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loaded anew for each case, so that there is an accepted name to keep and a waiting
        // record to lose.
        loadFile("good.json", R"({"weekName": "G", "weekCharacters": []})");
        // Drops the success line of good.json, which would otherwise break the check for
        // "Successfully" below.
        log.clear();
        loadFile("bad.json", c.text);
        // The record of good.json was never taken, so null here means that a refused load also
        // discards what was waiting; the file name is what survives.
        EXPECT_TRUE(dialog.loaded().isNull());
        EXPECT_EQ(dialog.fileName(), "good");
        EXPECT_FALSE(dialog.dialogOpen());
        EXPECT_FALSE(log.contains("Successfully"));
        EXPECT_EQ(log.contains("Problem loading file"), c.problemLine);
    }
}

TEST_F(EditorFileDialogTest, AFileThatCannotBeReadIsRefusedSayingWhy) {
    // This file is never written, so the dialog succeeds and the failure comes from reading.
    script->choosePath(folder.str() + "gone.json");
    dialog.load();
    frame();
    EXPECT_TRUE(log.contains("Cannot read " + folder.str() + "gone.json"));
    EXPECT_FALSE(log.contains("Successfully"));
    EXPECT_FALSE(dialog.dialogOpen());
    EXPECT_EQ(dialog.fileName(), "week1");
}

TEST_F(EditorFileDialogTest, TheOpenDialogListsJsonAndReportsCancelAndError) {
    script->cancel();
    dialog.load();
    frame();
    // Looked at before the second load() adds another request to the list.
    const DialogRequest& asked = script->requests().at(0);
    EXPECT_EQ(asked.kind, DialogRequest::Kind::Open);
    ASSERT_EQ(asked.filters.size(), 1u);
    EXPECT_EQ(asked.filters[0].description, "JSON");
    EXPECT_EQ(asked.filters[0].extension, "json");
    script->fail();
    dialog.load();
    frame();
    // Unlike a cancelled save, a cancelled load does leave a line, and neither line carries a
    // level such as "[ERROR]".
    EXPECT_THAT(messages(), ElementsAre("Cancelled file loading.", "Problem loading file"));
    EXPECT_EQ(dialog.fileName(), "week1");
    EXPECT_FALSE(dialog.dialogOpen());
}

TEST_F(EditorFileDialogTest, OnlyTheNewestDialogIsHeard) {
    // A save dialog left open when a load starts is closed: the answer goes to the load, and
    // the save that was superseded writes nothing.
    dialog.save(week(), "week1.json");
    folder.write("w2.json", R"({"weekName": "W", "weekCharacters": []})");
    dialog.load();
    // One answer for two calls: if the replaced save still listened, it could take this path and
    // write over the file about to be loaded.
    script->choosePath(folder.str() + "w2.json");
    frame();
    EXPECT_THAT(messages(), ElementsAre("Successfully loaded file: w2"));
    EXPECT_FALSE(dialog.dialogOpen());
    // The file still holds its own text, so the week record of the first save never reached it.
    EXPECT_EQ(readFile(folder.path() / "w2.json"), R"({"weekName": "W", "weekCharacters": []})");

    // An open dialog replaced by a save is closed: it takes no answer.
    log.clear();
    dialog.load();
    script->choosePath(folder.str() + "new-save.json");
    dialog.save(week(), "w2.json");
    frame();
    EXPECT_THAT(messages(), ElementsAre("[NOTICE] Successfully saved file."));
    // The single answer was used up by the save, the dialog that remained.
    EXPECT_EQ(script->queuedAnswers(), 0u);
}

TEST_F(EditorFileDialogTest, ASaveDialogLeftOpenNeverWritesOverANewerSave) {
    // The user opens the save dialog, leaves it, edits, saves again: only the newest record is
    // ever written, whichever dialog the answer reaches first.
    Dynamic record = week();
    dialog.save(record, "week1.json");
    // Changed between the two saves so that their texts differ and the file shows which one was
    // written.
    record.set("weekName", "edited later");
    dialog.save(record, "week1.json");
    script->choosePath(folder.str() + "week1.json");
    frame();
    EXPECT_EQ(readFile(folder.path() / "week1.json"), EditorFileDialog::serialise(record));
    EXPECT_THAT(messages(), ElementsAre("[NOTICE] Successfully saved file."));
    EXPECT_FALSE(dialog.dialogOpen());

    // An editor that left and came back is still the same editor: its save dialog left open is
    // closed by the new one's.
    log.clear();
    {
        EditorFileDialog leaving("week", {"weekName"}, "week1");
        // Its dialog is still unanswered when the editor is destroyed at the end of this block.
        leaving.save(week(), "week1.json");
    }
    EditorFileDialog back("week", {"weekName"}, "week1");
    back.save(record, "week1.json");
    script->choosePath(folder.str() + "week1.json");
    frame();
    // The file held this text already from the first half. What matters is that it was not
    // replaced by the record of the editor that left, whose weekName is still the unedited one.
    EXPECT_EQ(readFile(folder.path() / "week1.json"), EditorFileDialog::serialise(record));
    EXPECT_FALSE(back.dialogOpen());
}

TEST_F(EditorFileDialogTest, AnEditorThatLeftStillGetsItsConfirmedSaveWrittenButHearsNothing) {
    {
        EditorFileDialog leaving("dialogue", {"weekName"}, "dialogue");
        leaving.save(week(), "dialogue.json");
        // The first argument differs from the one above, and the save's dialog stays open beside
        // this one. Both editors are gone when the block ends.
        auto load = std::make_unique<EditorFileDialog>("portrait", std::vector<std::string>{}, "x");
        load->load();
    }
    script->choosePath(folder.str() + "dialogue.json");
    // A second answer that nobody should take: the save uses the first, and the open dialog went
    // away with its editor, so one is left in the queue.
    script->choosePath(folder.str() + "unused.json");
    frame();
    EXPECT_EQ(readFile(folder.path() / "dialogue.json"), EditorFileDialog::serialise(week()));
    // The file is written, but no success line appears, since the editor that would log it no
    // longer exists.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(script->queuedAnswers(), 1u);
}

TEST_F(EditorFileDialogTest, TypingSilencesTheVolumeKeysAndTheEditorsOwn) {
    using flixel::FlxG;
    // Set on TitleState alone, so the values found in FlxG::sound at the end must have been copied
    // from here.
    TitleState::muteKeys = {48, 96};
    TitleState::volumeDownKeys = {189};
    TitleState::volumeUpKeys = {187, 107};
    // The result is the opposite of the argument: false while typing, true once the keys may act
    // again.
    EXPECT_FALSE(editors::TypingRule::apply(true));
    EXPECT_TRUE(FlxG::sound.muteKeys.empty());
    EXPECT_TRUE(FlxG::sound.volumeDownKeys.empty());
    EXPECT_TRUE(FlxG::sound.volumeUpKeys.empty());

    EXPECT_TRUE(editors::TypingRule::apply(false));
    // The lists were empty a moment ago, so they are refilled from TitleState rather than left as
    // they were.
    EXPECT_EQ(FlxG::sound.muteKeys, (std::vector<int>{48, 96}));
    EXPECT_EQ(FlxG::sound.volumeDownKeys, (std::vector<int>{189}));
    EXPECT_EQ(FlxG::sound.volumeUpKeys, (std::vector<int>{187, 107}));
}

}  // namespace
