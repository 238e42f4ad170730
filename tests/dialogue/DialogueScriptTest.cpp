/*
 * Checks how dialogue JSON becomes lines. parseDialogue() reads a file into a DialogueScript,
 * whose dialogue() gives the entries; the getters of a DialogueEntry put defaults in place of
 * missing or unusable values. The script tests need asset files and so use the fixture, while the
 * entry tests parse strings directly.
 */
#include "dialogue/DialogueFixture.h"

#include "DialogueBoxVorne.h"

#include <gtest/gtest.h>

#include <cmath>

using DialogueScriptTest = DialogueFixture;

TEST_F(DialogueScriptTest, ParsesLinesAndSkipsNullOnes) {
    addAsset("default", "data/song/dialogue.json", R"({"dialogue": [
        {"portrait": "pelmo", "expression": "talk", "text": "Hi!", "boxState": "angry",
         "speed": 0.1, "sound": "beep"},
        null,
        {"portrait": "hero"}]})");
    const DialogueScript script = DialogueBoxVorne::parseDialogue("assets/data/song/dialogue.json");
    const auto lines = script.dialogue();
    // The null is dropped, so "hero" moves up to index 1. ASSERT ends the test on a wrong count,
    // before the indexing below could run past the end.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].portrait(), "pelmo");
    EXPECT_EQ(lines[0].expression(), "talk");
    EXPECT_EQ(lines[0].text(), "Hi!");
    EXPECT_EQ(lines[0].boxState(), "angry");
    EXPECT_DOUBLE_EQ(lines[0].speed(), 0.1);
    EXPECT_EQ(lines[0].sound(), "beep");
    EXPECT_EQ(lines[1].portrait(), "hero");
    EXPECT_FALSE(lines[1].expression());
}

// Cut-off JSON, an empty file, a number in place of the list, a top-level array and a missing file
// all end as an empty list, which the box treats as a dialogue already over.
TEST_F(DialogueScriptTest, MalformedOrEmptyFilesGiveNoLines) {
    addAsset("default", "data/a.json", "{ \"dialogue\": [");
    addAsset("default", "data/b.json", "");
    addAsset("default", "data/c.json", R"({"dialogue": 5})");
    addAsset("default", "data/d.json", "[1, 2]");
    for (const char* path : {"assets/data/a.json", "assets/data/b.json", "assets/data/c.json",
                             "assets/data/d.json", "assets/data/missing.json"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(DialogueBoxVorne::parseDialogue(path).dialogue().empty());
    }
}

TEST(DialogueEntryTest, DefaultsForMissingAndUnusableValues) {
    struct Case {
        const char* json;
        const char* text;
        const char* boxState;
        double speed;
        const char* sound;
    };
    // A numeric speed is kept, even 0 or -1; a missing or non-numeric one becomes 0.05.
    const Case cases[] = {
        {"{}", " ", "normal", 0.05, "dialogue"},
        {R"({"text": "", "boxState": "loud", "speed": "fast", "sound": "  \t"})", " ", "normal",
         0.05, "dialogue"},
        {R"({"text": 3, "boxState": "normal", "speed": 0, "sound": "../../secret"})", " ", "normal",
         0, "dialogue"},
        {R"({"text": "ok", "boxState": "angry", "speed": -1, "sound": "tick"})", "ok", "angry", -1,
         "tick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const DialogueEntry line(haxe::Json::parse(c.json));
        EXPECT_EQ(line.text(), c.text);
        EXPECT_EQ(line.boxState(), c.boxState);
        EXPECT_DOUBLE_EQ(line.speed(), c.speed);
        EXPECT_EQ(line.sound(), c.sound);
    }
}

TEST(DialogueEntryTest, FillDefaultsWritesTextStateAndSpeedBack) {
    Dynamic record = haxe::Json::parse(R"({"boxState": "loud"})");
    // The entry works on the same object as record, not on a copy, so what fillDefaults() writes
    // can be read back from record.
    DialogueEntry line(record);
    line.fillDefaults();
    EXPECT_EQ(record["text"].asString(), " ");
    EXPECT_EQ(record["boxState"].asString(), "loud");  // kept; the bubble still shows "normal"
    EXPECT_DOUBLE_EQ(record["speed"].asFloat(), 0.05);
    EXPECT_FALSE(record.has("sound"));
}
