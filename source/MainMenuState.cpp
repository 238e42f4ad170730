/*
 * Builds the menu scene in create, then drives it from update, which polls the controls and hands
 * an accepted entry to choose. choose locks input through selectedSomethin and starts a timer
 * whose callback, openChosen, switches state or calls selectSong. If the song cannot be loaded,
 * selectSong calls restoreMenu, which releases the lock. An entry's index in optionShit doubles as
 * its sprite ID, as the value of curSelected and as its row in both offset tables, so these must
 * stay in step.
 */
#include "MainMenuState.h"

#include "ClientPrefs.h"
#include "Controls.h"
#include "CoolUtil.h"
#include "CreditsState.h"
#include "DiscordClient.h"
#include "FreeplayState.h"
#include "LoadingState.h"
#include "Paths.h"
#include "PlayMaker.h"
#include "PlaySession.h"
#include "Song.h"
#include "TitleState.h"
#include "WeekData.h"
#include "editors/MasterEditorMenu.h"
#include "options/OptionsState.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/util/FlxTimer.h>
#include <lime/app/Application.h>
#include <process/ProcessReset.h>

#include <Log.h>

#include <exception>

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;
using flixel::util::FlxTimer;

int MainMenuState::curSelected = 0;
std::string MainMenuState::vorneEngineVersion = "0.6.2";

namespace {

// Where each entry's picture sits while highlighted and while clicked, by entry.
constexpr double kSelectedOffsets[3][2] = {{36, 5}, {66, 5}, {60, 5}};
// Rows are looked up by sprite ID without a bounds check, so an entry added to optionShit needs a
// row in both tables.
constexpr double kClickOffsets[3][2] = {{30, 60}, {67, 63}, {57, 80}};

std::shared_ptr<flixel::text::FlxText> versionLine(double y, const std::string& text) {
    auto line = std::make_shared<flixel::text::FlxText>(12, y, 0, text, 12);
    line->scrollFactor.set(0, 0);
    line->setFormat(Paths::fontPath("ATTFShinGoProDeBold.ttf"), 16, 0xFFFFFF, "left",
                    flixel::text::FlxTextBorderStyle::OUTLINE, 0xFF000000);
    return line;
}

// Yields the text "null" when there is no application or its metadata has no version, so the line
// on screen is still complete.
std::string appVersion() {
    const auto* app = lime::app::Application::current;
    if (!app)
        return "null";
    const auto found = app->meta.find("version");
    return found == app->meta.end() ? "null" : found->second;
}

// The position in the story week list of the week that lists the song (0 when none does).
int weekOf(const std::string& song) {
    // Reads the lists that WeekData::reloadWeekFiles fills, so that call has to come first. Names
    // in the list without a loaded week are skipped but still count towards the position.
    for (std::size_t i = 0; i < WeekData::weeksList.size(); ++i) {
        const auto found = WeekData::weeksLoaded.find(WeekData::weeksList[i]);
        if (found == WeekData::weeksLoaded.end() || !found->second)
            continue;
        const Dynamic songs = found->second->songs;
        // Element 0 of a song entry is its name. The first week that matches wins, even if a later
        // one lists the song too.
        for (std::size_t s = 0; s < songs.size(); ++s)
            if (songs[s][0].asString() == song)
                return int(i);
    }
    return 0;
}

}  // namespace

void MainMenuState::create() {
    // Cleared before the first Paths lookup below, so a mod folder set by an earlier state is no
    // longer current while the menu loads its pictures.
    Paths::currentModDirectory = "";
    DiscordClient::changePresence("In the Menus", std::nullopt);
    debugKeys = ClientPrefs::copyKey(ClientPrefs::keyBinds["debug_1"]);

    camGame = std::make_shared<flixel::FlxCamera>();
    camAchievement = std::make_shared<flixel::FlxCamera>();
    camAchievement->bgColor = 0x00000000;
    // The reset drops the cameras of the previous state. camAchievement is then added with false,
    // which keeps it from being a default draw target: sprites without cameras of their own draw
    // to camGame alone, and its transparent background lets camGame show through.
    FlxG::cameras.reset(camGame);
    FlxG::cameras.add(camAchievement, false);
    FlxG::cameras.setDefaultDrawTarget(camGame, true);

    persistentUpdate = true;
    persistentDraw = true;

    menuItems = std::make_shared<flixel::group::FlxTypedGroup<FlxSprite>>();

    lockerBG = std::make_shared<FlxSprite>(0, 0);
    if (auto wall = Paths::returnGraphic("wall"))
        lockerBG->loadGraphic(wall);
    lockerBG->antialiasing = ClientPrefs::globalAntialiasing;
    add(lockerBG);

    for (std::size_t i = 0; i < optionShit.size(); ++i) {
        const std::string& name = optionShit[i];
        // Entries stand 180 pixels apart: y is 140, 320 and 500 for indices 0, 1 and 2.
        auto item = std::make_shared<FlxSprite>(200, 140 + 180 * double(i));
        if (auto frames = Paths::sparrowFrames("mainmenu/menu_" + name))
            item->setFrames(frames);
        item->animation.addByPrefix("idle", name + " basic", 24, true);
        item->animation.addByPrefix("selected", name + " white", 24, true);
        item->animation.addByPrefix("click", name + " click", 24, false);
        item->animation.play("idle");
        item->ID = int(i);
        menuItems->add(item);
    }
    add(menuItems);

    light = std::make_shared<FlxSprite>(0, 0);
    if (auto graphic = Paths::returnGraphic("light"))
        light->loadGraphic(graphic);
    // Additive blending brightens whatever was drawn earlier, so the light has to be added after
    // the wall and the entries.
    light->blend = render::BlendMode::Add;
    add(light);

    auto escdude = std::make_shared<FlxSprite>(-80);
    if (auto graphic = Paths::returnGraphic("escdude"))
        escdude->loadGraphic(graphic);
    escdude->updateHitbox();
    escdude->x = 30;
    escdude->y = 440;
    escdude->scale.set(0.4, 0.4);
    escdude->alpha = 0.5;
    escdude->antialiasing = ClientPrefs::globalAntialiasing;
    add(escdude);

    add(versionLine(FlxG::height - 44, "Vorne Engine v" + vorneEngineVersion));
    add(versionLine(FlxG::height - 24, "Brisko v" + appVersion()));

    // A step of zero moves nothing but applies the highlight, needed here because curSelected is
    // static and may still hold the entry of an earlier visit.
    changeItem();
    flickerLights();
    MusicBeatState::create();
}

// Steps past either end land on the opposite end: with three entries, 2 + 1 = 3 becomes 0 and 0 -
// 1 = -1 becomes 2. The overshoot is not carried over, so a larger step also stops at the first or
// last entry.
void MainMenuState::changeItem(int change) {
    const int count = int(optionShit.size());
    curSelected += change;
    if (curSelected >= count)
        curSelected = 0;
    if (curSelected < 0)
        curSelected = count - 1;
    for (const auto& item : menuItems->members) {
        if (!item)
            continue;
        if (item->ID != curSelected) {
            item->animation.play("idle");
            item->offset.set(0, 0);
        } else {
            item->offset.set(kSelectedOffsets[item->ID][0], kSelectedOffsets[item->ID][1]);
            item->animation.play("selected");
        }
    }
}

// Runs as an endless chain: each tween starts the next from its completion callback. The random
// integer is 0 or 1, so the target alpha is -0.4 or 0.6, and one round lasts 0.7 to 1.7 seconds
// including the delay. The callback holds a bare this, so the tween must not outlive the menu.
void MainMenuState::flickerLights() {
    const double target = FlxG::random.int_(0, 1) - 0.4;
    const double duration = FlxG::random.float_(0, 1);
    FlxTween::tween(light, {{"alpha", target}}, duration,
                    {.ease = FlxEase::bounceInOut,
                     .startDelay = 0.7,
                     .onComplete = [this](flixel::tweens::FlxTween&) { flickerLights(); }});
}

void MainMenuState::update(double elapsed) {
    // Fades the music in by 0.5 per second, so from silence it needs about 1.6 seconds to reach
    // 0.8. This stands outside the input lock and goes on after a choice.
    if (FlxG::sound.music && FlxG::sound.music->volume() < 0.8)
        FlxG::sound.music->setVolume(FlxG::sound.music->volume() + 0.5 * FlxG::elapsed);

    if (!selectedSomethin) {
        // Up and down are tested independently; pressed in the same frame they cancel out.
        if (controls()._ui_upP.check()) {
            FlxG::sound.play(Paths::sound("scrollMenu"));
            changeItem(-1);
        }
        if (controls()._ui_downP.check()) {
            FlxG::sound.play(Paths::sound("scrollMenu"));
            changeItem(1);
        }
        if (controls()._back.check()) {
            selectedSomethin = true;
            FlxG::sound.play(Paths::sound("cancelMenu"));
            MusicBeatState::switchState(std::make_shared<TitleState>());
        }
        // The flag is tested again because back may have set it a moment ago in this same frame.
        // Back thus wins over accept, and accept over the debug key, so one frame never starts two
        // of them.
        if (!selectedSomethin && controls()._accept.check())
            choose();
        if (!selectedSomethin && FlxG::keys.anyJustPressed(debugKeys)) {
            selectedSomethin = true;
            MusicBeatState::switchState(std::make_shared<editors::MasterEditorMenu>());
        }
    }

    MusicBeatState::update(elapsed);
}

void MainMenuState::choose() {
    selectedSomethin = true;
    FlxG::sound.play(Paths::sound("confirmMenu"));
    for (const auto& item : menuItems->members) {
        if (!item)
            continue;
        if (item->ID == curSelected) {
            item->offset.set(kClickOffsets[item->ID][0], kClickOffsets[item->ID][1]);
            item->animation.play("click", true);
        } else {
            item->offset.set(0, 0);
            // A weak pointer keeps the tween's callback from prolonging the sprite's life; if the
            // sprite is gone, there is nothing left to kill.
            std::weak_ptr<FlxSprite> weak = item;
            FlxTween::tween(item, {{"alpha", 0}}, 0.4,
                            {.ease = FlxEase::quadOut, .onComplete = [weak](auto&) {
                                 if (auto entry = weak.lock())
                                     entry->kill();
                             }});
        }
    }
    // The 0.4 second fades are over well before this fires, and curSelected still names the
    // accepted entry because update ignores input meanwhile.
    std::make_shared<FlxTimer>()->start(1.5, [this](FlxTimer&) { openChosen(); });
}

void MainMenuState::openChosen() {
    const std::string& chosen = optionShit[std::size_t(curSelected)];
    if (chosen == "credits") {
        MusicBeatState::switchState(std::make_shared<CreditsState>());
    } else if (chosen == "options") {
        LoadingState::loadAndSwitchState(std::make_shared<OptionsState>());
    } else if (chosen == "story_mode") {
        selectSong();
    }
}

void MainMenuState::selectSong() {
    try {
        PlaySession::storyPlaylist = {storySong};
        PlaySession::isStoryMode = true;
        PlaySession::storyDifficulty = 2;
        // The week that lists the song, so finishing the run marks that week.
        WeekData::reloadWeekFiles(true);
        // Must follow the reload above, since weekOf searches the freshly read lists.
        PlaySession::storyWeek = weekOf(storySong);

        CoolUtil::difficulties = CoolUtil::defaultDifficulties;
        const std::string suffix = CoolUtil::getDifficultyFilePath();
        const std::string song = Paths::toSongPath(PlaySession::storyPlaylist.front());
        PlaySession::SONG = Song::loadFromJson(song + suffix, song);
        PlaySession::campaignScore = 0;
        PlaySession::campaignMisses = 0;
        // Reached only if the chart loaded, as an exception skips to the handler. The callback
        // runs later, outside this try, so errors thrown in it are not caught here.
        std::make_shared<FlxTimer>()->start(1, [](FlxTimer&) {
            LoadingState::loadAndSwitchState(makePlayState(), true);
            FreeplayState::destroyFreeplayVocals();
        });
    } catch (const std::exception& error) {
        TRACE(std::string("ERROR! ") + error.what());
        FlxG::sound.play(Paths::sound("cancelMenu"));
        restoreMenu();
    }
}

void MainMenuState::restoreMenu() {
    for (const auto& item : menuItems->members) {
        if (!item)
            continue;
        // Cancelled first, or a fade still running would go on lowering the alpha and then kill
        // the entry again.
        FlxTween::cancelTweensOf(item);
        item->revive();
        item->alpha = 1;
    }
    selectedSomethin = false;
    // Takes the chosen entry out of its click animation and offset, back to the highlighted look.
    changeItem();
}

// The capture copies the version text when the lambda is created, so the reset brings back that
// text even if the static was changed afterwards.
BVP_PROCESS_RESET(MainMenuState, [version = MainMenuState::vorneEngineVersion] {
    MainMenuState::vorneEngineVersion = version;
    MainMenuState::curSelected = 0;
});
