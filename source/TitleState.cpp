/*
 * Runs the title screen from set-up to the switch into the next state. create() does the start-up
 * work and then takes one of three ways: into a requested song, to the flashing-lights warning, or
 * into startIntro(), which a first visit reaches after a one-second preload. From there update()
 * feeds the music's time to Conductor and reads Accept, while beatHit() counts beats and runs the
 * text script. Both can end the intro through skipIntro(), which acts once per state object. The
 * static flags initialized and closedState outlive that object and decide how much of the intro a
 * later visit runs.
 */
#include "TitleState.h"

#include "Alphabet.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "DiscordClient.h"
#include "FlashingState.h"
#include "Highscore.h"
#include "MainMenuState.h"
#include "OutdatedState.h"
#include "Paths.h"
#include "PlayerSettings.h"
#include "RequestedSong.h"
#include "WeekData.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/input/gamepad/FlxGamepadInputID.h>
#include <flixel/input/gamepad/FlxGamepadManager.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/util/FlxSave.h>
#include <flixel/util/FlxTimer.h>
#include <process/ProcessReset.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::input::keyboard::FlxKey;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;
using flixel::util::FlxAxes;
using flixel::util::FlxTimer;

bool TitleState::initialized = false;
bool TitleState::closedState = false;
std::string TitleState::updateVersion;

// The built-in volume keys, as the default bindings give them.
std::vector<int> TitleState::muteKeys = {FlxKey::ZERO};
std::vector<int> TitleState::volumeDownKeys = {FlxKey::NUMPADMINUS, FlxKey::MINUS};
std::vector<int> TitleState::volumeUpKeys = {FlxKey::NUMPADPLUS, FlxKey::PLUS};

// Defined after the three key lists, so they are already constructed when the callback that
// overwrites them is registered. Changes to other settings are ignored by name.
flixel::util::FlxSubscription TitleState::bindingsSubscription_ =
    ClientPrefs::changed().add([](std::string_view name) {
        if (name != "keyBinds")
            return;
        muteKeys = ClientPrefs::copyKey(ClientPrefs::keyBinds["volume_mute"]);
        volumeDownKeys = ClientPrefs::copyKey(ClientPrefs::keyBinds["volume_down"]);
        volumeUpKeys = ClientPrefs::copyKey(ClientPrefs::keyBinds["volume_up"]);
    });

namespace {

// The intro's tempo: the title music's.
constexpr double kIntroBpm = 102;

// The two people the intro credits for the engine.
constexpr const char* kEngineAuthors[] = {"Mira Okafor", "Tobi Lindqvist"};

}  // namespace

void TitleState::startUp() {
    if (startedUp_)
        return;
    // Set before the work below, so a nested or later call returns at once. Only TitleStateReset
    // clears it.
    startedUp_ = true;
    PlayerSettings::init();
    // Also shows or hides the frame-rate counter and applies the frame rate.
    ClientPrefs::loadPrefs();
    Highscore::load();
}

void TitleState::create() {
    Paths::clearStoredMemory();
    Paths::clearUnusedMemory();
    Paths::currentModDirectory = "";

    FlxG::fixedTimestep = false;
    if (FlxG::game)
        FlxG::game->focusLostFramerate = 60;
    FlxG::sound.muteKeys = muteKeys;
    FlxG::sound.volumeDownKeys = volumeDownKeys;
    FlxG::sound.volumeUpKeys = volumeUpKeys;
    FlxG::keys.preventDefaultKeys = {FlxKey::TAB};

    PlayerSettings::init();

    // There is at least one row to pick from: a missing file gives an empty pair, and an empty
    // text still splits into one row with one empty part. rows must stay alive while row refers
    // into it.
    const auto rows = getIntroTextShit();
    const auto& row = *FlxG::random.getObject(rows);
    curWacky.clear();
    for (const std::string& part : row)
        curWacky.emplace_back(part);

    // Gives update() a shader to work on before the intro exists; startIntro() replaces it with a
    // fresh one.
    swagShader = std::make_shared<ColorSwap>();

    // A first start leaves for the warning at once: no door opens over the empty title. So
    // does a run checked from outside that asks for one song, past the warning and the intro.
    const bool warn = !(FlxG::save.data.isObject() && FlxG::save.data.has("flashing")) &&
                      !FlashingState::leftState;
    std::optional<SongChart> requested = RequestedSong::take();
    if (warn || requested)
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    // The skip flag above has to be set before this call, as the opening transition belongs to the
    // base class's create().
    MusicBeatState::create();

    startUp();

    if (!initialized) {
        if (FlxG::save.data.isObject() && FlxG::save.data["fullscreen"].asBool())
            FlxG::fullscreen = true;
        persistentUpdate = true;
        persistentDraw = true;
    }

    // The saved object replaces the whole map, so weeks absent from the save count as not
    // completed in WeekData::weekIsLocked(). A saved value that is not an object leaves the map as
    // it was.
    if (FlxG::save.data.isObject() && FlxG::save.data.has("weekCompleted")) {
        const Dynamic completed = FlxG::save.data["weekCompleted"];
        if (completed.isObject()) {
            WeekData::weekCompleted.clear();
            for (const std::string& key : completed.keys())
                WeekData::weekCompleted[key] = completed[key].asBool();
        }
    }

    FlxG::mouse.setVisible(false);

    // Tested before warn, so a requested song wins even when the warning is also due.
    if (requested) {
        // The title counts as seen: a later return shows it at once, with the music that
        // plays then, as every return after the first visit does.
        initialized = true;
        closedState = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        RequestedSong::play(std::move(*requested));
        return;
    }

    // This exit leaves initialized unchanged, so when the first visit ends here, the next title
    // screen still goes through the preload and the full intro.
    if (warn) {
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        MusicBeatState::switchState(std::make_shared<FlashingState>());
        return;
    }

    // Once per process; the presence connection is shut when the application's loop ends.
    if (!DiscordClient::isInitialized)
        DiscordClient::initialize();

    if (initialized) {
        startIntro();
    } else {
        // Until the timer fires, initialized stays false and update() ignores Accept, because
        // there is nothing to reveal yet.
        preloadIntro();
        std::make_shared<FlxTimer>()->start(1, [this](FlxTimer&) { startIntro(); });
    }
}

// The names must match those that startIntro(), acceptTitle() and the intro lines load later, or
// the preload does not help them. Pictures are only queued here; update() moves them on with one
// step() per frame.
void TitleState::preloadIntro() {
    for (const char* key :
         {"visualizer", "pepper_title", "logoBumping", "titleEnter", "larkpost_logo", "alphabet"})
        introPictures_.addKey(key);
    for (const char* key : {"confirmMenu", "transClose", "transOpen"})
        Paths::preloadSound("sounds", key);
    Paths::preloadSound("music", "menumusic");
}

void TitleState::startIntro() {
    // Starts silent, and only on a first visit with no music playing. The running track supplies
    // the song position that update() passes on; beat 1 then restarts it and fades it in.
    if (!initialized && (!FlxG::sound.music || !FlxG::sound.music->playing()))
        FlxG::sound.playMusic(Paths::musicSound("menumusic"), 0);

    // At 102 beats a minute one beat lasts 60 / 102, about 0.59 seconds.
    Conductor::changeBPM(kIntroBpm);

    visualizer = std::make_shared<FlxSprite>(0, 0);
    if (auto frames = Paths::sparrowFrames("visualizer"))
        visualizer->setFrames(frames);
    visualizer->animation.addByPrefix("visualizer", "visualizer", 24, true);
    visualizer->animation.play("visualizer");
    // The hitbox has to take the size of the animation frame first, since centring works from
    // width and height.
    visualizer->updateHitbox();
    visualizer->screenCenter();

    pepperTitle = std::make_shared<FlxSprite>();
    if (auto frames = Paths::sparrowFrames("pepper_title"))
        pepperTitle->setFrames(frames);
    pepperTitle->animation.addByPrefix("pepper", "pepper", 24, true);
    pepperTitle->animation.play("pepper");
    pepperTitle->updateHitbox();
    pepperTitle->x = 500;
    pepperTitle->y = 250;

    logoBl = std::make_shared<FlxSprite>(-150, -100);
    if (auto frames = Paths::sparrowFrames("logoBumping"))
        logoBl->setFrames(frames);
    logoBl->animation.addByPrefix("bump", "logo bumping", 24, false);
    logoBl->animation.play("bump");
    logoBl->updateHitbox();
    // Scaled about its centre after the hitbox, which keeps the unscaled size.
    logoBl->scale.set(1.1, 1.1);
    logoBl->x = 20;
    logoBl->y = 10;

    // One shader is shared by the pepper and the logo, so a single hue change in update()
    // recolours both. The visualizer keeps its own colours.
    swagShader = std::make_shared<ColorSwap>();
    add(visualizer);
    add(pepperTitle);
    add(logoBl);
    pepperTitle->shader = swagShader->shader;
    logoBl->shader = swagShader->shader;

    titleText = std::make_shared<FlxSprite>(100, 576);
    auto promptFrames = Paths::sparrowFrames("titleEnter");
    if (promptFrames)
        titleText->setFrames(promptFrames);
    // The frame names decide which prompt sheet is loaded. One name that starts with either newer
    // prefix is enough: "ENTER IDLE0003" matches, while a sheet with only "Press Enter to Begin"
    // frames leaves newTitle false, and update() then runs no colour cycle.
    newTitle = false;
    if (promptFrames) {
        for (const auto& frame : promptFrames->frames) {
            if (!frame)
                continue;
            const std::string& name = frame->name;
            if (name.rfind("ENTER IDLE", 0) == 0 || name.rfind("ENTER FREEZE", 0) == 0) {
                newTitle = true;
                break;
            }
        }
    }
    if (newTitle) {
        // Both branches define the same two animation names, so the code that plays "idle" and
        // "press" need not know the sheet. With flashing turned off, the newer sheet answers
        // Accept with its freeze frames.
        titleText->animation.addByPrefix("idle", "ENTER IDLE", 24, true);
        titleText->animation.addByPrefix(
            "press", ClientPrefs::flashing ? "ENTER PRESSED" : "ENTER FREEZE", 24, true);
    } else {
        titleText->animation.addByPrefix("idle", "Press Enter to Begin", 24, true);
        titleText->animation.addByPrefix("press", "ENTER PRESSED", 24, true);
    }
    titleText->antialiasing = ClientPrefs::globalAntialiasing;
    titleText->animation.play("idle");
    titleText->updateHitbox();
    // Replaces the x of 100 given above; the y of 576 stays.
    titleText->screenCenter(FlxAxes::X);
    add(titleText);

    // Order of adding is order of drawing: credGroup comes after the title sprites, so its black
    // screen covers them until skipIntro() removes it. textGroup is deliberately not added to the
    // state; it only keeps track of lines that credGroup draws.
    credGroup = std::make_shared<flixel::group::FlxGroup>();
    add(credGroup);
    textGroup = std::make_shared<flixel::group::FlxGroup>();

    blackScreen = std::make_shared<FlxSprite>();
    blackScreen->makeGraphic(FlxG::width, FlxG::height, 0xFF000000);
    credGroup->add(blackScreen);

    ngSpr = std::make_shared<FlxSprite>(0, FlxG::height * 0.52);
    if (auto graphic = Paths::returnGraphic("larkpost_logo"))
        ngSpr->loadGraphic(graphic);
    // Added after credGroup, so the picture appears on top of the black screen when beat 8 makes
    // it visible.
    add(ngSpr);
    ngSpr->visible = false;
    // Scales to 80% of the loaded width. The hitbox is refreshed before centring, so the scaled
    // size is the one centred.
    ngSpr->setGraphicSize(std::floor(ngSpr->width * 0.8));
    ngSpr->updateHitbox();
    ngSpr->screenCenter(FlxAxes::X);
    ngSpr->antialiasing = ClientPrefs::globalAntialiasing;

    // Comes last because both outcomes need the objects built above: a later visit reveals them at
    // once, and on a first visit setting initialized lets update() start answering Accept.
    if (initialized)
        skipIntro();
    else
        initialized = true;
}

// Splits at line breaks and then at "--": the text "one--two", a line break and "three" gives
// {{"one", "two"}, {"three"}}. A row can therefore have one part or more than two, and beatHit()
// uses the first two. Text that ends in a line break yields a last row with one empty part.
std::vector<std::vector<std::string>> TitleState::getIntroTextShit() {
    const auto text = Paths::getTextFromFile("data/introText.txt");
    if (!text) {
        FlxG::log.warn("data/introText.txt is missing: the intro shows empty lines");
        return {{"", ""}};
    }
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text->find('\n', start);
        // On the last line end is npos, and the huge count that results is cut by substr to what
        // remains. The same holds for cut below.
        const std::string line = text->substr(start, end - start);
        std::vector<std::string> parts;
        std::size_t from = 0;
        while (true) {
            const std::size_t cut = line.find("--", from);
            parts.push_back(line.substr(from, cut - from));
            if (cut == std::string::npos)
                break;
            from = cut + 2;
        }
        rows.push_back(std::move(parts));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return rows;
}

// Rows are 60 pixels apart and start at 200 plus the offset: row 2 with offset 40 lands at 2 * 60
// + 200 + 40 = 360. The line goes into both groups, since credGroup draws it and textGroup lets
// deleteCoolText() find it again.
void TitleState::addIntroLine(const std::optional<std::string>& text, int row, double offset) {
    // An absent part shows as an empty line.
    auto line = std::make_shared<Alphabet>(0, 0, text.value_or(""), true);
    line->screenCenter(FlxAxes::X);
    line->y += row * 60 + 200 + offset;
    if (credGroup && textGroup) {
        credGroup->add(line);
        textGroup->add(line);
    }
}

// Numbers its rows from 0 without clearing earlier lines, so deleteCoolText() must have run first
// or the new lines overlap the old.
void TitleState::createCoolText(const std::vector<std::optional<std::string>>& textArray,
                                double offset) {
    for (std::size_t i = 0; i < textArray.size(); ++i)
        addIntroLine(textArray[i], int(i), offset);
}

// The number of lines on show is the next free row. After the one line of beat 2, the two of beat
// 4 take rows 1 and 2, at 300 and 360.
void TitleState::addMoreText(const std::optional<std::string>& text, double offset) {
    if (textGroup && credGroup)
        addIntroLine(text, textGroup->length(), offset);
}

void TitleState::deleteCoolText() {
    if (!textGroup)
        return;
    // Passing true takes the member out of the list instead of leaving an empty slot; the loop
    // relies on that, because it ends only when the length reaches 0.
    while (textGroup->length() > 0) {
        auto first = textGroup->members.front();
        if (credGroup)
            credGroup->remove(first, true);
        textGroup->remove(first, true);
    }
}

// Reached from beat 17, from Accept and from startIntro() on later visits. The guard keeps a
// second call from flashing the camera again. Removing credGroup takes the black screen and all
// remaining lines off the screen together, but the pointers stay set, so later beats can still use
// them.
void TitleState::skipIntro() {
    if (skippedIntro)
        return;
    remove(ngSpr);
    remove(credGroup);
    if (FlxG::camera)
        FlxG::camera->flash(0xFFFFFFFF, 4);
    skippedIntro = true;
}

// Folds the two-second phase into a there-and-back movement. At 1.5 the folded value is 0.5, which
// the easing leaves at 0.5, so the opacity is 1 + 0.5 * (0.64 - 1) = 0.82 and the colour is
// 0xFF5C8566, halfway between the two.
TitleState::PromptLook TitleState::promptLookAt(double timer) {
    double t = timer;
    if (t >= 1)
        t = 2 - t;
    const double e = FlxEase::quadInOut(t);
    const uint32_t from = titleTextColors[0], to = titleTextColors[1];
    uint32_t color = 0;
    // Blends each byte of the ARGB value separately, blue first and alpha last, so no channel
    // carries into its neighbour.
    for (int shift = 0; shift <= 24; shift += 8) {
        const double a = double((from >> shift) & 0xFF), b = double((to >> shift) & 0xFF);
        const int channel = std::clamp(int(a + (b - a) * e), 0, 255);
        color |= uint32_t(channel) << shift;
    }
    return {color, titleTextAlphas[0] + e * (titleTextAlphas[1] - titleTextAlphas[0])};
}

// ENTER is tested directly as well as through the accept action, so it works whatever that action
// is bound to. lastActive is null when no gamepad has been used.
bool TitleState::acceptPressed() const {
    if (FlxG::keys.justPressed(FlxKey::ENTER) || controls()._accept.check())
        return true;
    auto* pad = FlxG::gamepads.lastActive;
    return pad && pad->justPressed(flixel::input::gamepad::FlxGamepadInputID::START);
}

void TitleState::acceptTitle() {
    if (titleText) {
        // The colour cycle may have stopped at any tint and opacity, so both are put back before
        // the press animation shows.
        titleText->color = 0xFFFFFF;
        titleText->alpha = 1;
        titleText->animation.play("press");
    }
    // Forced, so the answer shows even while the reveal's flash is still fading.
    if (FlxG::camera)
        FlxG::camera->flash(ClientPrefs::flashing ? 0xFFFFFFFF : 0x4CFFFFFF, 1, {}, true);
    FlxG::sound.play(Paths::sound("confirmMenu"), 0.7);
    // Blocks a second Accept during the one-second wait and stops the prompt's colour cycle in
    // update().
    transitioning = true;
    std::make_shared<FlxTimer>()->start(1, [this](FlxTimer&) {
        if (mustUpdate)
            MusicBeatState::switchState(std::make_shared<OutdatedState>());
        else
            MusicBeatState::switchState(std::make_shared<MainMenuState>());
        // From now on beatHit() returns before the intro script, so a later title screen does not
        // restart the music on its first beat.
        closedState = true;
    });
}

void TitleState::update(double elapsed) {
    if (introPictures_.remaining() > 0)
        introPictures_.step();
    if (FlxG::sound.music)
        Conductor::songPosition = FlxG::sound.music->time();

    // Read once per frame, so every test below sees the same press.
    const bool pressedEnter = acceptPressed();

    if (newTitle) {
        // Limiting the step to one second means the timer can reach at most 3, so a single
        // subtraction brings it back into range: 1.9 + 0.3 = 2.2 becomes 0.2.
        titleTimer += std::clamp(elapsed, 0.0, 1.0);
        if (titleTimer > 2)
            titleTimer -= 2;
    }

    if (initialized) {
        if (!transitioning && skippedIntro) {
            if (newTitle && !pressedEnter && titleText) {
                const PromptLook look = promptLookAt(titleTimer);
                // Drops the alpha byte, as opacity is set separately on the next line.
                titleText->color = look.color & 0xFFFFFF;
                titleText->alpha = look.alpha;
            }
            if (pressedEnter)
                acceptTitle();
        }
        // Must come after the block above. If the intro were skipped first, the same press would
        // find skippedIntro true and leave the title in the frame that reveals it.
        if (pressedEnter && !skippedIntro)
            skipIntro();
    }

    // The change is scaled by elapsed, which makes it 0.1 per second at any frame rate.
    if (swagShader) {
        if (controls()._ui_left.check())
            swagShader->setHue(swagShader->hue() - float(elapsed * 0.1));
        if (controls()._ui_right.check())
            swagShader->setHue(swagShader->hue() + float(elapsed * 0.1));
    }

    // Runs after songPosition is set, so the base class works with this frame's music time.
    MusicBeatState::update(elapsed);
}

void TitleState::beatHit() {
    MusicBeatState::beatHit();
    if (FlxG::camera) {
        // The zoom returns to 1 within 0.5 seconds, before the next beat at 102 beats a minute
        // sets it again.
        FlxG::camera->zoom = 1.05;
        FlxTween::tween(FlxG::camera, {{"zoom", 1}}, 0.5, {.ease = FlxEase::quadOut});
    }
    // Null until startIntro() has run. The true restarts the bump even if the last one is still
    // playing.
    if (logoBl)
        logoBl->animation.play("bump", true);

    if (closedState)
        return;
    // Counts calls, so restarting the music on beat 1 does not set the script back. After an early
    // Accept the script goes on until closedState is set, but its lines then go into a credGroup
    // that is no longer drawn.
    ++sickBeats;
    switch (sickBeats) {
        case 1:
            FlxG::sound.playMusic(Paths::musicSound("menumusic"), 0);
            if (FlxG::sound.music)
                FlxG::sound.music->fadeIn(4, 0, 0.7);
            break;
        case 2:
            createCoolText({"Vorne Engine by"}, 40);
            break;
        case 4:
            addMoreText(kEngineAuthors[0], 40);
            addMoreText(kEngineAuthors[1], 40);
            break;
        case 5:
            deleteCoolText();
            break;
        case 6:
            createCoolText({"Not associated", "with"}, -40);
            break;
        case 8:
            // Takes row 2, under the two lines of beat 6, and the picture appears on the same
            // beat.
            addMoreText("larkpost", -40);
            if (ngSpr)
                ngSpr->visible = true;
            break;
        case 9:
            deleteCoolText();
            if (ngSpr)
                ngSpr->visible = false;
            break;
        case 10:
            // A missing part is passed as nullopt, which addIntroLine() turns into an empty line
            // that still takes up a row.
            createCoolText({curWacky.empty() ? std::nullopt : curWacky[0]});
            break;
        case 12:
            addMoreText(curWacky.size() > 1 ? curWacky[1] : std::nullopt);
            break;
        case 13:
            deleteCoolText();
            break;
        case 14:
            addMoreText("Vs");
            break;
        case 15:
            addMoreText("Pelmo");
            break;
        case 16:
            addMoreText("Dusktide");
            break;
        case 17:
            // Does nothing if Accept has already revealed the title.
            skipIntro();
            break;
        default:
            break;
    }
}

// A friend of TitleState, needed because startedUp_ is private and the reset lambda below could
// not reach it.
struct TitleStateReset {
    static void run() { TitleState::startedUp_ = false; }
};

// The captures copy the key lists as they stand when the lambda is created, so a reset brings back
// those values and not the ones later taken from the key bindings.
BVP_PROCESS_RESET(TitleState, [mute = TitleState::muteKeys, down = TitleState::volumeDownKeys,
                               up = TitleState::volumeUpKeys] {
    TitleState::muteKeys = mute;
    TitleState::volumeDownKeys = down;
    TitleState::volumeUpKeys = up;
    TitleState::initialized = false;
    TitleState::closedState = false;
    TitleState::updateVersion.clear();
    TitleStateReset::run();
});
