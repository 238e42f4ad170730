// A chart (and, after a NUL byte, the song's events file) opened in the chart editor on a
// headless game, edited as a user edits it and saved: a note and an event placed with clicks,
// the section copied and pasted onward, the entry at the top of the event column selected and
// its fields typed into, a mirror, a swap and a copy of the last section; the saved chart and
// events must read back as a chart, and every note placed must have been saved with a time.

#include "fuzz/support/FuzzSupport.h"

#include "Paths.h"
#include "PlaySession.h"
#include "Song.h"
#include "editors/ChartingState.h"

#include <backend/HeadlessBackend.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxState.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <lime/app/Application.h>
#include <openfl/Lib.h>
#include <process/ProcessReset.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using editors::ChartingState;
using flixel::input::keyboard::FlxKey;

// One game for every input; each input opens a new editor in it.
struct Game {
    backend::HeadlessBackend* backend = nullptr;
    std::unique_ptr<lime::app::Application> app;
    std::shared_ptr<flixel::FlxGame> game;

    Game() {
        auto owned = std::make_unique<backend::HeadlessBackend>(backend::HeadlessDrawing::None);
        backend = owned.get();
        backend::setCurrent(std::move(owned));
        app = std::make_unique<lime::app::Application>();
        backend::WindowAttributes attributes;
        attributes.width = 1280;
        attributes.height = 720;
        attributes.title = "fuzz";
        app->createWindow(attributes);
        game = std::make_shared<flixel::FlxGame>(
            1280, 720, flixel::FlxGame::factoryOf<flixel::FlxState>(), 60, 60, true, false);
        openfl::Lib::current->addChild(game);
        frames(1);
    }

    // An error no one caught stops the game: that is a finding.
    void frames(int n) {
        if (app->runFrames(n) != n)
            std::abort();
    }

    void mouse(backend::EventType type, double worldX, double worldY) {
        const auto& scroll = flixel::FlxG::camera->scroll;
        backend::Event event;
        event.type = type;
        event.x = worldX - scroll.x;
        event.y = worldY - scroll.y;
        backend->inject(event);
        frames(1);
    }
    void key(int code, bool down) {
        backend::Event event;
        event.type = down ? backend::EventType::KeyDown : backend::EventType::KeyUp;
        event.keyCode = code;
        backend->inject(event);
    }
    // A click on the editor's world: the centre of a grid cell is (40 * column + 20, ...).
    void click(double worldX, double worldY) {
        mouse(backend::EventType::MouseMove, worldX, worldY);
        mouse(backend::EventType::MouseDown, worldX, worldY);
        mouse(backend::EventType::MouseUp, worldX, worldY);
    }
};

class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& path)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~WorkingFolder() { std::filesystem::current_path(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

// Switches to `next` without the doors and waits (a few frames at most) until it is the state.
template <class T>
T& switchTo(Game& g, std::shared_ptr<T> next) {
    using flixel::addons::transition::FlxTransitionableState;
    FlxTransitionableState::skipNextTransIn = true;
    FlxTransitionableState::skipNextTransOut = true;
    flixel::FlxG::switchState(next);
    for (int i = 0; i < 10 && flixel::FlxG::state != next.get(); ++i)
        g.frames(1);
    if (flixel::FlxG::state != next.get())
        std::abort();
    return *next;
}

Game& game() {
    static Game instance;
    return instance;
}

// The selected entry, when it is one the click placed: its time must be a number.
void checkPlacedTime(const ChartingState& state) {
    const Dynamic placed = state.curSelectedNote;
    if (!placed.isNull() && !(placed[0].isNumber() && std::isfinite(placed[0].asFloat())))
        std::abort();
}

// What the editor saves must read back as a chart.
void readBack(const std::string& text) {
    try {
        const SongChart again = Song::parseJSONshit(text);
        if (!again.data.isObject())
            std::abort();
    } catch (const ChartError&) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    const fuzz::Halves input = fuzz::splitAtNul(data, size);
    SongChart chart;
    try {
        chart = Song::parseJSONshit(input.first);
    } catch (const ChartError&) {
        return 0;
    }
    Song::onLoadJson(chart);

    // The editor reads the events file from the asset folder, where the song's name leads; the
    // working folder is the asset folder's while the editor runs.
    auto& folder = fuzz::AssetFolder::instance();
    const WorkingFolder inFolder(folder.root());
    const std::string song = Paths::toSongPath(chart.song());
    const bool eventsFile = input.found && Paths::isSafeAssetName(song, "song");
    if (eventsFile)
        folder.write("data/" + song + "/events.json", input.second);

    Game& g = game();
    ChartingState::curSec = 0;
    ChartingState::lastSong.clear();
    PlaySession::SONG = chart;
    ChartingState* state = &switchTo(g, std::make_shared<ChartingState>());
    g.frames(1);
    if (eventsFile)
        state->loadEventsFile();

    g.click(3 * 40 + 20, 5 * 40 + 20);  // lane 2, step 5
    checkPlacedTime(*state);
    g.click(0 * 40 + 20, 2 * 40 + 20);  // an event, step 2
    checkPlacedTime(*state);
    state->copySection();
    state->changeSection(ChartingState::curSec + 1);
    state->pasteSection(true, true);
    g.click(6 * 40 + 20, 1 * 40 + 20);  // lane 5, step 1
    checkPlacedTime(*state);
    // CONTROL-click selects what is at the top of the event column; its fields are typed into.
    g.key(FlxKey::CONTROL, true);
    g.click(0 * 40 + 20, 0 * 40 + 20);
    g.key(FlxKey::CONTROL, false);
    state->onInputTextChanged(ChartingState::TextField::StrumTime, "250");
    state->onInputTextChanged(ChartingState::TextField::EventValue1, "1");
    state->changeNoteSustain(100);
    state->mirrorNotes();
    state->swapSection();
    state->copyLastSection(1);
    g.frames(1);

    readBack(state->getChartJson());
    readBack(state->getEventsJson());
    switchTo(g, std::make_shared<flixel::FlxState>());
    return 0;
}
