// Song flow: the countdown, the start of the music, seeking, keeping the voice track on the
// music, the playback rate, pausing under a sub-screen and when the window loses focus, the
// end of a song with its scores and where it leads, and the death check.

#include "PlayState.h"

#include "AttachedSprite.h"
#include "BGSprite.h"
#include "Character.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "CoolUtil.h"
#include "CreditsState.h"
#include "DiscordClient.h"
#include "GameOverSubstate.h"
#include "HealthIcon.h"
#include "HealthSign.h"
#include "Hero.h"
#include "Highscore.h"
#include "LoadingState.h"
#include "Log.h"
#include "MainMenuState.h"
#include "Note.h"
#include "Paths.h"
#include "PlayReport.h"
#include "Song.h"
#include "StrumNote.h"
#include "WeekData.h"
#include "editors/CharacterEditorState.h"
#include "editors/ChartingState.h"
#include "stages/Stage.h"

#include <StringTools.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxObject.h>
#include <flixel/FlxSprite.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/tweens/FlxEase.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/ui/FlxBar.h>
#include <flixel/util/FlxSave.h>
#include <flixel/util/FlxTimer.h>

#include <algorithm>
#include <cctype>
#include <cmath>

using flixel::FlxG;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;

namespace {

// Dances on a countdown tick or a beat when `count` is a multiple of its beat count; a
// character with no beat count never dances on beats.
template <class C>
void danceOn(const std::shared_ptr<C>& character, int count, int every) {
    // The check on every comes before the modulo because a beat count of 0 would divide by zero. A
    // count of 0 is a multiple of any beat count, so it lets the dance through.
    if (!character || every <= 0 || count % every != 0 || character->stunned)
        return;
    const auto& anim = character->animation.curAnim;
    // A sing pose is left to finish instead of being cut off by the idle dance, and a character
    // with no current animation isn't started here.
    if (anim && !anim->name.starts_with("sing"))
        character->dance();
}

int gameTicks() {
    return FlxG::game ? FlxG::game->ticks() : 0;
}

bool settingOn(const char* name) {
    return ClientPrefs::gameplaySettingOr(name, false).asBool();
}

// The game-over screen with the dead character in the player's place on screen, less the
// player's own file offset (the dead character's file adds its own).
std::shared_ptr<GameOverSubstate> deathScreen(const PlayState& play) {
    // Without a hero the dead character starts at 0, 0. A hero on screen at (770, 450) with a file
    // offset of (0, 350) gives (770, 100).
    double x = 0, y = 0;
    if (play.hero) {
        const auto at = play.hero->getScreenPosition();
        const auto offset = play.hero->positionArray.value_or(std::array<double, 2>{0, 0});
        x = at.x - offset[0];
        y = at.y - offset[1];
    }
    const double camX = play.camFollowPos ? play.camFollowPos->x : 0;
    const double camY = play.camFollowPos ? play.camFollowPos->y : 0;
    return std::make_shared<GameOverSubstate>(x, y, camX, camY);
}

// A finished timer is left alone, so closing a sub-screen can't switch a spent countdown or
// end-of-song timer back on.
void setTimerActive(const std::shared_ptr<flixel::util::FlxTimer>& timer, bool active) {
    if (timer && !timer->finished)
        timer->active = active;
}

void setTweenActive(const std::shared_ptr<flixel::tweens::FlxTween>& tween, bool active) {
    if (tween)
        tween->active = active;
}

template <class C>
void setColorTweenActive(const std::shared_ptr<C>& character, bool active) {
    if (character)
        setTweenActive(character->colorTween, active);
}

void playMenuMusic() {
    if (auto music = Paths::musicSound("menumusic"))
        FlxG::sound.playMusic(music);
    else
        FlxG::log.warn("No menu music to play after the song");
}

}  // namespace

// Runs once per song: startedCountdown turns every later call away. It leaves by one of three
// routes: a seek to startOnTime, a seek to 0 when the countdown is skipped, or the five-tick
// timer.
void PlayState::startCountdown() {
    if (startedCountdown)
        return;
    inCutscene = false;
    if (camHUD)
        camHUD->stopFX();
    // This has to be settled before the two generateStaticArrows calls below, which build the
    // arrows the flag is about.
    if (skipCountdown || startOnTime > 0)
        skipArrowStartTween = true;
    generateStaticArrows(0);
    generateStaticArrows(1);

    startedCountdown = true;
    // The clock starts five beats before the music. With a crochet of 400 ms that is -2000, one
    // beat for each of the timer's five loops.
    Conductor::songPosition = -Conductor::crochet * 5;
    countdownTicks_ = 0;

    if (startOnTime < 0)
        startOnTime = 0;
    // startOnTime stays above 0 here, because startSong seeks again from it and only then clears
    // it. For 5000 the clock is set to 4650 now and to 4500 once the song starts.
    if (startOnTime > 0) {
        clearNotesBefore(startOnTime);
        setSongTime(startOnTime - 350);
        return;
    }
    if (skipCountdown) {
        setSongTime(0);
        return;
    }
    // The interval is in real seconds, so a faster song counts down faster: a crochet of 400 ms at
    // rate 2 ticks every 0.2 s.
    startTimer = callbacks_.start(
        Conductor::crochet / 1000 / playbackRate_,
        [this](flixel::util::FlxTimer& timer) { countdownTick(timer); }, 5);
}

// One beat of the countdown: the characters dance, a number with its sound appears on the first
// four ticks, and the waiting notes get their alpha back. The dances go by the loops left, the
// pictures by countdownTicks_.
void PlayState::countdownTick(flixel::util::FlxTimer& timer) {
    const int loopsLeft = timer.loopsLeft();
    // partnerSpeed stretches the partner's beat count: speed 2 with 2 beats dances on multiples of
    // 4. A product that rounds to 0 means no dance, since danceOn rejects it.
    if (partner)
        danceOn(partner, loopsLeft, int(std::lround(partnerSpeed * partner->danceEveryNumBeats)));
    if (hero)
        danceOn(hero, loopsLeft, hero->danceEveryNumBeats);
    if (rival)
        danceOn(rival, loopsLeft, rival->danceEveryNumBeats);

    // Used without a null check, unlike the characters, so the stage must exist before the
    // countdown starts.
    stage->countdownTick();

    static const std::vector<std::string> normalImages = {"3", "2", "1", "start"};
    static const std::vector<std::string> pixelImages = {"pixelUI/ready-pixel", "pixelUI/set-pixel",
                                                         "pixelUI/date-pixel"};
    const auto& images = isPixelStage ? pixelImages : normalImages;
    const bool antialiasing = isPixelStage ? false : ClientPrefs::globalAntialiasing;

    static const char* const sounds[] = {"intro3", "intro2", "intro1", "introGo"};
    std::shared_ptr<flixel::FlxSprite>* const sprites[] = {&countdown3, &countdown2, &countdown1,
                                                           &countdownGo};
    // Counts up from 0 and indexes the sounds, the images and the sprite slots. The timer's fifth
    // tick has the value 4, so it skips this block and only dances and updates the notes.
    const int tick = countdownTicks_;
    if (tick >= 0 && tick < 4) {
        if (auto sound = Paths::sound(sounds[tick] + introSoundsSuffix))
            FlxG::sound.play(sound, 0.6);
        else
            FlxG::log.warn(std::string("Countdown sound missing: ") + sounds[tick] +
                           introSoundsSuffix);

        auto sprite = std::make_shared<flixel::FlxSprite>();
        // The two image lists differ in length, so the index is checked against the chosen list
        // and not against the four ticks.
        if (std::size_t(tick) < images.size()) {
            if (auto graphic = Paths::returnGraphic(images[std::size_t(tick)]))
                sprite->loadGraphic(graphic);
        }
        if (camHUD)
            sprite->cameras = {camHUD};
        sprite->scrollFactor.set(0, 0);
        sprite->scale.set(1.3, 1.3);
        // setGraphicSize replaces the 1.3 scale set above. The width still is that of the unscaled
        // image, so 100 pixels at a zoom of 6 become 600.
        if (isPixelStage)
            sprite->setGraphicSize(int(sprite->width * daPixelZoom));
        sprite->screenCenter();
        sprite->antialiasing = antialiasing;
        // The sprite goes in just below the notes so that it can't cover them; if the notes aren't
        // in the state it goes on top.
        const int at = notes ? indexOf(notes) : -1;
        if (at >= 0)
            insert(at, sprite);
        else
            add(sprite);
        *sprites[tick] = sprite;

        // On the third tick the two bars slide into view. At a screen height of 720 the bottom one
        // comes to rest at y 620.
        if (tick == 2) {
            if (topBar)
                callbacks_.own(
                    FlxTween::tween(topBar, {{"y", 0}}, 0.3, {.ease = FlxEase::circOut}));
            if (bottomBar)
                callbacks_.own(FlxTween::tween(bottomBar, {{"y", double(FlxG::height - 100)}}, 0.3,
                                               {.ease = FlxEase::circOut}));
        }
        // Fades out over one beat. The callback holds its own pointer to the sprite, and takes it
        // out of the state before destroying it, so the state never updates or draws a destroyed
        // sprite.
        callbacks_.own(FlxTween::tween(
            sprite, {{"alpha", 0}}, Conductor::crochet / 1000,
            {.ease = FlxEase::cubeInOut, .onComplete = [this, sprite](flixel::tweens::FlxTween&) {
                 remove(sprite, true);
                 sprite->destroy();
             }}));
        // Under the receptors and notes: in up-scroll they rise over the sign's place.
        if (tick == 3 && healthSign)
            insertBelowStrums(healthSign);
    }

    if (notes) {
        for (const auto& note : notes->members) {
            if (!note || !note->alive)
                continue;
            // The opponent's notes are skipped when their receptors are turned off. Clearing
            // copyAlpha keeps the value set here from being replaced by the receptor's alpha.
            if (ClientPrefs::opponentStrums || note->mustPress) {
                note->copyAlpha = false;
                // Starts from multAlpha on every tick, so the middle-scroll factor doesn't pile
                // up: a multAlpha of 1 gives 0.35 each time, not 0.35 and then 0.12.
                note->alpha = note->multAlpha;
                if (ClientPrefs::middleScroll && !note->mustPress)
                    note->alpha *= 0.35;
            }
        }
    }
    countdownTicks_ += 1;
}

// Starts the instrumental, hooks its end to finishSong, lines the voices up with it and takes the
// clock from it. Clearing startingSong first matters to closeSubState, which resumes the tracks
// only after the song has begun.
void PlayState::startSong() {
    startingSong = false;
    previousFrameTime = gameTicks();
    lastReportedPlayheadPosition = 0;

    if (auto inst = Paths::returnSound("songs", Paths::toSongPath(SONG.song()) + "/Inst"))
        FlxG::sound.playMusic(inst, 1, false);
    else {
        // The music left from a menu must not become the song's clock.
        FlxG::log.warn("No instrumental for " + SONG.song() + "; the song plays silent");
        if (FlxG::sound.music) {
            FlxG::sound.music->stop();
            FlxG::sound.music.reset();
        }
    }
    // The pitch and the end callback belong to the sound that was just started, so they are set
    // anew for each song. The callback is what leads to endSong when the instrumental runs out.
    if (FlxG::sound.music) {
        FlxG::sound.music->setPitch(playbackRate_);
        FlxG::sound.music->onComplete = [this] { finishSong(); };
    }
    PlayReport::songStarted(SONG.song());
    if (vocals) {
        vocals->play();
        if (FlxG::sound.music)
            vocals->alignTo(*FlxG::sound.music);
    }
    // The frame that reached 0 went a little past it; the song runs from where the music starts.
    if (FlxG::sound.music)
        Conductor::songPosition = FlxG::sound.music->time();

    // A chosen start time is applied only now, as the music began at 0 a few lines above. A time
    // under 500 gives a negative value, which setSongTime raises to 0.
    if (startOnTime > 0)
        setSongTime(startOnTime - 500);
    startOnTime = 0;

    // The song can begin while the game is paused. The tracks are then held at once, and
    // closeSubState starts them again through resyncVocals.
    if (paused) {
        if (FlxG::sound.music)
            FlxG::sound.music->pause();
        if (vocals)
            vocals->pause();
    }
    // Stays 0 without an instrumental. The limit in endSong then falls below 0, so notes timed at
    // 0 or later cost no health there.
    songLength = FlxG::sound.music ? FlxG::sound.music->length() : 0;
    stage->songStart();
    // The time bar's frame follows the bar's alpha.
    if (timeBar)
        callbacks_.own(FlxTween::tween(timeBar, {{"alpha", 1}}, 0.5, {.ease = FlxEase::circOut}));
    if (timeTxt)
        callbacks_.own(FlxTween::tween(timeTxt, {{"alpha", 1}}, 0.5, {.ease = FlxEase::circOut}));
    DiscordClient::changePresence(detailsText, SONG.song() + " (" + storyDifficultyText + ")",
                                  iconP2 ? std::optional(iconP2->getCharacter()) : std::nullopt,
                                  true, songLength);
}

// Moves both tracks and the song clock to a time in milliseconds. Both tracks are paused before
// either is moved, so that neither runs on while the other seeks. The clock and songTime are set
// even when there is no track to move.
void PlayState::setSongTime(double time) {
    if (time < 0)
        time = 0;
    auto& music = FlxG::sound.music;
    if (music)
        music->pause();
    if (vocals)
        vocals->pause();
    if (music) {
        music->setTime(time);
        music->setPitch(playbackRate_);
        music->play();
    }
    if (vocals) {
        const bool within = Conductor::songPosition <= vocals->length();
        if (within) {
            vocals->setTime(time);
            vocals->setPitch(playbackRate_);
        }
        vocals->play();
        // Whenever the mixer takes the two moves, the voices land on the music's sample.
        if (within && music)
            vocals->alignTo(*music);
    }
    Conductor::songPosition = time;
    songTime = time;
}

// The music is the master: the clock is read from it and the voices are moved to it, never the
// other way round.
void PlayState::resyncVocals() {
    // Once the song has ended the music is no longer its own (the menu's may already play).
    if (finishTimer || endingSong || !FlxG::sound.music)
        return;
    auto& music = *FlxG::sound.music;
    music.play();
    music.setPitch(playbackRate_);
    Conductor::songPosition = music.time();
    if (vocals) {
        // The voices keep playing while the mixer moves them onto the music's sample: a pause
        // or a seek from here would land as late as the next mixing step. (A stopped track
        // starts from its beginning, so it plays before it is moved.)
        const bool within = Conductor::songPosition <= vocals->length();
        // A voice track may be shorter than the music. At 95000 ms with 90000 ms of voices there
        // is no matching place, so neither pitch nor position is touched.
        if (within)
            vocals->setPitch(playbackRate_);
        vocals->play();
        if (within)
            vocals->alignTo(music);
    }
}

// Silences both tracks at once but may put off the scoring. With a note offset of 200 the song
// ends 0.2 s later, which leaves time for notes that are shifted past the music's end.
void PlayState::finishSong(bool ignoreNoteOffset) {
    updateTime = false;
    if (FlxG::sound.music)
        FlxG::sound.music->setVolume(0);
    if (vocals) {
        vocals->setVolume(0);
        vocals->pause();
    }
    if (ClientPrefs::noteOffset <= 0 || ignoreNoteOffset) {
        endSong();
        return;
    }
    // Keeping the timer has two effects: its presence stops resyncVocals from restarting the ended
    // music, and openSubState and closeSubState can hold it and let it go on.
    finishTimer = callbacks_.start(ClientPrefs::noteOffset / 1000.0,
                                   [this](flixel::util::FlxTimer&) { endSong(); });
}

// Only the name matters here, in any letter case, and only in story mode; the same song played
// outside it leads to the main menu.
PlayState::SongExit PlayState::lastSongExit(const std::string& song, bool storyMode) {
    if (storyMode && strings::lowerCase(song) == "l4st-b3ll")
        return SongExit::Credits;
    return SongExit::MainMenu;
}

// Charges for notes left over, saves the score, then picks the way out: the chart editor, the next
// story song, the end of the week or the main menu.
void PlayState::endSong() {
    if (!startingSong) {
        // Notes closer to the end than the hit window are forgiven. A length of 120000 with a
        // window of 166.7 charges only notes before 119833.3.
        const double lateBy = songLength - Conductor::safeZoneOffset;
        const auto penalise = [&](const std::shared_ptr<Note>& note) {
            if (note && note->strumTime < lateBy)
                set_health(score.health - 0.05 * score.healthLoss);
        };
        if (notes)
            for (const auto& note : notes->members)
                penalise(note);
        for (const auto& note : unspawnNotes)
            penalise(note);
        // The charge can use up the last health. The game-over screen is then open, so no score is
        // saved and no state is switched.
        if (doDeathCheck())
            return;
    }

    for (const auto& hidden : {std::static_pointer_cast<flixel::FlxSprite>(timeBarBG),
                               std::static_pointer_cast<flixel::FlxSprite>(timeBar),
                               std::static_pointer_cast<flixel::FlxSprite>(timeTxt)}) {
        if (hidden)
            hidden->visible = false;
    }
    canPause = false;
    endingSong = true;
    camZooming = false;
    inCutscene = false;
    updateTime = false;
    deathCounter = 0;
    seenCutscene = false;

    if (SONG.validScore()) {
        // The rating can be NaN, which would otherwise go into the saved scores; it is stored as
        // 0.
        const double rating = std::isnan(score.ratingPercent) ? 0 : score.ratingPercent;
        Highscore::saveScore(SONG.song(), score.songScore, storyDifficulty, rating);
    }
    // The animation time scale is global, so without this reset a changed rate would carry over
    // into the next screen.
    setPlaybackRate(1);

    // Returns before the campaign totals and the playlist are touched, so a test run from the
    // editor doesn't advance a week.
    if (chartingMode) {
        openChartEditor();
        songExit = SongExit::ChartEditor;
        return;
    }

    if (isStoryMode) {
        campaignScore += score.songScore;
        campaignMisses += score.songMisses;
        // The song just played is at the front. A list of two leaves one and goes to the next
        // song; a list of one becomes empty and ends the week.
        if (!storyPlaylist.empty())
            storyPlaylist.erase(storyPlaylist.begin());
        if (!storyPlaylist.empty()) {
            leaveSong(SongExit::NextSong);
        } else {
            WeekData::loadTheFirstEnabledMod();
            playMenuMusic();
            cancelMusicFadeTween();
            leaveSong(lastSongExit(SONG.song(), true));
            // The week counts as completed only without practice and botplay. The exit has been
            // chosen by now and doesn't depend on it.
            if (!settingOn("practice") && !settingOn("botplay"))
                completeWeek();
            changedDifficulty = false;
        }
    } else {
        TRACE("WENT BACK TO FREEPLAY??");
        WeekData::loadTheFirstEnabledMod();
        cancelMusicFadeTween();
        leaveSong(SongExit::MainMenu);
        playMenuMusic();
        changedDifficulty = false;
    }
    transitioning = true;
}

void PlayState::completeWeek() {
    const bool known = storyWeek >= 0 && std::size_t(storyWeek) < WeekData::weeksList.size();
    if (!known) {
        FlxG::log.warn("Story week " + std::to_string(storyWeek) +
                       " is not in the week list; the week is not marked completed");
        return;
    }
    Dynamic completed = FlxG::save.data["weekCompleted"];
    // A new object is put into the save before it is filled. The later set has no second store
    // into the save, so it relies on both names sharing one object.
    if (!completed.isObject()) {
        completed = Dynamic::object();
        FlxG::save.data.set("weekCompleted", completed);
    }
    const std::string& finished = WeekData::weeksList[std::size_t(storyWeek)];
    // The menus read the map, the next start reads the save: both learn of the week at once.
    WeekData::weekCompleted[finished] = true;
    completed.set(finished, true);
    if (SONG.validScore()) {
        if (const auto week = WeekData::getWeekFileName())
            Highscore::saveWeekScore(*week, campaignScore, storyDifficulty);
    }
    FlxG::save.flush();
}

void PlayState::leaveSong(SongExit exit) {
    songExit = exit;
    switch (exit) {
        case SongExit::NextSong: {
            const std::string diff = CoolUtil::getDifficultyFilePath();
            // The playlist must not be empty for this exit, as front has no value to give then;
            // endSong checks that before asking for it.
            const std::string next = storyPlaylist.front();
            TRACE("LOADING NEXT SONG");
            TRACE(Paths::toSongPath(next) + diff);
            // Has to be read before SONG is replaced below, as it asks about the song that is
            // ending.
            const bool lightsOut = Paths::toSongPath(SONG.song()) == "toffee";
            if (lightsOut) {
                const double zoom = FlxG::camera ? FlxG::camera->zoom : 1;
                // Three screens wide and high and shifted up and left, to cover the view. With a
                // width of 1280 and zoom 1 it spans -1280 to 2560.
                auto black =
                    std::make_shared<flixel::FlxSprite>(-FlxG::width * zoom, -FlxG::height * zoom);
                black->makeGraphic(FlxG::width * 3, FlxG::height * 3, 0xFF000000);
                black->scrollFactor.set(0, 0);
                add(black);
                if (camHUD)
                    camHUD->visible = false;
                if (auto sound = Paths::sound("Lights_Shut_off"))
                    FlxG::sound.play(sound);
            }
            flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
            flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
            // Hands the camera's target and position on, so that the next song can begin from
            // where this one ended.
            prevCamFollow = camFollow;
            prevCamFollowPos = camFollowPos;
            SONG = Song::loadFromJson(next + diff, next);
            if (FlxG::sound.music)
                FlxG::sound.music->stop();
            if (lightsOut) {
                // Waits 1.5 s in the dark before the switch. The callback captures nothing, since
                // SONG has already been loaded.
                callbacks_.start(1.5, [](flixel::util::FlxTimer&) {
                    cancelMusicFadeTween();
                    LoadingState::loadAndSwitchState(std::make_shared<PlayState>());
                });
            } else {
                cancelMusicFadeTween();
                LoadingState::loadAndSwitchState(std::make_shared<PlayState>());
            }
            break;
        }
        case SongExit::Credits:
            TRACE("Song over, to the credits");
            MusicBeatState::switchState(std::make_shared<CreditsState>());
            break;
        case SongExit::MainMenu:
            TRACE("Song over, to the main menu");
            MusicBeatState::switchState(std::make_shared<MainMenuState>());
            break;
        // openChartEditor has already switched the state for this exit, so nothing is left to do.
        case SongExit::ChartEditor:
        case SongExit::None:
            break;
    }
}

// Returns true only for the call that starts the death. Once isDead is set later calls return
// false, and practice mode rules death out altogether. A miss kills at any health when
// instakillOnMiss is on.
bool PlayState::doDeathCheck(bool missKilled) {
    const bool dies = ((missKilled && score.instakillOnMiss) || score.health <= 0) &&
                      !score.practiceMode && !isDead;
    if (!dies)
        return false;
    if (hero)
        hero->stunned = true;
    deathCounter += 1;
    // Must be set before openSubState, which freezes the timers and tweens only when the game is
    // paused.
    paused = true;
    if (vocals)
        vocals->stop();
    if (FlxG::sound.music)
        FlxG::sound.music->stop();
    persistentUpdate = false;
    persistentDraw = false;
    openSubState(deathScreen(*this));
    DiscordClient::changePresence("Game Over - " + detailsText,
                                  SONG.song() + " (" + storyDifficultyText + ")",
                                  iconP2 ? std::optional(iconP2->getCharacter()) : std::nullopt);
    isDead = true;
    return true;
}

void PlayState::openChartEditor() {
    persistentUpdate = false;
    paused = true;
    cancelMusicFadeTween();
    MusicBeatState::switchState(std::make_shared<editors::ChartingState>());
    // From now on a song that reaches its end comes back to the editor through endSong.
    chartingMode = true;
    DiscordClient::changePresence("Chart Editor", std::nullopt, std::nullopt, true);
}

void PlayState::openCharacterEditor() {
    persistentUpdate = false;
    paused = true;
    cancelMusicFadeTween();
    MusicBeatState::switchState(std::make_shared<editors::CharacterEditorState>(SONG.player2()));
}

// Applies one rate to pitch, animations and the hit window. Before generatedMusic is set only the
// stored rate changes for the tracks; startSong gives it to the music later.
void PlayState::setPlaybackRate(double value) {
    if (generatedMusic) {
        if (vocals)
            vocals->setPitch(value);
        if (flixel::FlxG::sound.music)
            flixel::FlxG::sound.music->setPitch(value);
    }
    playbackRate_ = value;
    flixel::FlxG::animationTimeScale = value;
    TRACE("Anim speed: " + Dynamic::formatFloat(flixel::FlxG::animationTimeScale));
    // The window is in song time, so it grows with the rate: 10 frames are 166.7 ms at rate 1 and
    // 250 ms at 1.5, the same real time for the player.
    Conductor::safeZoneOffset = ClientPrefs::safeFrames / 60 * 1000 * value;
}

void PlayState::openSubState(std::shared_ptr<flixel::FlxSubState> sub) {
    // Only a caller that set paused first gets the freeze; other sub-screens open over a running
    // song. What is stopped here must be released in closeSubState, or it stays stopped.
    if (paused) {
        if (FlxG::sound.music) {
            FlxG::sound.music->pause();
            if (vocals)
                vocals->pause();
        }
        setTimerActive(startTimer, false);
        setTimerActive(finishTimer, false);
        setTweenActive(songSpeedTween, false);
        stage->setTimersActive(false);
        setColorTweenActive(hero, false);
        setColorTweenActive(partner, false);
        setColorTweenActive(rival, false);
    }
    MusicBeatState::openSubState(std::move(sub));
}

void PlayState::closeSubState() {
    if (paused) {
        // During the countdown the song hasn't begun, so there is nothing to resume; the released
        // startTimer carries on instead.
        if (FlxG::sound.music && !startingSong)
            resyncVocals();
        setTimerActive(startTimer, true);
        setTimerActive(finishTimer, true);
        setTweenActive(songSpeedTween, true);
        stage->setTimersActive(true);
        setColorTweenActive(hero, true);
        setColorTweenActive(partner, true);
        setColorTweenActive(rival, true);
        paused = false;
        updatePresence(detailsText, startTimer && startTimer->finished);
    }
    MusicBeatState::closeSubState();
}

void PlayState::onFocus() {
    // A paused or dead player keeps the presence text already set, so returning to the window
    // doesn't announce a running song.
    if (!paused && score.health > 0)
        updatePresence(detailsText, Conductor::songPosition > 0);
    MusicBeatState::onFocus();
}

void PlayState::onFocusLost() {
    if (!paused && score.health > 0) {
        DiscordClient::changePresence(
            detailsPausedText, SONG.song() + " (" + storyDifficultyText + ")",
            iconP2 ? std::optional(iconP2->getCharacter()) : std::nullopt);
    }
    MusicBeatState::onFocusLost();
}
