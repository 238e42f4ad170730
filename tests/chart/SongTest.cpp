// Chart files: where they are read from, what is forgiven, the older layout's conversions and
// the errors a broken file gives.

#include "support/AssetFixture.h"

#include "Paths.h"
#include "Song.h"
#include "StageData.h"

#include <Log.h>
#include <haxe/Json.h>

namespace {

// Writes chart text under assets/data and loads it back through Song::loadFromJson, which takes a
// file name and a song name. On the way the loader drops trailing junk, parses the rest, converts
// older fields, notes and note types, and records the next stage's folder in
// StageData::forceNextDirectory. The returned SongChart gives typed access and keeps the
// underlying record in its data field. Text that can't be used ends in a ChartError instead.
class SongTest : public AssetFixture {
protected:
    // Folder and file are used as given, so they must already be in path form for the loader to
    // find them.
    void writeChart(const std::string& folder, const std::string& file, const std::string& text) {
        writeFile("assets/data/" + folder + "/" + file + ".json", text);
    }

    std::string json(const Dynamic& value) { return haxe::Json::stringify(value); }
};

// A small valid chart. Its empty events list marks it as the newer layout, so its notes are not
// searched for events.
const char* kChart = R"({"song":{"song":"Duel Beat","bpm":150,"events":[],"notes":[]}})";

// Both arguments are cleaned to path form: "Duel Beat-Hard" names the file duel-beat-hard.json and
// "Duel Beat" its folder.
TEST_F(SongTest, ReadsTheChartAtItsSongPath) {
    writeChart("duel-beat", "duel-beat-hard", kChart);
    SongChart song = Song::loadFromJson("Duel Beat-Hard", "Duel Beat");
    EXPECT_EQ(song.song(), "Duel Beat");
    EXPECT_EQ(song.bpm(), 150);
}

// The flag is set by the load itself, so a false in the file is overwritten and a missing one is
// filled in. Parsing text directly does the same.
TEST_F(SongTest, EveryLoadedChartIsFitForScoring) {
    writeChart("x", "x", R"({"song":{"song":"X","validScore":false,"events":[]}})");
    EXPECT_TRUE(Song::loadFromJson("x", "x").validScore());
    EXPECT_TRUE(Song::parseJSONshit(R"({"song":{}})").validScore());
}

// The text is cut after its last closing brace before parsing. The junk must not contain a brace
// of its own, or the cut would fall inside it.
TEST_F(SongTest, TextAfterTheLastClosingBraceIsIgnored) {
    for (std::string junk :
         {std::string("\0", 1), std::string("\njunk line"), std::string(" ]x")}) {
        writeChart("x", "x", std::string(kChart) + junk);
        SongChart song = Song::loadFromJson("x", "x");
        EXPECT_EQ(song.song(), "Duel Beat") << junk;
    }
}

// The cases fail at successive steps: no brace to cut at, a missing "song", a "song" that is text
// and not a record, and text that has its braces but doesn't parse. Each message also names the
// file.
TEST_F(SongTest, BrokenChartsGiveClearErrors) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (Case c : {Case{"no brace here at all", "no closing brace"}, Case{"", "no closing brace"},
                   Case{R"({"notsong":{}})", "no \"song\" record"},
                   Case{R"({"song":"Duel Beat"})", "no \"song\" record"},
                   Case{R"({"song":{"bpm":}})", "not valid JSON"}}) {
        writeChart("x", "x", c.text);
        try {
            Song::loadFromJson("x", "x");
            // Without this a chart that loads by mistake would pass the test, since the checks sit
            // in the catch block.
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const ChartError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("assets/data/x/x.json"), std::string::npos);
        }
    }
}

TEST_F(SongTest, MissingFileIsAnError) {
    EXPECT_THROW(Song::loadFromJson("nothing", "nowhere"), ChartError);
}

// Real charts exist at the outside path and at x/x. The song "..." is a special case: cleaning
// drops only its first full stop and leaves "..", so the check has to look at the cleaned form.
TEST_F(SongTest, NamesThatLeaveTheChartFolderAreRefused) {
    writeFile("assets/secret.json", kChart);
    writeChart("x", "x", kChart);
    haxe::Log::Capture log;
    for (auto [name, song] :
         {std::pair{"../../secret", "x"}, std::pair{"x", "../.."}, std::pair{"x", "..."},
          std::pair{"/etc/passwd", "x"}, std::pair{"x", "a/b"}}) {
        EXPECT_THROW(Song::loadFromJson(name, song), ChartError) << name << " " << song;
    }
    EXPECT_TRUE(log.contains("Refusing"));
}

// The older field is moved, not copied: its key stays in the record with a null value.
TEST_F(SongTest, Player3BecomesPartnerVersion) {
    writeChart("x", "x", R"({"song":{"player3":"partner","events":[]}})");
    SongChart song = Song::loadFromJson("x", "x");
    EXPECT_EQ(song.partnerVersion(), "partner");
    EXPECT_TRUE(song.data.has("player3"));
    EXPECT_TRUE(song.data["player3"].isNull());
}

// With both fields present nothing is moved, and the older one keeps its value.
TEST_F(SongTest, PartnerVersionWinsOverPlayer3) {
    writeChart("x", "x", R"({"song":{"player3":"old","partnerVersion":"new","events":[]}})");
    SongChart song = Song::loadFromJson("x", "x");
    EXPECT_EQ(song.partnerVersion(), "new");
    EXPECT_EQ(song.data["player3"].asString(), "old");
}

// This chart has no events list, so notes in a lane below 0 are events in the older layout.
// [1000,-1,"Hey!","Hero","0.6"] becomes [1000,[["Hey!","Hero","0.6"]]]: the lane is dropped, the
// rest is grouped under its time, and the note leaves its section. Order is kept across sections.
TEST_F(SongTest, NegativeLaneNotesMoveIntoEventsInOrder) {
    writeChart("x", "x", R"({"song":{"notes":[
        {"sectionNotes":[[1000,-1,"Hey!","Hero","0.6"],[1100,-1,"Flash","a","b"],[1200,2,0]]},
        {"sectionNotes":[[1300,0,0],[1400,-3,"Zoom","1",""]]}]}})");
    SongChart song = Song::loadFromJson("x", "x");
    Dynamic expectedEvents = haxe::Json::parse(
        R"([[1000,[["Hey!","Hero","0.6"]]],[1100,[["Flash","a","b"]]],[1400,[["Zoom","1",""]]]])");
    EXPECT_EQ(song.events(), expectedEvents) << song.events().toString();
    EXPECT_EQ(song.section(0).sectionNotes(), haxe::Json::parse("[[1200,2,0]]"));
    EXPECT_EQ(song.section(1).sectionNotes(), haxe::Json::parse("[[1300,0,0]]"));
    EXPECT_EQ(song.eventGroup(0).eventName(0), "Hey!");
}

// An events list that is present, even an empty one, switches the conversion off.
TEST_F(SongTest, ChartWithEventsKeepsNegativeLanes) {
    writeChart("x", "x", R"({"song":{"events":[],"notes":[
        {"sectionNotes":[[1000,-1,"Hey!","Hero","0.6"]]}]}})");
    SongChart song = Song::loadFromJson("x", "x");
    EXPECT_EQ(song.events().size(), 0u);
    EXPECT_EQ(song.section(0).sectionNotes().size(), 1u);
}

// The number picks a name by position: 1 gives "Alt Animation", and 2.0 counts as 2. Text is left
// alone, and an unknown number becomes the empty type with a log line.
TEST_F(SongTest, NumberedNoteTypesBecomeTheirNames) {
    writeChart("x", "x", R"({"song":{"events":[],"notes":[{"sectionNotes":[
        [0,0,0,0],[1,1,0,1],[2,2,0,2.0],[3,3,0,3],[4,4,0,4],[5,5,0,5],[6,6,0,"Custom"],
        [7,7,0,99],[8,0,0]]}]}})");
    haxe::Log::Capture log;
    Dynamic notes = Song::loadFromJson("x", "x").section(0).sectionNotes();
    std::vector<std::string> types;
    // Stops before the ninth note, which has only three entries; the last check makes sure no type
    // was added to it.
    for (std::size_t i = 0; i < 8; ++i) {
        types.push_back(notes[i][3].asString("<not text>"));
    }
    EXPECT_EQ(types, (std::vector<std::string>{"", "Alt Animation", "Hey!", "Hurt Note",
                                               "Partner Sing", "No Animation", "Custom", ""}));
    EXPECT_TRUE(log.contains("Unknown note type 99"));
    EXPECT_EQ(notes[8].size(), 3u);
}

// The file named "events" goes with a chart that is already chosen, so loading it must not change
// the stage folder set before. The two character fields exist afterwards although the file has
// neither.
TEST_F(SongTest, EventsFileGetsNullCharacterFieldsAndLeavesTheStageFolder) {
    writeChart("x", "events", R"({"song":{"events":[[500,[["Hey!","",""]]]]}})");
    StageData::forceNextDirectory = "hallway";
    SongChart events = Song::loadFromJson("events", "x");
    EXPECT_EQ(StageData::forceNextDirectory, "hallway");
    EXPECT_EQ(events.events().size(), 1u);
    EXPECT_TRUE(events.data.has("partnerVersion"));
    EXPECT_TRUE(events.data.has("player3"));
}

TEST_F(SongTest, LoadingAChartSetsTheNextStageFolder) {
    // The stage file has to exist before the load, because the loader reads its directory at once.
    addAsset("default", "stages/hallway.json", R"({"directory":"hallway"})");
    writeChart("x", "x", R"({"song":{"stage":"hallway","events":[]}})");
    Song::loadFromJson("x", "x");
    EXPECT_EQ(StageData::forceNextDirectory, "hallway");
}

// Values of an unexpected shape are passed over but keep their place, so the section after the 5
// is still number 1. The note [2,-1] does have a negative lane and moves; its missing name and
// values become null.
TEST_F(SongTest, OddlyShapedSectionsAndNotesLoadAsTheyAre) {
    writeChart("x", "x", R"({"song":{"notes":[5, {"sectionNotes":[1, [], [1], [1,"x"], [2,-1]]},
        {"sectionNotes":null}, {}], "player3":7}})");
    SongChart song = Song::loadFromJson("x", "x");
    EXPECT_EQ(song.section(1).sectionNotes(), haxe::Json::parse(R"([1, [], [1], [1,"x"]])"));
    EXPECT_EQ(song.events(), haxe::Json::parse("[[2,[[null,null,null]]]]"));
    // The number 7 reads as the text "7".
    EXPECT_EQ(song.partnerVersion(), "7");
}

// The record is kept whole, so fields without an accessor aren't lost.
TEST_F(SongTest, FieldsTheReaderDoesNotKnowSurvive) {
    writeChart("x", "x", R"({"song":{"events":[],"myField":[1,2],"bpm":150.5}})");
    SongChart song = Song::loadFromJson("x", "x");
    EXPECT_EQ(song.data["myField"], Dynamic::array({1, 2}));
    EXPECT_EQ(song.bpm(), 150.5);
}

}  // namespace
