#pragma once
// The play state: the screen where the song is played. Its statics of plain data live in
// PlaySession (`PlayState::SONG` names the same chart the data classes reach through
// PlaySession.h); the running play is `PlayState::current()`. Menus start one through
// PlayMaker.h.
//
// What the data classes read of it, its scoreboard (`score`) among it, is its RunningPlay
// part; its other fields are grouped by what they hold, a struct each (PlayCast.h,
// PlayLanes.h, PlayHud.h, PlayFlow.h); its stage is a class of stages/ made by name. Its
// members are defined by area, PlayState<Area>.cpp, and an area calls only the areas under
// it: SetUp over Intros and Cutscenes, over Frame, Input, Judgement, SongFlow, Notes, Events
// (which fire the rows of SongEventTable.h), over Cast and Lanes, over PlayState.cpp (life
// cycle and small members). What it shares with the chart editor's test play has files of its
// own: HitRules.h, RatingPopUps.h, ChartNotes.h, ReceptorRows.h; its judgement report is
// PlayReport.h.

#include "MusicBeatState.h"
#include "PlayCast.h"
#include "PlayEvent.h"
#include "PlayFlow.h"
#include "PlayHud.h"
#include "PlayLanes.h"
#include "PlaySession.h"
#include "Rating.h"
#include "RunningPlay.h"

#include <flixel/math/FlxPoint.h>
#include <flixel/util/FlxCallbackOwner.h>
#include <flixel/util/FlxSubscription.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Character;
class DialogueBox;
class Stage;
namespace flixel {
class FlxBasic;
class FlxSprite;
namespace util {
class FlxTimer;
}
}  // namespace flixel
namespace flixel::addons::display {
class FlxRuntimeShader;
}
namespace video {
class VideoPlayer;
}

class PlayState : public MusicBeatState,
                  public PlaySession,
                  public RunningPlay,
                  public PlayCast,
                  public PlayLanes,
                  public PlayHud,
                  public PlayFlow {
public:
    PlayState();
    ~PlayState() override;
    PlayState(const PlayState&) = delete;
    PlayState& operator=(const PlayState&) = delete;

    // The running play state, or null (the live play when it is this class).
    static PlayState* current();

    // ---------------------------------------------------------------- statics of the scene
    // Camera target and position handed over from the previous song of a week; create takes
    // and clears them.
    static std::optional<flixel::math::FlxPoint> prevCamFollow;
    static std::shared_ptr<flixel::FlxObject> prevCamFollowPos;
    // The last pop-ups, so a new one can replace them.
    static std::shared_ptr<flixel::FlxSprite> lastRating;
    static std::shared_ptr<flixel::FlxSprite> lastCombo;
    static std::vector<std::shared_ptr<flixel::FlxSprite>> lastScore;

    // ---------------------------------------------------------------- the stage
    // The stage of curStage, made by name in create (a plain stage without pieces until then).
    std::unique_ptr<Stage> stage;

    // ---------------------------------------------------------------- set-up (SetUp)
    void create() override;

    // ---------------------------------------------------------------- the start (Cutscenes)
    // After a cutscene: the countdown, or the end of a song that was ending.
    void startAndEnd();
    void startNextDialogue();
    // The video cutscene of that name, then the song.
    void startVideo(const std::string& name);
    // The dialogue file's box over the HUD (with that song's music), then the song, or its end
    // when it is ending. Ignored while a box is open.
    void startDialogue(const DialogueScript& dialogueFile,
                       std::optional<std::string> song = std::nullopt);
    // The video kit's player of the video cutscene playing; null when none is.
    std::shared_ptr<video::VideoPlayer> videoPlayer;
    // ---------------------------------------------------------------- intros (Intros)
    // The academy songs' intro: a fade from black (the elder's fit on "briars"), then the
    // pixel dialogue box, or straight to the countdown without one.
    void academyIntro(std::shared_ptr<DialogueBox> dialogueBox);
    // The fort songs' scripted intro, then the countdown; any other song goes straight on.
    void fortIntro();
    // Which intro a first story run of the song opens with.
    static bool hasAcademyIntro(const std::string& songPath);
    static bool hasFortIntro(const std::string& songPath);

    // ---------------------------------------------------------------- frame loop (Frame)
    void update(double elapsed) override;
    void stepHit() override;
    void beatHit() override;
    void sectionHit() override;
    void moveCameraSection();
    void moveCamera(bool isOpponent);
    void tweenCamIn();
    void snapCamFollowToPos(double x, double y);
    // The pause key's screen.
    void openPauseMenu();

    // ---------------------------------------------------------------- input (Input)
    // The stage's key events of the player's lanes; a press carries its stamp, the time on the
    // backend's clock its key went down.
    void onKeyPress(int keyCode, double stamp);
    void onKeyRelease(int keyCode);
    // A press of the lane that went down at `stamp`, judged at the song time of the stamp.
    void pressLane(int lane, double stamp);
    // The song time (ms) a press stamped `stamp` went down at.
    double pressSongTime(double stamp) const;
    // The lane bound to that key code, or -1.
    int getKeyFromEvent(int key) const;
    // Per lane, the note control with that suffix ("" held, "_P" just pressed, "_R" released).
    std::vector<bool> parseKeys(const std::string& suffix = "");
    // Held lanes each frame: sustains, the singer's pose, controller mode's synthetic presses.
    void keyShit();
    // A press that hit nothing, at that song time.
    void noteMissPress(int direction, double songTime);
    // Puts onKeyPress and onKeyRelease on the keyboard's events (not in controller mode, where
    // keyShit makes the presses); destroy takes them off.
    void listenToKeys();
    // Whether presses of that lane are blocked.
    bool laneBlocked(int lane) const;

    // ---------------------------------------------------------------- judgement (Judgement)
    // A hit of the note: a head is judged by a press at `songTime` ms, or at the frame's song
    // position without one.
    void goodNoteHit(Note& note);
    void goodNoteHit(Note& note, double songTime);
    void opponentNoteHit(Note& note);
    void noteMiss(Note& note);
    void popUpScore(Note& note, double songTime);
    void RecalculateRating(bool badHit = false);
    void updateScore(bool miss = false);
    void spawnNoteSplashOnNote(Note* note);
    void spawnNoteSplash(double x, double y, int data, Note* note = nullptr);
    void StrumPlayAnim(bool isOpponent, int id, double time);

    void recordJudgement(const std::string& rating);  // at the frame's song position
    void recordJudgement(const std::string& rating, double songTime);
    // The rating, combo and digit pop-ups of a judged hit.
    void showPopUps(const Rating& rating);

    // ---------------------------------------------------------------- song flow (SongFlow)
    // Pausing: a pause or game-over screen holds the music, the timers and the tweens.
    void openSubState(std::shared_ptr<flixel::FlxSubState> subState) override;
    void closeSubState() override;
    void onFocus() override;
    void onFocusLost() override;
    void resyncVocals();
    // Also moves the music, the voices, the animation speed and the hit window.
    void setPlaybackRate(double value);
    // Builds both receptor rows and runs the five-tick countdown, or jumps into the song.
    void startCountdown();
    // The countdown has run out: the music and the voices start.
    void startSong();
    // Seeks the music and the voices to `time` ms.
    void setSongTime(double time);
    // The music has ended; the song ends after the audio delay unless `ignoreNoteOffset`.
    void finishSong(bool ignoreNoteOffset = false);
    void endSong();
    // True when the player died (a miss under instakill counts when `missKilled`).
    bool doDeathCheck(bool missKilled = false);
    void openChartEditor();
    void openCharacterEditor();

    // Where the end of a song leads.
    enum class SongExit { None, ChartEditor, NextSong, Credits, MainMenu };
    // The exit the last endSong took.
    SongExit songExit = SongExit::None;
    // The screen after the last song of a run (a story run or a single song) named `song`.
    static SongExit lastSongExit(const std::string& song, bool storyMode);

    // ---------------------------------------------------------------- the notes (Notes)
    void generateSong(const std::string& dataPath = "");
    void generateStaticArrows(int player);
    static int sortByTime(const PlayEvent& a, const PlayEvent& b);

    // ---------------------------------------------------------------- events (Events)
    // When an event fires, what it prepares and what it does come from its row of the song
    // event table (SongEventTable.h).
    double eventNoteEarlyTrigger(const PlayEvent& event) const;
    void eventPushed(const PlayEvent& event);
    void checkEventNote();
    void triggerEventNote(const std::string& eventName, const std::string& value1,
                          const std::string& value2);

    // ---------------------------------------------------------------- the cast (Cast)
    // Moves a character by its file's offset; with partnerCheck an opponent named "partner..."
    // first takes the partner's place, scroll and beat.
    void startCharacterPos(Character& character, bool partnerCheck = false);
    // Preloads a character for a later swap: type 0 player, 1 opponent, 2 partner.
    void addCharacterToList(const std::string& name, int type);
    // Draws the object just behind that character group.
    void addBehindHero(std::shared_ptr<flixel::FlxBasic> object);
    void addBehindRival(std::shared_ptr<flixel::FlxBasic> object);
    void addBehindPartner(std::shared_ptr<flixel::FlxBasic> object);
    // The health bar's empty side in the opponent's colour, its filled side in the player's.
    void reloadHealthBarColors();
    // The "Hey!" event: `who` cheers (partner, hero or both) for `seconds`.
    void heyEvent(const std::string& who, const std::string& seconds);

    // ---------------------------------------------------------------- the lanes (Lanes)
    // The scroll speed; setting it once the notes exist stretches their hold pieces.
    void set_songSpeed(double value);
    // The scroll-speed event: the chart's speed times `multiplier`, eased over `seconds`.
    void scrollSpeedEvent(const std::string& multiplier, const std::string& seconds);
    // Removes every note, pending or visible, more than 350 ms before `time`.
    void clearNotesBefore(double time);
    void KillNotes();
    // Pop-ups and the countdown are drawn just below the receptors.
    void insertBelowStrums(const std::shared_ptr<flixel::FlxSprite>& sprite);

    // ---------------------------------------------------------------- life cycle (PlayState.cpp)
    void destroy() override;
    // Every change of health goes through here, so the health indicator follows it.
    double set_health(double value);
    // Null (with a warning) while shaders are on: run-time shaders are not offered.
    std::shared_ptr<flixel::addons::display::FlxRuntimeShader> createRuntimeShader(
        const std::string& name);
    bool getControl(const std::string& key);
    void addTextToDebug(const std::string& text, uint32_t colour);
    static void cancelMusicFadeTween();
    void cacheCountdown();
    void cachePopUpScore();

private:
    // The health icons' bop decay and their place on the bar.
    void placeHealthIcons(double elapsed);
    void makeCameras();
    // The receptor line, the HUD, the notes and the camera, from its start point.
    void buildHud(const std::shared_ptr<flixel::FlxBasic>& dialogueBox,
                  const flixel::math::FlxPoint& camPos);

    // Presence while playing: the details, the song and difficulty, the opponent's icon and,
    // when `withTimeLeft`, the time left.
    void updatePresence(const std::string& details, bool withTimeLeft);
    void queueEvents(const Dynamic& groups);
    // The invisible line that marks the receptors' height, made on first use.
    void makeStrumLine();
    // One frame of a visible note: follows its receptor, is hit by the bot or the opponent,
    // clipped at the receptor, and missed and removed once far past.
    void moveNote(const std::shared_ptr<Note>& note, double fakeCrochet);
    // Takes a note out of the visible group and ends it.
    void removeNote(const std::shared_ptr<Note>& note);
    void removeNote(Note& note);
    void countdownTick(flixel::util::FlxTimer& timer);
    void leaveSong(SongExit exit);
    // Marks the story week completed and stores the run's score, when the week is known.
    void completeWeek();
    int countdownTicks_ = 0;

    // The stage's key listeners of the player's lanes.
    flixel::util::FlxSubscription keyDownListener_, keyUpListener_;
    // The countdown, the delayed end and the pop-up tweens end with the play state.
    flixel::util::FlxCallbackOwner callbacks_;
};
