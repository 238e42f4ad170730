#pragma once
// The chart editor's test play: the chart being edited (PlaySession::SONG) played from a start
// time, with both receptor rows, the notes, splashes and rating pop-ups, and the hit and miss
// counts; no stage, characters, health or score. One beat of silent lead-in runs before the
// start time. ESC or the end of the instrumental goes back to the chart editor.
//
// Its members are split by area:
//   EditorPlayState.cpp       set-up, the chart into notes, the clock, leaving
//   EditorPlayStateNotes.cpp  notes spawned, moved, hit by the opponent and passed unhit
//   EditorPlayStateInput.cpp  the lane keys, hits, misses, judgement, pop-ups and splashes

#include "MusicBeatState.h"

#include <flixel/group/FlxTypedGroup.h>
#include <flixel/util/FlxCallbackOwner.h>
#include <flixel/util/FlxSubscription.h>

#include <cstdint>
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
namespace sound {
class FlxSound;
}
namespace text {
class FlxText;
}
}  // namespace flixel

namespace editors {

class EditorPlayState : public MusicBeatState {
public:
    // Plays from `startPos` ms of the song, after a lead-in of one beat at the current tempo.
    explicit EditorPlayState(double startPos);
    ~EditorPlayState() override;
    EditorPlayState(const EditorPlayState&) = delete;
    EditorPlayState& operator=(const EditorPlayState&) = delete;

    // Where leaving goes: a new chart editor on the same chart and section.
    static void returnToChartEditor();

    // ---------------------------------------------------------------- scene
    std::shared_ptr<flixel::FlxSprite> strumLine;  // holds the receptor row's place; not shown
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> comboGroup;
    // The opponent's four receptors, then the player's four.
    std::shared_ptr<flixel::group::FlxTypedGroup<StrumNote>> strumLineNotes;
    std::shared_ptr<flixel::group::FlxTypedGroup<StrumNote>> opponentStrums;
    std::shared_ptr<flixel::group::FlxTypedGroup<StrumNote>> playerStrums;
    std::shared_ptr<flixel::group::FlxTypedGroup<NoteSplash>> grpNoteSplashes;
    std::shared_ptr<flixel::group::FlxTypedGroup<Note>> notes;
    // Notes not spawned yet, by time. The notes link to each other without owning; allNotes
    // keeps every note alive until the state goes.
    std::deque<std::shared_ptr<Note>> unspawnNotes;
    std::vector<std::shared_ptr<Note>> allNotes;
    bool generatedMusic = false;
    std::shared_ptr<flixel::sound::FlxSound> vocals;

    // ---------------------------------------------------------------- timing
    double startOffset = 0;   // ms of lead-in
    double startPos = 0;      // ms of the song where play starts
    double timerToStart = 0;  // ms of lead-in left
    bool startingSong = true;
    double noteKillOffset = 350;  // ms past its time after which a note is removed
    double spawnTime = 2000;      // ms ahead of its time at which a note is spawned

    // ---------------------------------------------------------------- texts and counts
    std::shared_ptr<flixel::text::FlxText> scoreTxt, stepTxt, beatTxt, sectionTxt;
    std::map<std::string, bool> noteTypeMap;  // note types met while building; emptied in create
    std::vector<std::vector<int>> keysArray;  // key codes of the lanes left, down, up, right
    int32_t songHits = 0;
    int32_t songMisses = 0;
    int32_t combo = 0;
    double COMBO_X = 400;
    double COMBO_Y = 340;

    // ---------------------------------------------------------------- life cycle and frame
    void destroy() override;
    void update(double elapsed) override;
    void create() override;
    void onFocusLost() override;
    void onFocus() override;
    void stepHit() override;
    void beatHit() override;

    // ---------------------------------------------------------------- the chart into notes
    // The instrumental (paused, silent) and every note from the start time on.
    void generateSong(const std::string& song);
    // One receptor row: 0 the opponent's, 1 the player's.
    void generateStaticArrows(int player);
    // The lead-in is over: the audio starts at the start time.
    void startSong();
    // The song position and the voice track back on the instrumental.
    void resyncVocals();
    // Back to the chart editor; the instrumental's end calls it.
    void endSong();

    // ---------------------------------------------------------------- input and judgement
    // A key going down carries its stamp, the time on the backend's clock it went down.
    void onKeyPress(int keyCode, double stamp);
    void onKeyRelease(int keyCode);
    // A press of the lane that went down at `stamp`, judged at the song time of the stamp.
    void pressLane(int lane, double stamp);
    // The song time (ms) a press stamped `stamp` went down at.
    double pressSongTime(double stamp) const;
    // The lane bound to that key code, or -1.
    int getKeyFromEvent(int key) const;
    // Every frame: held lanes hit their sustain pieces; controller mode's presses and releases.
    void keyShit();
    // A hit of the note: a head is judged by a press at `songTime` ms, or at the frame's song
    // position without one.
    void goodNoteHit(Note& note);
    void goodNoteHit(Note& note, double songTime);
    void noteMiss();
    void popUpScore(Note& note, double songTime);
    void spawnNoteSplashOnNote(Note* note);
    void spawnNoteSplash(double x, double y, int lane, Note* note = nullptr);
    // Lights a receptor for `time` seconds: of strumLineNotes for the opponent, else the
    // player's row.
    void StrumPlayAnim(bool isOpponent, int id, double time);
    // The rating of a hit `diff` ms off its time, against the hit window `safeZone`.
    static std::string judge(double diff, double safeZone);

private:
    // One frame of a spawned note: follows its receptor, clipped there once hit, the
    // opponent's hit, and removed (a miss for the player's) once long past.
    void moveNote(const std::shared_ptr<Note>& note, double beatLength);
    void spawnNotes();
    void removeNote(const std::shared_ptr<Note>& note);
    void removeNote(Note& note);
    void addText(std::shared_ptr<flixel::text::FlxText>& text, double y, const std::string& line);
    // The rating and the combo digits of a hit.
    void showPopUps(const std::string& rating);
    // Per lane, the note control with that suffix ("" held, "P" just pressed, "R" released).
    std::vector<bool> noteControls(const char* suffix);

    flixel::util::FlxSubscription keyDownListener_, keyUpListener_;
    // The pop-up tweens end with the state.
    flixel::util::FlxCallbackOwner callbacks_;
};

}  // namespace editors
