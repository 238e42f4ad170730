#pragma once
// A play state set up over the generated assets on the hallway (or another stage), with song
// events in its chart, for tests that fire events and look at what they changed.

#include "PlayState.h"
#include "support/PlaySetUpFixture.h"

#include <Dynamic.h>

#include <memory>
#include <string>
#include <vector>

namespace events_test {

// One chart event: its time and one (name, value 1, value 2) entry.
struct ChartEvent {
    double time;
    std::string name, value1, value2;
};

class EventsTest : public PlaySetUpTest {
protected:
    // A play created from the small chart on `stage`, with `events` in the chart; `withHold`
    // adds a held note of the player's, whose pieces follow the scroll speed.
    std::unique_ptr<PlayState> makePlay(const std::vector<ChartEvent>& events = {},
                                        const std::string& stage = "hallway",
                                        bool withHold = false) {
        if (stage == "hallway")
            addHallwayArt();
        SongChart song = chart("Fixture Song", stage);
        if (withHold)
            song.data["notes"][std::size_t(0)]["sectionNotes"].push(
                Dynamic::array({800, 1, 600, ""}));
        Dynamic list = Dynamic::array();
        for (const ChartEvent& e : events)
            list.push(Dynamic::array(
                {e.time, Dynamic::array({Dynamic::array({e.name, e.value1, e.value2})})}));
        song.data.set("events", list);
        PlayState::SONG = song;
        auto play = std::make_unique<PlayState>();
        play->create();
        return play;
    }
};

}  // namespace events_test
