#pragma once
// The play's lanes: the notes spawned and still to come, the receptor rows, the song events
// queued, the keys of each lane and how fast the notes scroll.

#include "PlayEvent.h"

#include <flixel/group/FlxTypedGroup.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Note;
class NoteSplash;
class StrumNote;
namespace flixel {
class FlxSprite;
namespace tweens {
class FlxTween;
}
}  // namespace flixel

struct PlayLanes {
    std::shared_ptr<flixel::tweens::FlxTween> songSpeedTween;
    std::string songSpeedType = "multiplicative";
    // Ms past its time after which an unhit note is removed.
    double noteKillOffset = 350;
    // Ms ahead of a note's time at which it is spawned (divided by the scroll speed).
    double spawnTime = 2000;
    std::shared_ptr<flixel::group::FlxTypedGroup<Note>> notes;
    // Every note of the song not yet spawned, by time. The notes link to each other without
    // owning; allNotes keeps every note of the song alive until the play state goes.
    std::deque<std::shared_ptr<Note>> unspawnNotes;
    std::vector<std::shared_ptr<Note>> allNotes;
    std::vector<PlayEvent> eventNotes;
    std::shared_ptr<flixel::FlxSprite> strumLine;
    std::shared_ptr<flixel::group::FlxTypedGroup<StrumNote>> strumLineNotes;
    std::shared_ptr<flixel::group::FlxTypedGroup<StrumNote>> opponentStrums;
    std::shared_ptr<flixel::group::FlxTypedGroup<StrumNote>> playerStrums;
    std::shared_ptr<flixel::group::FlxTypedGroup<NoteSplash>> grpNoteSplashes;
    std::vector<bool> keysPressed;
    std::vector<int> debugKeysChart;
    std::vector<int> debugKeysCharacter;
    std::vector<std::vector<int>> keysArray;
    std::vector<std::string> controlArray;
    // Note types and event names met while the chart is loaded; emptied at the end of create.
    std::map<std::string, bool> noteTypeMap;
    std::map<std::string, bool> eventPushedMap;
    std::vector<bool> strumsBlocked;
};
