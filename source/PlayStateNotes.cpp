// The chart turned into notes: every note and hold piece of the song made up front and sorted
// by time, the events queued, and the receptor rows built.

#include "PlayState.h"

#include "ChartEventGroup.h"
#include "ChartNotes.h"
#include "ChartSection.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "DynamicText.h"
#include "Log.h"
#include "Note.h"
#include "NoteTypes.h"
#include "Paths.h"
#include "ReceptorRows.h"
#include "Song.h"
#include "StrumNote.h"

#include <flixel/FlxG.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/tweens/FlxEase.h>
#include <flixel/tweens/FlxTween.h>
#include <openfl/utils/AssetType.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;

// Speed and tempo are set first because ChartNotes::make builds the notes from songSpeed_ and
// Conductor::stepCrochet. While generatedMusic is false, set_songSpeed resizes no notes.
void PlayState::generateSong(const std::string& /*dataPath*/) {
    songSpeedType =
        ClientPrefs::gameplaySettingOr("scrolltype", Dynamic("multiplicative")).asString();
    const double scrollSpeed = ClientPrefs::gameplaySettingOr("scrollspeed", 1.0).asFloat(1.0);
    // Constant scroll takes the player's setting alone, while multiplicative scales the chart's
    // speed by it: 2.4 with a setting of 1.5 gives 3.6. Another type leaves songSpeed_ as it was.
    if (songSpeedType == "constant")
        set_songSpeed(scrollSpeed);
    else if (songSpeedType == "multiplicative")
        set_songSpeed(SONG.speed() * scrollSpeed);

    Conductor::changeBPM(SONG.bpm());
    curSong = SONG.song();
    const std::string songPath = Paths::toSongPath(curSong);

    // Made even for a song without voices, so setPitch below has an object to work on.
    vocals = std::make_shared<flixel::sound::FlxSound>();
    if (SONG.needsVoices())
        vocals->loadEmbedded(Paths::voicesSound(curSong));
    vocals->setPitch(playbackRate_);
    FlxG::sound.list.add(vocals);
    auto inst = std::make_shared<flixel::sound::FlxSound>();
    inst->loadEmbedded(Paths::instSound(curSong));
    FlxG::sound.list.add(inst);

    notes = std::make_shared<flixel::group::FlxTypedGroup<Note>>();
    add(notes);

    // The song's own events file comes before the chart's events.
    if (Paths::isSafeAssetName(songPath, "song") &&
        Paths::assetExists("data/" + songPath + "/events.json", openfl::utils::AssetType::TEXT)) {
        try {
            // If the file throws a ChartError it is only traced, and the chart's own events are
            // still queued further down.
            queueEvents(Song::loadFromJson("events", songPath).events());
        } catch (const ChartError& error) {
            TRACE("The events of \"" + songPath + "\" could not be read: " + error.what());
        }
    }

    ChartNotes::make(SONG, Conductor::stepCrochet, songSpeed_, {}, unspawnNotes, allNotes,
                     noteTypeMap);

    queueEvents(SONG.events());

    if (eventNotes.size() > 1) {
        // Ties keep their queue order: with an event from the events file and one from the chart
        // both at 1000, the file's stays first.
        std::stable_sort(eventNotes.begin(), eventNotes.end(),
                         [](const auto& a, const auto& b) { return sortByTime(a, b) < 0; });
    }
    checkEventNote();
    // From here on set_songSpeed also resizes existing notes by the ratio of new speed to old.
    generatedMusic = true;
}

void PlayState::queueEvents(const Dynamic& groups) {
    // Anything but an array, such as a chart without events, queues nothing.
    if (!groups.isArray())
        return;
    for (const Dynamic& record : groups.items()) {
        const ChartEventGroup group(record);
        for (std::size_t i = 0; i < group.eventCount(); ++i) {
            PlayEvent event{group.time() + ClientPrefs::noteOffset, group.eventName(i),
                            group.value1(i), group.value2(i)};
            // The early trigger moves the event forward after the player's offset is added: a
            // group at 5000 with an offset of 20 and a trigger of 100 is queued at 4920.
            event.strumTime -= eventNoteEarlyTrigger(event);
            eventNotes.push_back(event);
            eventPushed(event);
        }
    }
}

int PlayState::sortByTime(const PlayEvent& a, const PlayEvent& b) {
    if (a.strumTime < b.strumTime)
        return -1;
    return a.strumTime > b.strumTime ? 1 : 0;
}

// The strip is never added to the scene here; generateStaticArrows reads its y to place the
// receptors. In a game 720 high, downscroll puts it at 570 instead of 50.
void PlayState::makeStrumLine() {
    strumLine = std::make_shared<flixel::FlxSprite>(
        ClientPrefs::middleScroll ? STRUM_X_MIDDLESCROLL : STRUM_X, 50);
    strumLine->makeGraphic(FlxG::width, 10);
    if (ClientPrefs::downScroll)
        strumLine->y = FlxG::height - 150;
    strumLine->scrollFactor.set(0, 0);
}

void PlayState::generateStaticArrows(int player) {
    if (!strumLine)
        makeStrumLine();
    if (!strumLineNotes) {
        strumLineNotes = std::make_shared<flixel::group::FlxTypedGroup<StrumNote>>();
        add(strumLineNotes);
    }
    if (!opponentStrums)
        opponentStrums = std::make_shared<flixel::group::FlxTypedGroup<StrumNote>>();
    if (!playerStrums)
        playerStrums = std::make_shared<flixel::group::FlxTypedGroup<StrumNote>>();

    for (int lane = 0; lane < 4; ++lane) {
        // Only the opponent's row (player below 1) is dimmed. Hiding it wins over middle scroll,
        // so 0.35 applies only when opponent receptors are switched on.
        double targetAlpha = 1;
        if (player < 1) {
            if (!ClientPrefs::opponentStrums)
                targetAlpha = 0;
            else if (ClientPrefs::middleScroll)
                targetAlpha = 0.35;
        }
        auto receptor = std::make_shared<StrumNote>(
            ClientPrefs::middleScroll ? STRUM_X_MIDDLESCROLL : STRUM_X, strumLine->y, lane, player);
        receptor->downScroll = ClientPrefs::downScroll;
        if (isStoryMode || skipArrowStartTween) {
            receptor->alpha = targetAlpha;
        } else {
            receptor->alpha = 0;
            // The lanes fade in one after another: lane 0 starts after 0.5 seconds and lane 3
            // after 1.1, each taking one second.
            flixel::tweens::FlxTween::tween(
                receptor, {{"alpha", targetAlpha}}, 1,
                {.ease = flixel::tweens::FlxEase::circOut, .startDelay = 0.5 + 0.2 * lane});
        }
        ReceptorRows::addReceptor(receptor, player, lane, *playerStrums, *opponentStrums,
                                  *strumLineNotes);
    }
}
