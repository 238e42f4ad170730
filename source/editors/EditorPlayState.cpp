// The test play's set-up and song flow: the scene, the chart turned into notes from the start
// time on, the lead-in clock, the audio kept on the instrumental, and the way back.

#include "editors/EditorPlayState.h"

#include "ChartNotes.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "LoadingState.h"
#include "Note.h"
#include "NoteSplash.h"
#include "NoteTypes.h"
#include "Paths.h"
#include "PlaySession.h"
#include "ReceptorRows.h"
#include "StrumNote.h"
#include "editors/ChartingState.h"

#include <Dynamic.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;

namespace editors {

namespace {

// Builds the scene in create(), where generateSong() leaves the instrumental loaded but paused and
// fills unspawnNotes; update() then drives each frame: clock, spawning, note movement, held lanes,
// texts, base class. startingSong splits the flow: while it is true the song position is counted
// from timerToStart and the audio waits, and startSong() clears it. From then on stepHit() checks
// the clock against the instrumental and resyncVocals() pulls it back. ESC and the instrumental's
// end both leave through returnToChartEditor(), and destroy() drops the callbacks that hold
// `this`.
constexpr int kEscape = 27;

// RGB of a hue (degrees), saturation and brightness (0..1), opaque.
uint32_t fromHSB(double hue, double saturation, double brightness) {
    // Worked through for hue 210, saturation 0.5, brightness 0.8: chroma is 0.4, h is 3.5 and x is
    // 0.2, so case 3 gives g 0.2 and b 0.4. With m at 0.4 the channels become 0.4, 0.6 and 0.8,
    // that is 102, 153, 204, or 0xFF6699CC.
    const double chroma = brightness * saturation;
    const double h = std::fmod(hue, 360.0) / 60;
    const double x = chroma * (1 - std::abs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (int(h) % 6) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    // Lifts all three channels equally, so that the strongest one ends up at the requested
    // brightness.
    const double m = brightness - chroma;
    const auto channel = [m](double c) { return uint32_t(std::lround((c + m) * 255)); };
    return 0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b);
}

}  // namespace

// The lead-in takes the beat length Conductor holds at this moment, before generateSong() switches
// it to the chart's tempo.
EditorPlayState::EditorPlayState(double startPos) : startPos(startPos) {
    Conductor::songPosition = startPos;
    startOffset = Conductor::crochet;
    timerToStart = startOffset;
}

EditorPlayState::~EditorPlayState() = default;

void EditorPlayState::returnToChartEditor() {
    LoadingState::loadAndSwitchState(std::make_shared<ChartingState>(), false);
}

void EditorPlayState::create() {
    auto bg = std::make_shared<flixel::FlxSprite>();
    if (auto graphic = Paths::returnGraphic("menuDesat"))
        bg->loadGraphic(graphic);
    else
        FlxG::log.warn("Background image missing: menuDesat");
    bg->scrollFactor.set(0, 0);
    const int hue = FlxG::random.int_(0, 359);
    const double saturation = FlxG::random.float_(0, 0.8);
    const double brightness = FlxG::random.float_(0.3, 1);
    // The mask drops the alpha byte, 0xFF6699CC becoming 0x6699CC, as a sprite's color holds RGB
    // only and its alpha is separate.
    bg->color = fromHSB(hue, saturation, brightness) & 0xFFFFFF;
    add(bg);

    // A lane's index here is its lane number everywhere else, so the order of the names must match
    // that of noteControls().
    keysArray.clear();
    for (const char* lane : {"note_left", "note_down", "note_up", "note_right"})
        keysArray.push_back(ClientPrefs::copyKey(ClientPrefs::keyBinds[lane]));

    // Never added to the state: only its y is used, by generateStaticArrows(), so both the line
    // and its downscroll shift must be settled before the receptors are made.
    strumLine = std::make_shared<flixel::FlxSprite>(
        ClientPrefs::middleScroll ? PlaySession::STRUM_X_MIDDLESCROLL : PlaySession::STRUM_X, 50);
    strumLine->makeGraphic(FlxG::width, 10);
    if (ClientPrefs::downScroll)
        strumLine->y = FlxG::height - 150;
    strumLine->scrollFactor.set(0, 0);

    comboGroup = std::make_shared<flixel::group::FlxTypedGroup<flixel::FlxSprite>>();
    // Groups draw in the order they are added: rating sprites under the receptors, splashes above
    // them, and the notes, added in generateSong(), on top of those.
    add(comboGroup);
    strumLineNotes = std::make_shared<flixel::group::FlxTypedGroup<StrumNote>>();
    opponentStrums = std::make_shared<flixel::group::FlxTypedGroup<StrumNote>>();
    playerStrums = std::make_shared<flixel::group::FlxTypedGroup<StrumNote>>();
    add(strumLineNotes);
    generateStaticArrows(0);
    generateStaticArrows(1);

    grpNoteSplashes = std::make_shared<flixel::group::FlxTypedGroup<NoteSplash>>();
    add(grpNoteSplashes);
    // The first splash is loaded before play, so the first good hit does not wait for it.
    auto firstSplash = std::make_shared<NoteSplash>(100, 100, 0);
    firstSplash->alpha = 0;
    grpNoteSplashes->add(firstSplash);

    const SongChart& song = PlaySession::SONG;
    // Made even for a song without voices, so that the pause, volume and play calls elsewhere need
    // no null check. It must exist before generateSong(), which pauses it.
    vocals = std::make_shared<flixel::sound::FlxSound>();
    if (song.needsVoices())
        vocals->loadEmbedded(
            Paths::returnSound("songs", Paths::toSongPath(song.song()) + "/Voices"));
    FlxG::sound.list.add(vocals);

    generateSong(song.song());
    noteTypeMap.clear();

    addText(scoreTxt, FlxG::height - 50, "Hits: 0 | Misses: 0");
    scoreTxt->visible = !ClientPrefs::hideHud;
    addText(sectionTxt, 580, "Section: 0");
    // Each line is placed 30 pixels below the one before, at 580, 610 and 640, so the texts must
    // be made in this order.
    addText(beatTxt, sectionTxt->y + 30, "Beat: 0");
    addText(stepTxt, beatTxt->y + 30, "Step: 0");
    auto help = std::make_shared<flixel::text::FlxText>(10, FlxG::height - 24, 0,
                                                        "Press ESC to Go Back to Chart Editor", 16);
    help->setFormat(Paths::fontPath("vcr.ttf"), 16, 0xFFFFFF, "left",
                    flixel::text::FlxTextBorderStyle::OUTLINE, 0xFF000000);
    help->setBorderSize(2);
    help->scrollFactor.set(0, 0);
    add(help);

    FlxG::mouse.setVisible(false);

    // In controller mode keyShit() calls onKeyPress() and onKeyRelease() itself; listeners beside
    // it would deliver a lane's press through two routes.
    if (!ClientPrefs::controllerMode) {
        // The keyboard's own repeats of a held key are not presses.
        keyDownListener_ = FlxG::keys.addKeyDownListener(
            [this](int code) { onKeyPress(code, FlxG::keys.eventTime()); }, false);
        keyUpListener_ = FlxG::keys.addKeyUpListener([this](int code) { onKeyRelease(code); });
    }

    MusicBeatState::create();
}

// Creates the text into the caller's member. Starting at x 10 with a width 20 short of the
// screen's leaves equal margins, so the centred line sits mid-screen.
void EditorPlayState::addText(std::shared_ptr<flixel::text::FlxText>& text, double y,
                              const std::string& line) {
    text = std::make_shared<flixel::text::FlxText>(10, y, FlxG::width - 20, line, 20);
    text->setFormat(Paths::fontPath("vcr.ttf"), 20, 0xFFFFFF, "center",
                    flixel::text::FlxTextBorderStyle::OUTLINE, 0xFF000000);
    text->setBorderSize(1.25);
    text->scrollFactor.set(0, 0);
    add(text);
}

void EditorPlayState::generateStaticArrows(int player) {
    for (int lane = 0; lane < 4; ++lane) {
        // A hidden opponent receptor is still created, with alpha 0, so the row keeps its four
        // lanes for code that looks them up.
        double alpha = 1;
        if (player < 1) {
            if (!ClientPrefs::opponentStrums)
                alpha = 0;
            else if (ClientPrefs::middleScroll)
                alpha = 0.35;
        }
        auto receptor = std::make_shared<StrumNote>(
            ClientPrefs::middleScroll ? PlaySession::STRUM_X_MIDDLESCROLL : PlaySession::STRUM_X,
            strumLine->y, lane, player);
        receptor->downScroll = ClientPrefs::downScroll;
        receptor->alpha = alpha;
        ReceptorRows::addReceptor(receptor, player, lane, *playerStrums, *opponentStrums,
                                  *strumLineNotes);
    }
}

void EditorPlayState::generateSong(const std::string& song) {
    // Started at volume 0 and paused just below, so the track is ready for startSong() to position
    // and make audible. It does not loop, since its end leaves the test play.
    if (auto inst = Paths::returnSound("songs", Paths::toSongPath(song) + "/Inst"))
        FlxG::sound.playMusic(inst, 0, false);
    else
        FlxG::log.warn("No instrumental for " + song + "; the test play is silent");
    if (auto& music = FlxG::sound.music) {
        music->pause();
        music->onComplete = [this] { endSong(); };
    }
    vocals->pause();
    vocals->setVolume(0);

    const SongChart& chart = PlaySession::SONG;
    // Must come before the notes are made: they are built with Conductor::stepCrochet, which
    // follows the tempo.
    Conductor::changeBPM(chart.bpm());

    notes = std::make_shared<flixel::group::FlxTypedGroup<Note>>();
    add(notes);

    // Lanes of -1 are the events of older charts.
    ChartNotes::make(chart, Conductor::stepCrochet, chart.speed(),
                     {.fromTime = startPos, .dropEventColumns = true}, unspawnNotes, allNotes,
                     noteTypeMap);
    // A hold's pieces are stretched by the running play's scroll speed as they are made; with
    // no play running they take the chart's here, so that the pieces of a hold still meet.
    if (!PlaySession::instance)
        for (const auto& n : allNotes)
            n->resizeByRatio(chart.speed());
    // Set only once `notes` exists: update(), beatHit(), pressLane() and keyShit() test this flag
    // before they dereference the group.
    generatedMusic = true;
}

void EditorPlayState::update(double elapsed) {
    if (FlxG::keys.justPressed(kEscape)) {
        if (FlxG::sound.music)
            FlxG::sound.music->pause();
        vocals->pause();
        returnToChartEditor();
    }

    if (startingSong) {
        // elapsed is in seconds, the clock in ms. With startPos 10000 and a 500 ms beat, a first
        // frame of 16 ms leaves timerToStart at 484 and the position at 9516; it climbs to 10000
        // as the timer reaches 0.
        timerToStart -= elapsed * 1000;
        Conductor::songPosition = startPos - timerToStart;
        if (timerToStart < 0)
            startSong();
    } else {
        // Runs on frame time between corrections; the instrumental's own time is taken over only
        // in resyncVocals().
        Conductor::songPosition += elapsed * 1000;
    }

    // Comes before the movement pass, so that a note spawned in this frame is also placed in it.
    spawnNotes();
    if (generatedMusic) {
        const double bpm = PlaySession::SONG.bpm();
        // At 120 BPM this is 60 / 120 * 1000 = 500 ms. A tempo of zero or below would break the
        // division, so Conductor's beat length stands in.
        const double beatLength = bpm > 0 ? 60 / bpm * 1000 : Conductor::crochet;
        // A copy: the pass removes notes from the group as it goes.
        const auto spawned = notes->members;
        // The copy can hold empty slots and notes killed earlier in this same pass, hence both
        // tests before a note is moved.
        for (const auto& note : spawned)
            if (note && note->alive)
                moveNote(note, beatLength);
    }
    // After the clock has moved, since a held sustain piece is hit at the current song position.
    keyShit();

    scoreTxt->setText("Hits: " + std::to_string(songHits) +
                      " | Misses: " + std::to_string(songMisses));
    sectionTxt->setText("Section: " + std::to_string(curSection));
    beatTxt->setText("Beat: " + std::to_string(curBeat));
    stepTxt->setText("Step: " + std::to_string(curStep));

    MusicBeatState::update(elapsed);
}

// Clearing the flag first hands the clock to the counting branch of update() and lets stepHit()
// and onFocus() act on the audio. The instrumental was left paused at volume 0 by generateSong(),
// so time, play and volume are all needed here.
void EditorPlayState::startSong() {
    startingSong = false;
    if (auto& music = FlxG::sound.music) {
        music->setTime(startPos);
        music->play();
        music->setVolume(1);
    }
    vocals->setVolume(1);
    vocals->setTime(startPos);
    // A voice track never played yet starts from the time handed to play.
    vocals->play(false, startPos);
}

void EditorPlayState::stepHit() {
    MusicBeatState::stepHit();
    // In the lead-in the audio stands paused at the top: it is not pulled along.
    if (startingSong)
        return;
    const auto& music = FlxG::sound.music;
    // Up to 20 ms of drift is tolerated: music at 5015 against a position of 5000 is left alone,
    // music at 5025 causes a resync.
    if (music && std::abs(music->time() - Conductor::songPosition) > 20)
        resyncVocals();
}

// The instrumental leads: its time becomes the song position, and only then are the voices set to
// that position. With no instrumental the voices are simply set to the running clock.
void EditorPlayState::resyncVocals() {
    vocals->pause();
    if (auto& music = FlxG::sound.music) {
        music->play();
        Conductor::songPosition = music->time();
    }
    vocals->setTime(Conductor::songPosition);
    vocals->play();
}

void EditorPlayState::beatHit() {
    if (!generatedMusic)
        return;
    // Later members draw on top, so the sort puts the notes nearest the receptors last. With
    // upscroll, notes at y 400 and 100 end in that order; with downscroll the order is reversed,
    // as the receptors are at the bottom.
    const bool ascending = ClientPrefs::downScroll;
    notes->sort([ascending](const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
        return ascending ? a->y < b->y : a->y > b->y;
    });
}

void EditorPlayState::onFocusLost() {
    vocals->pause();
}

void EditorPlayState::onFocus() {
    // In the lead-in the voices wait for the start time like the instrumental.
    if (!startingSong)
        vocals->play();
}

void EditorPlayState::endSong() {
    returnToChartEditor();
}

void EditorPlayState::destroy() {
    if (auto& music = FlxG::sound.music) {
        // Cleared before the stop: the music belongs to FlxG::sound and can outlive this state,
        // while the callback holds `this`.
        music->onComplete = nullptr;
        music->stop();
    }
    // Null when the state is destroyed without create() having run.
    if (vocals) {
        vocals->stop();
        vocals->destroy();
    }
    // Emptying the subscriptions ends the key listeners, whose lambdas call into this object.
    keyDownListener_ = {};
    keyUpListener_ = {};
    // Before the base class tears the scene down, because the pop-ups' removal callbacks reach
    // into comboGroup and this state's members.
    callbacks_.cancelAll();
    MusicBeatState::destroy();
}

}  // namespace editors
