// The chart turned into notes: every note and hold piece of the song made up front and sorted
// by time, the events queued, and the receptor rows built.

#include "PlayState.h"

#include "ChartEventGroup.h"
#include "ChartSection.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "DynamicText.h"
#include "Log.h"
#include "Note.h"
#include "NoteTypes.h"
#include "Paths.h"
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

namespace {

// A hold longer than this many steps is cut: a chart from outside must not make millions of
// pieces out of one number.
constexpr double kMostHoldPieces = 4096;

double roundDecimal(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace

void PlayState::set_songSpeed(double value) {
    if (generatedMusic && songSpeed_ != 0) {
        const double ratio = value / songSpeed_;
        if (notes) {
            for (const auto& note : notes->members) {
                if (note)
                    note->resizeByRatio(ratio);
            }
        }
        for (const auto& note : unspawnNotes)
            note->resizeByRatio(ratio);
    }
    songSpeed_ = value;
    // Notes that stand still (a speed of 0) are still removed, long after their time.
    noteKillOffset = 350 / std::max(value, 1e-3);
}

void PlayState::placeOnSide(Note& note) {
    if (note.mustPress) {
        note.x += FlxG::width / 2.0;
    } else if (ClientPrefs::middleScroll) {
        note.x += 310;
        if (note.noteData > 1)
            note.x += FlxG::width / 2.0 + 25;
    }
}

void PlayState::generateSong(const std::string& /*dataPath*/) {
    songSpeedType =
        ClientPrefs::gameplaySettingOr("scrolltype", Dynamic("multiplicative")).asString();
    const double scrollSpeed = ClientPrefs::gameplaySettingOr("scrollspeed", 1.0).asFloat(1.0);
    if (songSpeedType == "constant")
        set_songSpeed(scrollSpeed);
    else if (songSpeedType == "multiplicative")
        set_songSpeed(SONG.speed() * scrollSpeed);

    Conductor::changeBPM(SONG.bpm());
    curSong = SONG.song();
    const std::string songPath = Paths::toSongPath(curSong);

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
            queueEvents(Song::loadFromJson("events", songPath).events());
        } catch (const ChartError& error) {
            TRACE("The events of \"" + songPath + "\" could not be read: " + error.what());
        }
    }

    const double step = Conductor::stepCrochet;
    const double pieceLead = step / roundDecimal(songSpeed_, 2);
    for (std::size_t s = 0; s < SONG.sectionCount(); ++s) {
        const ChartSection section = SONG.section(s);
        for (const Dynamic& entry : section.sectionNotes().items()) {
            const double time = entry[0].asFloat();
            const double column = entry[1].asFloat();
            const int lane = int(std::fmod(column, 4));
            bool mustPress = section.mustHitSection();
            if (column > 3)
                mustPress = !mustPress;
            const bool partnerNote = section.partnerSection() && column < 4;

            Note* previous = unspawnNotes.empty() ? nullptr : unspawnNotes.back().get();
            auto head = std::make_shared<Note>(time, lane, previous);
            head->mustPress = mustPress;
            head->sustainLength = entry[2].asFloat();
            head->partnerNote = partnerNote;
            head->set_noteType(optionalText(entry[3]).value_or(""));
            if (!entry[3].isString())
                head->set_noteType(NoteTypes::nameOf(entry[3]));
            head->scrollFactor.set(0, 0);

            double pieces = step > 0 ? std::floor(head->sustainLength / step) : 0;
            if (!(pieces <= kMostHoldPieces)) {
                TRACE("A hold of " + Dynamic::formatFloat(head->sustainLength) + " ms is cut to " +
                      Dynamic::formatFloat(kMostHoldPieces) + " steps");
                pieces = kMostHoldPieces;
            }
            unspawnNotes.push_back(head);
            allNotes.push_back(head);

            if (pieces > 0) {
                for (int k = 0; k <= int(pieces); ++k) {
                    auto piece = std::make_shared<Note>(time + step * k + pieceLead, lane,
                                                        unspawnNotes.back().get(), true);
                    piece->mustPress = mustPress;
                    piece->partnerNote = partnerNote;
                    piece->set_noteType(head->noteType());
                    piece->scrollFactor.set(0, 0);
                    head->tail.push_back(piece.get());
                    piece->parent = head.get();
                    unspawnNotes.push_back(piece);
                    allNotes.push_back(piece);
                    placeOnSide(*piece);
                }
            }
            placeOnSide(*head);
            noteTypeMap.try_emplace(head->noteType(), true);
        }
    }

    queueEvents(SONG.events());

    std::stable_sort(unspawnNotes.begin(), unspawnNotes.end(),
                     [](const auto& a, const auto& b) { return sortByShit(*a, *b) < 0; });
    if (eventNotes.size() > 1) {
        std::stable_sort(eventNotes.begin(), eventNotes.end(),
                         [](const auto& a, const auto& b) { return sortByTime(a, b) < 0; });
    }
    checkEventNote();
    generatedMusic = true;
}

void PlayState::queueEvents(const Dynamic& groups) {
    if (!groups.isArray())
        return;
    for (const Dynamic& record : groups.items()) {
        const ChartEventGroup group(record);
        for (std::size_t i = 0; i < group.eventCount(); ++i) {
            PlayEvent event{group.time() + ClientPrefs::noteOffset, group.eventName(i),
                            group.value1(i), group.value2(i)};
            event.strumTime -= eventNoteEarlyTrigger(event);
            eventNotes.push_back(event);
            eventPushed(event);
        }
    }
}

int PlayState::sortByShit(const Note& a, const Note& b) {
    if (a.strumTime < b.strumTime)
        return -1;
    return a.strumTime > b.strumTime ? 1 : 0;
}

int PlayState::sortByTime(const PlayEvent& a, const PlayEvent& b) {
    if (a.strumTime < b.strumTime)
        return -1;
    return a.strumTime > b.strumTime ? 1 : 0;
}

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
            flixel::tweens::FlxTween::tween(
                receptor, {{"alpha", targetAlpha}}, 1,
                {.ease = flixel::tweens::FlxEase::circOut, .startDelay = 0.5 + 0.2 * lane});
        }
        addReceptor(receptor, player, lane, *playerStrums, *opponentStrums, *strumLineNotes);
    }
}

void PlayState::addReceptor(const std::shared_ptr<StrumNote>& receptor, int player, int lane,
                            flixel::group::FlxTypedGroup<StrumNote>& playerRow,
                            flixel::group::FlxTypedGroup<StrumNote>& opponentRow,
                            flixel::group::FlxTypedGroup<StrumNote>& allReceptors) {
    if (player == 1) {
        playerRow.add(receptor);
    } else {
        if (ClientPrefs::middleScroll) {
            receptor->x += 310;
            if (lane > 1)
                receptor->x += FlxG::width / 2.0 + 25;
        }
        opponentRow.add(receptor);
    }
    allReceptors.add(receptor);
    receptor->postAddedToGroup();
}
