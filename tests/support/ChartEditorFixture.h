#pragma once
// The chart editor running headless over the generated assets, on a chart given by the test
// and an instrumental of a chosen length, with the mouse and keys driven from the test.

#include "Conductor.h"
#include "PlaySession.h"
#include "editors/ChartingState.h"
#include "support/BuiltAssetsTest.h"
#include "support/FakeAssets.h"
#include "support/HeadlessGame.h"

#include <Dynamic.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>

#include <filesystem>
#include <memory>
#include <string>

namespace chart_editor_test {

using editors::ChartingState;

inline Dynamic note(double time, int lane, double sustain = 0) {
    return Dynamic::array({time, lane, sustain});
}

inline Dynamic section(Dynamic notes = Dynamic::array(), bool mustHit = true, double beats = 4) {
    return Dynamic::object({{"sectionBeats", beats},
                            {"mustHitSection", mustHit},
                            {"sectionNotes", notes},
                            {"changeBPM", false},
                            {"bpm", 150}});
}

// A chart "Fixture Song" at 150 bpm (a step is 100 ms, a 4-beat section 1600 ms).
inline SongChart chart(Dynamic sections, Dynamic events = Dynamic::array()) {
    return SongChart(Dynamic::object({{"song", "Fixture Song"},
                                      {"bpm", 150},
                                      {"speed", 1},
                                      {"needsVoices", false},
                                      {"player1", "hero"},
                                      {"player2", "rival"},
                                      {"stage", "hallway"},
                                      {"notes", sections},
                                      {"events", events}}));
}

class ChartEditorTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
    }
    void TearDown() override {
        game.reset();
        BuiltAssetsTest::TearDown();
    }

    // Starts the editor on `song` (null: none loaded) with an instrumental of that length.
    ChartingState& start(SongChart song, double instSeconds = 10) {
        PlaySession::SONG = song;
        songs_.addSound("songs", "fixture-song/Inst.ogg", instSeconds);
        // No opening door: the editor takes input from its first frame.
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        game = std::make_unique<HeadlessGame>([] { return std::make_shared<ChartingState>(); });
        game->frames(2);
        auto* editor = dynamic_cast<ChartingState*>(flixel::FlxG::state);
        EXPECT_NE(editor, nullptr);
        return *editor;
    }
    ChartingState& editor() const { return *dynamic_cast<ChartingState*>(flixel::FlxG::state); }

    void tap(int key) { game->tap(key); }
    void tapWith(int held, int key) { game->tapWith(held, key); }
    // The mouse over a point of the editor's world (where the camera shows it).
    void mouseAt(double worldX, double worldY) {
        const auto& scroll = flixel::FlxG::camera->scroll;
        backend::Event move;
        move.type = backend::EventType::MouseMove;
        move.x = worldX - scroll.x;
        move.y = worldY - scroll.y;
        game->backend->inject(move);
        game->frames(1);
    }
    void click(double worldX, double worldY, int held = 0) {
        mouseAt(worldX, worldY);
        if (held)
            game->press(held);
        backend::Event down;
        down.type = backend::EventType::MouseDown;
        game->backend->inject(down);
        game->frames(1);
        backend::Event up;
        up.type = backend::EventType::MouseUp;
        game->backend->inject(up);
        if (held)
            game->release(held);
        game->frames(1);
    }
    // Centre of the cell of a grid column (0 events, 1-8 lanes) at a step of the section.
    static double cellX(int column) { return column * 40 + 20; }
    static double stepY(int step) { return step * 40 + 20; }

    std::unique_ptr<HeadlessGame> game;
    testing_support::FakeAssets songs_;

private:
};

}  // namespace chart_editor_test
