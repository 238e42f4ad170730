/*
 * Opens the chart editor on the session's chart, or on a new default one, and holds the ways out
 * to test play, the play state and the editors menu. create repairs the chart's lists and tempos
 * first, because buildScene works out times and positions from them. buildScene then makes the
 * sprites, text and tab pages in an order that decides both what is drawn on top and what later
 * steps can already use. The snap, section, vortex switch and last song are static, so they
 * outlive one editor object and let a second visit resume where the first stopped.
 */
#include "editors/ChartingState.h"

#include "AttachedSprite.h"
#include "Conductor.h"
#include "CoolUtil.h"
#include "DiscordClient.h"
#include "HealthIcon.h"
#include "LoadingState.h"
#include "Paths.h"
#include "PlayMaker.h"
#include "PlaySession.h"
#include "StageData.h"
#include "editors/EditorPlayState.h"
#include "editors/MasterEditorMenu.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/util/FlxSave.h>
#include <process/ProcessReset.h>

#include <algorithm>
#include <vector>

using flixel::FlxG;
using flixel::FlxSprite;

namespace editors {

int ChartingState::quantization = 16;
// An index into quantizations, kept in step with quantization: entry 3 of that list is 16.
int ChartingState::curQuant = 3;
int ChartingState::curSec = 0;
bool ChartingState::vortex = false;
std::string ChartingState::lastSong;

// curZoom indexes this list and starts at 2, which is zoom 1, so the first zoom text reads "1 /
// 1".
const std::vector<double> ChartingState::zoomList{0.25, 0.5, 1, 2, 3, 4, 6, 8, 12, 16, 24};
const std::vector<int> ChartingState::quantizations{4, 8, 12, 16, 20, 24, 32, 48, 64, 96, 192};

namespace {

// Joins the 14 help lines into one text. The separator holds two line feeds, so splitting at line
// feeds later gives 27 pieces: each help line, with a piece of two tabs between neighbours.
std::string joinHelpLines() {
    const char* lines[] = {
        "W/S or Mouse Wheel - Change Conductor's strum time",
        "A/D - Go to the previous/next section",
        "Left/Right - Change Snap",
        "Up/Down - Change Conductor's Strum Time with Snapping",
        "Left Bracket / Right Bracket - Change Song Playback Rate (SHIFT to go Faster)",
        "ALT + Left Bracket / Right Bracket - Reset Song Playback Rate",
        "Hold Shift to move 4x faster",
        "Hold Control and click on an arrow to select it",
        "Z/X - Zoom in/out",
        "",
        "Esc - Test your chart inside Chart Editor",
        "Enter - Play your chart",
        "Q/E - Decrease/Increase Note Sustain Length",
        "Space - Stop/Resume song",
    };
    std::string text;
    for (const char* line : lines) {
        // Only the first line finds the text empty. The blank entry further down still gets its
        // separator, which leaves a wider gap there.
        if (!text.empty())
            text += "\r\n\t\t\n";
        text += line;
    }
    return text;
}

// The chart the editor makes when none is loaded.
SongChart defaultChart() {
    // The notes list starts empty, so the caller has to add a section before the chart has one to
    // show.
    return SongChart(Dynamic::object({{"song", "Test"},
                                      {"notes", Dynamic::array()},
                                      {"events", Dynamic::array()},
                                      {"bpm", 150},
                                      {"needsVoices", true},
                                      {"arrowSkin", ""},
                                      {"splashSkin", "noteSplashes"},
                                      {"player1", "hero"},
                                      {"player2", "rival"},
                                      {"partnerVersion", "partner"},
                                      {"speed", 1},
                                      {"stage", "stage"},
                                      {"validScore", false}}));
}

// Works on its own copy of the text: "my-song" gives "my song" and the chart's title keeps its
// dashes.
std::string dashesToSpaces(std::string text) {
    std::replace(text.begin(), text.end(), '-', ' ');
    return text;
}

}  // namespace

const std::string ChartingState::helpText = joinHelpLines();

void ChartingState::create() {
    if (!PlaySession::SONG.isNull()) {
        _song = PlaySession::SONG;
    } else {
        // A new chart has no difficulty list of its own, so the default one replaces whatever an
        // earlier song left.
        CoolUtil::difficulties = CoolUtil::defaultDifficulties;
        _song = defaultChart();
        addSection();
        PlaySession::SONG = _song;
    }
    // A chart file may lack either list or hold something else there. Both become arrays before
    // any code walks them.
    if (!_song.notes().isArray())
        _song.data.set("notes", Dynamic::array());
    if (!_song.events().isArray())
        _song.data.set("events", Dynamic::array());
    // Must come before buildScene, which hands the tempo to the steppers' value and the Conductor
    // and places the grid by it.
    clampTempos();

    DiscordClient::changePresence("Chart Editor", dashesToSpaces(_song.song()));

    // The saved switch overrides the static value on every visit.
    vortex = FlxG::save.data["chart_vortex"].asBool();
    ignoreWarnings = FlxG::save.data["ignoreWarnings"].asBool();
    // The grid is drawn once before the Note page is built; an older chart's numeric note
    // types are read through the maps then.
    fillNoteTypeMaps();

    buildScene();
    MusicBeatState::create();
}

void ChartingState::buildScene() {
    auto bg = std::make_shared<FlxSprite>();
    bg->loadGraphic(Paths::returnGraphic("menuDesat"));
    bg->scrollFactor.set(0, 0);
    bg->color = 0x222222;
    add(bg);

    gridLayer = std::make_shared<flixel::group::FlxTypedGroup<FlxSprite>>();
    add(gridLayer);

    // Starts one cell to the right, past the event column. The last argument asks for a bitmap of
    // its own, since the waveform is drawn into its pixels and a shared cached graphic would show
    // the drawing elsewhere.
    waveformSprite = std::make_shared<FlxSprite>(GRID_SIZE, 0);
    waveformSprite->makeGraphic(FlxG::width, FlxG::height, 0x00FFFFFF, true);
    add(waveformSprite);

    auto eventIcon = std::make_shared<FlxSprite>(-GRID_SIZE - 5, -90);
    eventIcon->loadGraphic(Paths::returnGraphic("eventArrow"));
    leftIcon = std::make_shared<HealthIcon>("hero");
    rightIcon = std::make_shared<HealthIcon>("rival");
    eventIcon->setGraphicSize(30, 30);
    // A width of 0 keeps the icon's proportions and scales it to 45 pixels high.
    leftIcon->setGraphicSize(0, 45);
    rightIcon->setGraphicSize(0, 45);
    // The icons follow the grid, unlike the play screen's.
    for (FlxSprite* icon : {eventIcon.get(), static_cast<FlxSprite*>(leftIcon.get()),
                            static_cast<FlxSprite*>(rightIcon.get())})
        icon->scrollFactor.set(1, 1);
    add(eventIcon);
    add(leftIcon);
    add(rightIcon);
    leftIcon->setPosition(GRID_SIZE + 10, -100);
    rightIcon->setPosition(GRID_SIZE * 5.2, -100);

    // These groups are made here but added to the scene much later: the grid is filled before that
    // and needs them to exist, while the late add draws the notes over the grid and the strum
    // line.
    curRenderedSustains = std::make_shared<flixel::group::FlxTypedGroup<FlxSprite>>();
    curRenderedNotes = std::make_shared<flixel::group::FlxTypedGroup<Note>>();
    curRenderedNoteType = std::make_shared<flixel::group::FlxTypedGroup<AttachedFlxText>>();
    nextRenderedSustains = std::make_shared<flixel::group::FlxTypedGroup<FlxSprite>>();
    nextRenderedNotes = std::make_shared<flixel::group::FlxTypedGroup<Note>>();

    // curSec is left from the last visit and may lie past the end of a shorter chart. With 10
    // sections, a kept 14 becomes 9.
    if (curSec >= int(_song.sectionCount()))
        curSec = int(_song.sectionCount()) - 1;

    FlxG::mouse.setVisible(true);
    tempBpm = _song.bpm();
    addSection();
    // A chart without sections left the index at -1; the section just added is there now.
    curSec = std::clamp(curSec, 0, int(_song.sectionCount()) - 1);

    currentSongName = Paths::toSongPath(_song.song());
    loadSong();
    reloadGridLayer();
    Conductor::changeBPM(_song.bpm());
    Conductor::mapBPMChanges(_song);

    bpmTxt = std::make_shared<flixel::text::FlxText>(1000, 50, 0, "", 16);
    bpmTxt->scrollFactor.set(0, 0);
    add(bpmTxt);

    strumLine = std::make_shared<FlxSprite>(0, 50);
    // Nine cells wide: the event column and the eight lanes.
    strumLine->makeGraphic(GRID_SIZE * 9, 4);
    add(strumLine);

    quant = std::make_shared<AttachedSprite>("chart_quant", "chart_quant");
    quant->animation.addByPrefix("q", "chart_quant", 0, false);
    quant->animation.play("q", true, false, 0);
    quant->sprTracker = strumLine;
    quant->xAdd = -32;
    quant->yAdd = 8;
    add(quant);

    strumLineNotes = std::make_shared<flixel::group::FlxTypedGroup<StrumNote>>();
    for (int i = 0; i < 8; ++i) {
        // Column 0 belongs to events, so lane i sits at column i + 1, and both sides repeat the
        // four directions. Lane 5 stands at column 6 with direction 1.
        auto note = std::make_shared<StrumNote>(GRID_SIZE * (i + 1), strumLine->y, i % 4, 0);
        note->setGraphicSize(GRID_SIZE, GRID_SIZE);
        // setGraphicSize changes only the scale; this makes the hitbox match the new size.
        note->updateHitbox();
        note->playAnim("static", true);
        strumLineNotes->add(note);
        note->scrollFactor.set(1, 1);
    }
    add(strumLineNotes);

    camPos = std::make_shared<flixel::FlxObject>(0, 0, 1, 1);
    camPos->setPosition(strumLine->x + CAM_OFFSET, strumLine->y);

    dummyArrow = std::make_shared<FlxSprite>();
    dummyArrow->makeGraphic(GRID_SIZE, GRID_SIZE);
    add(dummyArrow);

    // The tab box, with the help text under it, one piece per line feed.
    using flixel::ui::FlxUITabMenu;
    UI_box =
        std::make_shared<FlxUITabMenu>(nullptr,
                                       std::vector<FlxUITabMenu::Tab>{{"Song", "Song"},
                                                                      {"Section", "Section"},
                                                                      {"Note", "Note"},
                                                                      {"Events", "Events"},
                                                                      {"Charting", "Charting"}},
                                       true);
    UI_box->resize(300, 400);
    UI_box->setPosition(640 + GRID_SIZE / 2.0, 25);
    UI_box->scrollFactor.set(0, 0);
    std::vector<std::shared_ptr<flixel::text::FlxText>> helpLines;
    // Cuts the help text at each line feed. The piece after the last feed finds no end, takes the
    // rest of the text and leaves the loop.
    for (size_t start = 0;;) {
        const size_t end = helpText.find('\n', start);
        const std::string piece =
            helpText.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto line = std::make_shared<flixel::text::FlxText>(UI_box->x, 0, 0, piece, 14);
        line->setFormat(Paths::fontPath("vcr.ttf"), 14, 0xFFFFFF, "left");
        line->scrollFactor.set(0, 0);
        add(line);
        helpLines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // Twelve pixels a piece would take the last lines ("Enter - Play your chart" on) past the
    // bottom of the screen under a box this tall: the pieces close up so that all are seen.
    const double top = UI_box->y + UI_box->height + 8;
    double pitch = 12;
    // A single piece has no gaps, and dividing by size - 1 would divide by zero.
    if (helpLines.size() > 1) {
        const double room = FlxG::height - top - helpLines.back()->height;
        // The last piece must end at the screen's bottom edge, so its height is taken off the room
        // first. For 27 pieces there are 26 gaps: 260 pixels of room give a pitch of 10, while 312
        // or more keep 12.
        pitch = std::min(pitch, room / double(helpLines.size() - 1));
    }
    for (size_t i = 0; i < helpLines.size(); ++i)
        helpLines[i]->y = top + pitch * double(i);
    // Added after the help lines, so the box and its open lists draw over them.
    add(UI_box);
    addSongUI();
    addSectionUI();
    addNoteUI();
    addEventsUI();
    addChartingUI();
    updateHeads();
    updateWaveform();

    add(curRenderedSustains);
    add(curRenderedNotes);
    add(curRenderedNoteType);
    add(nextRenderedSustains);
    add(nextRenderedNotes);

    // Another song than last time starts at section 0, the default argument. The same song keeps
    // curSec.
    if (lastSong != currentSongName)
        changeSection();
    lastSong = currentSongName;

    zoomTxt = std::make_shared<flixel::text::FlxText>(10, 10, 0, "Zoom: 1 / 1", 16);
    zoomTxt->scrollFactor.set(0, 0);
    add(zoomTxt);
    updateGrid();
}

void ChartingState::destroy() {
    // The music outlives the editor; its end must no longer reach it.
    if (FlxG::sound.music)
        FlxG::sound.music->onComplete = nullptr;
    MusicBeatState::destroy();
}

// ---------------------------------------------------------------------- ways out

void ChartingState::openTestPlay() {
    // The test begins at the start of section curSec, not at the strum line's current time.
    LoadingState::loadAndSwitchState(std::make_shared<EditorPlayState>(sectionStartTime()));
}

void ChartingState::openPlayState() {
    FlxG::mouse.setVisible(false);
    // The play state is made further down, so the edited chart is put into the session before
    // that.
    PlaySession::SONG = _song;
    if (FlxG::sound.music)
        FlxG::sound.music->stop();
    if (vocals)
        vocals->stop();
    StageData::loadDirectory(_song);
    LoadingState::loadAndSwitchState(makePlayState());
}

void ChartingState::openEditorsMenu() {
    PlaySession::chartingMode = false;
    MusicBeatState::switchState(std::make_shared<MasterEditorMenu>());
    FlxG::sound.playMusic(Paths::musicSound("menumusic"));
    FlxG::mouse.setVisible(false);
}

// Puts the statics back to the values they are defined with above. A changed default has to be
// changed in both places.
BVP_PROCESS_RESET(ChartingState, [] {
    ChartingState::quantization = 16;
    ChartingState::curQuant = 3;
    ChartingState::curSec = 0;
    ChartingState::vortex = false;
    ChartingState::lastSong.clear();
});

}  // namespace editors
