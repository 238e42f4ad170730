// The song event table: every row does something in play or is the chart editor's only, and
// every event the shipped charts use is a row that acts.

#include "EventsFixture.h"

#include "Character.h"
#include "ChartEventGroup.h"
#include "Hero.h"
#include "Song.h"
#include "SongEventTable.h"

#include <flixel/FlxCamera.h>

#include "support/BuiltAssetsTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace {

using events_test::EventsTest;

// What the events can change on the hallway, as one text to compare.
std::string observed(PlayState& play) {
    // A shake shows in the cameras' offsets once they have run a frame.
    play.camGame->update(1.0 / 60);
    play.camHUD->update(1.0 / 60);
    std::ostringstream out;
    out << play.camGame->zoom << ' ' << play.camHUD->zoom << ' ' << play.defaultCamZoom << ' '
        << play.camGame->shakeOffset().x << ',' << play.camGame->shakeOffset().y << ' '
        << play.partnerSpeed << ' ' << play.songSpeed() << ' ' << bool(play.songSpeedTween) << ' '
        << play.isCameraOnForcedPos << ' ' << play.camFollow->x << ',' << play.camFollow->y;
    for (const Character* c :
         {static_cast<Character*>(play.hero.get()), play.rival.get(), play.partner.get()})
        out << " | " << c->curCharacter << ' ' << c->animation.name() << ' ' << c->specialAnim
            << ' ' << c->idleSuffix << ' ' << c->heyTimer;
    return out.str();
}

TEST_F(EventsTest, EveryRowActsInPlayOrIsTheEditorsOnly) {
    // Values with which each event changes something on the hallway.
    const std::map<std::string, std::pair<std::string, std::string>> seen{
        {"Duelbeat Spotlight", {"1", ""}},         {"Hey!", {"", ""}},
        {"Set Partner Speed", {"2", ""}},          {"Add Camera Zoom", {"", ""}},
        {"Play Animation", {"hey", "hero"}},       {"Camera Follow Pos", {"100", ""}},
        {"Alt Idle Animation", {"hero", "-alt"}},  {"Screen Shake", {"0.5, 0.01", ""}},
        {"Change Character", {"0", "bellkeeper"}}, {"Change Scroll Speed", {"2", "0"}},
    };
    // Events whose pieces only their own stages build (tests/setpieces, tests/stagesets).
    const std::set<std::string> needStage{"Harbor Glow", "Kill Minions", "BG Freaks Expression",
                                          "Trigger BG Ghouls"};

    std::set<std::string> names;
    for (const SongEvent& row : songEventTable()) {
        SCOPED_TRACE('"' + row.name + '"');
        EXPECT_TRUE(names.insert(row.name).second) << "named twice";
        EXPECT_EQ(findSongEvent(row.name), &row);
        if (row.editorOnly) {
            EXPECT_FALSE(row.act || row.prepare || row.earlyTriggerMs) << "ignored by play";
            continue;
        }
        if (!row.act) {
            ADD_FAILURE() << "acts in play unless it is the editor's only";
            continue;
        }
        if (needStage.count(row.name))
            continue;
        const auto values = seen.find(row.name);
        if (values == seen.end()) {
            ADD_FAILURE() << "no values given with which to see what it does";
            continue;
        }
        const auto& [value1, value2] = values->second;
        // In the chart, far ahead, so what it prepares is there when it is fired by hand.
        auto play = makePlay({{100000, row.name, value1, value2}});
        const std::string before = observed(*play);
        play->triggerEventNote(row.name, value1, value2);
        EXPECT_NE(observed(*play), before);
    }
    EXPECT_EQ(findSongEvent("add camera zoom"), nullptr) << "names are matched exactly";
}

using ShippedChartsTest = testing_support::BuiltAssetsTest;

TEST_F(ShippedChartsTest, EveryEventOfTheShippedChartsIsARowThatActs) {
    namespace fs = std::filesystem;
    int charts = 0, events = 0;
    for (const auto& folder : fs::directory_iterator(fs::path(BVP_ASSET_ROOT) / "assets/data")) {
        if (!folder.is_directory())
            continue;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            // The song's dialogue sits beside its charts and its events file.
            if (file.path().extension() != ".json" || file.path().stem() == "dialogue")
                continue;
            SCOPED_TRACE(file.path().string());
            SongChart chart;
            ASSERT_NO_THROW(chart = Song::loadFromJson(file.path().stem().string(),
                                                       folder.path().filename().string()));
            ++charts;
            for (const Dynamic& record : chart.events().items()) {
                const ChartEventGroup group(record);
                for (std::size_t i = 0; i < group.eventCount(); ++i, ++events) {
                    const SongEvent* row = findSongEvent(group.eventName(i));
                    EXPECT_TRUE(row && !row->editorOnly)
                        << '"' << group.eventName(i) << "\" at " << group.time();
                }
            }
        }
    }
    EXPECT_GT(charts, 0);
    EXPECT_GT(events, 0);
}

}  // namespace
