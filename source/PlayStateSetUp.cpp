// The play state's set-up: create in its fixed order (the stage made by name), its cameras and
// its HUD. It stands above every other area: create calls them all.

#include "PlayState.h"

#include "AttachedSprite.h"
#include "BGSprite.h"
#include "Character.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "CoolUtil.h"
#include "DialogueBox.h"
#include "DialogueBoxVorne.h"
#include "DialogueScript.h"
#include "DiscordClient.h"
#include "GameOverSubstate.h"
#include "HealthIcon.h"
#include "HealthSign.h"
#include "Hero.h"
#include "Note.h"
#include "NoteSplash.h"
#include "Paths.h"
#include "PauseSubState.h"
#include "Song.h"
#include "StageData.h"
#include "StrumNote.h"
#include "stages/Stage.h"
#include "stages/StageTable.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxBar.h>
#include <flixel/util/FlxTimer.h>
#include <openfl/utils/AssetType.h>

#include <cmath>

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::text::FlxText;
using flixel::text::FlxTextBorderStyle;
using flixel::ui::FlxBar;
using flixel::ui::FlxBarFillDirection;

namespace {

// The edition's own song, which has its video and its health sign instead of the bar.
const std::string kEditionSong = "l4st-b3ll";

// Builds a centred, outlined text that stays put when the camera scrolls. The caller still has to
// add it to the scene and give it a camera.
std::shared_ptr<FlxText> hudText(double x, double y, double fieldWidth, const std::string& text,
                                 int size, const std::string& font, double borderSize) {
    auto txt = std::make_shared<FlxText>(x, y, fieldWidth, text, size);
    txt->setFormat(Paths::fontPath(font), size, 0xFFFFFF, "center", FlxTextBorderStyle::OUTLINE,
                   0xFF000000);
    // Sets the outline again so that borderSize takes effect, as setFormat was given only the
    // style and colour.
    txt->setBorderStyle(FlxTextBorderStyle::OUTLINE, 0xFF000000, borderSize);
    txt->scrollFactor.set(0, 0);
    return txt;
}

}  // namespace

// Runs in an order that later steps rely on: settings, cameras, chart, stage record, scene groups,
// characters, HUD, then the countdown or an opening scene, and finally the preloading. Moving a
// step up can leave it reading members that are still null or unset.
void PlayState::create() {
    // 1-9: settings, modifiers and the ratings.
    Paths::clearStoredMemory();
    instance = this;
    // The pop-ups of a gone play state must never be touched by this one.
    lastRating.reset();
    lastCombo.reset();
    lastScore.clear();
    debugKeysChart = ClientPrefs::copyKey(ClientPrefs::keyBinds["debug_1"]);
    debugKeysCharacter = ClientPrefs::copyKey(ClientPrefs::keyBinds["debug_2"]);
    PauseSubState::songName = std::nullopt;
    // Set before buildHud, because generateSong gives the vocals playbackRate_ as their pitch.
    setPlaybackRate(ClientPrefs::gameplaySettingOr("songspeed", 1.0).asFloat(1.0));
    keysArray.clear();
    for (const char* lane : {"note_left", "note_down", "note_up", "note_right"})
        keysArray.push_back(ClientPrefs::copyKey(ClientPrefs::keyBinds[lane]));
    // Same order as the keys above, left, down, up, right, so one index means the same lane in
    // keysArray, controlArray and keysPressed.
    controlArray = {"NOTE_LEFT", "NOTE_DOWN", "NOTE_UP", "NOTE_RIGHT"};
    score.ratingsData.clear();
    // The top judgement keeps the values its Rating constructor gives it. The ones added below it
    // fall in worth, from 0.7 and 200 points to 0 and 50, and show no splash.
    score.ratingsData.push_back(std::make_shared<Rating>("sick"));
    struct Judgement {
        const char* name;
        double mod;
        int score;
    };
    for (const Judgement& j :
         {Judgement{"good", 0.7, 200}, Judgement{"bad", 0.4, 100}, Judgement{"shit", 0, 50}}) {
        auto rating = std::make_shared<Rating>(j.name);
        rating->ratingMod = j.mod;
        rating->score = j.score;
        rating->noteSplash = false;
        score.ratingsData.push_back(rating);
    }
    keysPressed.assign(keysArray.size(), false);
    if (FlxG::sound.music)
        FlxG::sound.music->stop();
    score.healthGain = ClientPrefs::gameplaySettingOr("healthgain", 1.0).asFloat(1.0);
    score.healthLoss = ClientPrefs::gameplaySettingOr("healthloss", 1.0).asFloat(1.0);
    score.instakillOnMiss = ClientPrefs::gameplaySettingOr("instakill", false).asBool();
    score.practiceMode = ClientPrefs::gameplaySettingOr("practice", false).asBool();
    // Must be read before buildHud, which uses cpuControlled to decide whether the botplay text is
    // visible.
    score.cpuControlled = ClientPrefs::gameplaySettingOr("botplay", false).asBool();

    // Comes before anything is drawn to camHUD, and also makes grpNoteSplashes, which buildHud
    // adds to the scene and fills.
    makeCameras();

    // 11-15: the chart, its tempo, and the stage record.
    if (SONG.isNull()) {
        try {
            // If the tutorial cannot be loaded either, the assignment never happens and SONG stays
            // null. The warning is logged and haveChart then skips the steps that need a chart.
            SONG = Song::loadFromJson("tutorial", "tutorial");
        } catch (const ChartError& error) {
            FlxG::log.warn(std::string("No chart to play and no tutorial: ") + error.what());
        }
    }
    // With no chart at all the scene is still built, without notes or a tempo of its own.
    const bool haveChart = SONG.data.isObject();
    if (haveChart) {
        Conductor::mapBPMChanges(SONG);
        Conductor::changeBPM(SONG.bpm());
    }
    // An index outside the list gives an empty text: with three difficulties, both -1 and 3 do so,
    // while 2 gives the last name.
    storyDifficultyText =
        storyDifficulty >= 0 && storyDifficulty < int(CoolUtil::difficulties.size())
            ? CoolUtil::difficulties[storyDifficulty]
            : "";
    detailsText = isStoryMode ? "Story Mode" : "Freeplay";
    detailsPausedText = "Paused - " + detailsText;

    // Has to precede the game-over names set for kEditionSong further down, so that those are the
    // last ones written.
    GameOverSubstate::resetVariables();

    const std::string songPath = Paths::toSongPath(SONG.song());
    curStage = SONG.stage().value_or("");
    if (curStage.empty())
        curStage = StageData::stageForSong(SONG.song());
    // Writes the resolved name back, so later readers of the chart see the same stage as curStage.
    // Without a chart there is no object to write into.
    if (haveChart)
        SONG.data.set("stage", curStage);

    StageDefinition stageData = StageData::getStageFile(curStage);
    // A stage without a file gets a default record, so the positions, zoom and offsets below can
    // be read without further checks.
    if (stageData.isNull())
        stageData = StageDefinition::withoutFile();
    defaultCamZoom = stageData.defaultZoom();
    isPixelStage = stageData.isPixelStage();
    std::tie(HERO_X, HERO_Y) = std::pair(stageData.hero()[0], stageData.hero()[1]);
    std::tie(PARTNER_X, PARTNER_Y) = std::pair(stageData.partner()[0], stageData.partner()[1]);
    std::tie(RIVAL_X, RIVAL_Y) = std::pair(stageData.opponent()[0], stageData.opponent()[1]);
    // The speed is optional: a record without one leaves cameraSpeed at the value it already had.
    if (auto speed = stageData.camera_speed())
        cameraSpeed = *speed;
    heroCameraOffset = stageData.camera_hero();
    opponentCameraOffset = stageData.camera_opponent();
    partnerCameraOffset = stageData.camera_partner();

    // 16-20: groups, stage, and the scene order.
    heroGroup = std::make_shared<flixel::group::FlxSpriteGroup>(HERO_X, HERO_Y);
    // A sprite group shifts each member by its own position as it is added. That is why the
    // characters are made at 0, 0: in a group at 100, 200 such a sprite lands at 100, 200.
    rivalGroup = std::make_shared<flixel::group::FlxSpriteGroup>(RIVAL_X, RIVAL_Y);
    partnerGroup = std::make_shared<flixel::group::FlxSpriteGroup>(PARTNER_X, PARTNER_Y);
    stage = stage_table::make(curStage, *this);
    // Built before the character groups are added. The scene draws in the order of adding, so
    // whatever build adds lies behind the characters, and the two later stage calls can add layers
    // between and in front of them.
    stage->build();
    if (songPath == kEditionSong) {
        GameOverSubstate::characterName = "pogo_death";
        GameOverSubstate::loopSoundName = "pelmoDeath";
        GameOverSubstate::endSoundName = "pelmoRetry";
    }
    if (isPixelStage)
        introSoundsSuffix = "-pixel";
    add(partnerGroup);
    stage->addOverPartner();
    // The rival and hero groups go in after the partner's, so both are drawn over the partner.
    add(rivalGroup);
    add(heroGroup);
    stage->addOverCharacters();

    // 21-23: the characters and the camera's start point.
    std::string partnerVersion = SONG.partnerVersion().value_or("");
    if (partnerVersion.empty())
        partnerVersion = songPath == "strain" ? "pepper-speaker" : "partner";
    if (haveChart)
        SONG.data.set("partnerVersion", partnerVersion);
    // When the stage hides the partner, the pointer stays null, so code that uses it must check
    // first, as the steps below do.
    if (!stageData.hide_partner()) {
        partner = std::make_shared<Character>(0, 0, partnerVersion);
        startCharacterPos(*partner);
        partner->scrollFactor.set(0.95, 0.95);
        partnerGroup->add(partner);
    }
    rival = std::make_shared<Character>(0, 0, SONG.player2());
    startCharacterPos(*rival, true);
    rivalGroup->add(rival);
    hero = std::make_shared<Hero>(0, 0, SONG.player1());
    startCharacterPos(*hero);
    heroGroup->add(hero);

    // The camera starts at the stage's partner offset plus, if there is a partner, its midpoint
    // and own camera position. An offset of 0, 0 with a midpoint of 400, 300 and a camera position
    // of 10, -20 gives 410, 280.
    flixel::math::FlxPoint camPos((*partnerCameraOffset)[0], (*partnerCameraOffset)[1]);
    if (partner) {
        const auto mid = partner->getGraphicMidpoint();
        const auto cam = partner->cameraPosition.value_or(std::array<double, 2>{0, 0});
        camPos.x += mid.x + cam[0];
        camPos.y += mid.y + cam[1];
    }
    // A rival whose name starts with "partner" takes over the partner's spot, and the real partner
    // is hidden so the two don't overlap. The rival is already in its group, so setPosition gives
    // its final place with no group shift added.
    if (rival->curCharacter.starts_with("partner")) {
        rival->setPosition(PARTNER_X, PARTNER_Y);
        if (partner)
            partner->visible = false;
    }

    // 24: dialogue files (read, never shown during play).
    using openfl::utils::AssetType;
    if (Paths::isSafeAssetName(songPath, "song")) {
        // songPath becomes part of a file path here, so both lookups wait until isSafeAssetName
        // has accepted it. Either file may be absent, which leaves its member unchanged.
        const std::string json = "data/" + songPath + "/dialogue.json";
        if (Paths::assetExists(json, AssetType::TEXT))
            dialogueJson = std::make_shared<DialogueScript>(
                DialogueBoxVorne::parseDialogue(Paths::getPath(json, AssetType::TEXT)));
        const std::string txt = "data/" + songPath + "/" + songPath + "Dialogue.txt";
        if (Paths::assetExists(txt, AssetType::TEXT))
            dialogue = CoolUtil::coolTextFile(Paths::getPath(txt, AssetType::TEXT));
    }
    auto doof = std::make_shared<DialogueBox>(false, dialogue);
    doof->scrollFactor.set(0, 0);
    // Both callbacks hold a bare this, so the box must not call them once the play state is gone.
    doof->finishThing = [this] { startCountdown(); };
    doof->nextDialogueThing = [this] { startNextDialogue(); };

    // 25: the countdown sets the real position; dividing by the old one (as once done) gave
    // infinities on a fresh start.
    Conductor::songPosition = -5000;

    // Needs the characters, the stage's zoom and the cameras, all made above. It also runs
    // generateSong, which sets curSong for the choice of opening below.
    buildHud(doof, camPos);

    // 27: the start.
    startingSong = true;
    noteTypeMap.clear();
    eventPushedMap.clear();
    // An opening plays only in story mode and only until seenCutscene is set, so a later pass with
    // the flag still set goes straight to the countdown.
    if (isStoryMode && !seenCutscene) {
        const std::string opening = Paths::toSongPath(curSong);
        if (opening == kEditionSong) {
            // A fade of zero seconds blackens the HUD at once; the video starts one second later
            // from the timer.
            camHUD->fade(0xFF000000, 0);
            startTimer = std::make_shared<flixel::util::FlxTimer>();
            startTimer->start(1, [this](flixel::util::FlxTimer&) { startVideo("cutscenething"); });
        } else if (hasAcademyIntro(opening)) {
            academyIntro(doof);
        } else if (hasFortIntro(opening)) {
            fortIntro();
        } else {
            startCountdown();
        }
        seenCutscene = true;
    } else {
        startCountdown();
    }
    RecalculateRating();
    listenToKeys();

    // 29-35: what the song will need, loaded before the first frame.
    if (ClientPrefs::hitsoundVolume > 0)
        precacheList["hitsound"] = "sound";
    // The list maps a name to its kind, so naming an asset twice still leaves a single entry.
    // Nothing is loaded until the loop further down.
    for (const char* miss : {"missnote1", "missnote2", "missnote3"})
        precacheList[miss] = "sound";
    if (ClientPrefs::pauseMusic != "None")
        precacheList[Paths::toSongPath(ClientPrefs::pauseMusic)] = "music";
    precacheList["alphabet"] = "image";
    DiscordClient::changePresence(detailsText, SONG.song() + " (" + storyDifficultyText + ")",
                                  iconP2 ? std::optional(iconP2->getCharacter()) : std::nullopt);
    MusicBeatState::create();
    cacheCountdown();
    cachePopUpScore();
    // Loads by kind, and an entry with a kind other than these three is passed over silently.
    for (const auto& [key, kind] : precacheList) {
        if (kind == "image")
            Paths::returnGraphic(key);
        else if (kind == "music")
            Paths::returnSound("music", key);
        else if (kind == "sound")
            Paths::sound(key);
    }
    // Kept for last, when the stage, characters, HUD and listed assets have all been requested.
    Paths::clearUnusedMemory();
}

// Cameras draw in the order they are added: the game, then the HUD, then camOther on top. The
// clear backgrounds of the upper two let the game show through.
void PlayState::makeCameras() {
    camGame = std::make_shared<flixel::FlxCamera>();
    camHUD = std::make_shared<flixel::FlxCamera>();
    camOther = std::make_shared<flixel::FlxCamera>();
    camHUD->bgColor = 0x00000000;
    camOther->bgColor = 0x00000000;
    FlxG::cameras.reset(camGame);
    // The false keeps this camera from being a default target, so a sprite without cameras of its
    // own is drawn by camGame alone.
    FlxG::cameras.add(camHUD, false);
    FlxG::cameras.add(camOther, false);
    grpNoteSplashes = std::make_shared<flixel::group::FlxTypedGroup<NoteSplash>>();
    FlxG::cameras.setDefaultDrawTarget(camGame, true);
    // Together these keep the play state updating and drawing while a substate is open over it,
    // until other code changes them.
    persistentUpdate = true;
    persistentDraw = true;
}

// Order matters twice: later additions are drawn over earlier ones, and several pieces take their
// position from one made before. The camera is given to them all at the end.
void PlayState::buildHud(const std::shared_ptr<flixel::FlxBasic>& dialogueBox,
                         const flixel::math::FlxPoint& camPos) {
    makeStrumLine();

    const bool showTime = ClientPrefs::timeBarType != "Disabled";
    const bool songName = ClientPrefs::timeBarType == "Song Name";
    timeTxt =
        hudText(STRUM_X + FlxG::width / 2.0 - 248, 19, 400, "", 32, "ATTFShinGoProDeBold.ttf", 2);
    timeTxt->alpha = 0;
    timeTxt->visible = showTime;
    if (ClientPrefs::downScroll)
        timeTxt->y = FlxG::height - 44;
    if (songName)
        timeTxt->setText(SONG.song());
    updateTime = showTime;

    timeBarBG = std::make_shared<AttachedSprite>("timeBar");
    timeBarBG->x = timeTxt->x;
    // Uses the text's height at size 32, so it has to be read before the song-name case shrinks
    // the text.
    timeBarBG->y = timeTxt->y + timeTxt->height / 4;
    timeBarBG->scrollFactor.set(0, 0);
    timeBarBG->alpha = 0;
    timeBarBG->visible = showTime;
    timeBarBG->color = 0x000000;
    timeBarBG->xAdd = -4;
    timeBarBG->yAdd = -4;
    add(timeBarBG);

    // Both black bars rest outside the picture: this one spans -200 to -100, and the lower one
    // starts 500 below the bottom edge.
    topBar = std::make_shared<FlxSprite>(0, -200);
    topBar->makeGraphic(FlxG::width, 100, 0xFF000000);
    add(topBar);
    bottomBar = std::make_shared<FlxSprite>(0, FlxG::height + 500);
    bottomBar->makeGraphic(FlxG::width, 200, 0xFF000000);
    add(bottomBar);

    // Sits 4 pixels inside its frame on each side, hence 8 less in width and height. It asks for
    // songPercent through the callback, and 0 to 1 covers the whole song.
    timeBar = std::make_shared<FlxBar>(
        timeBarBG->x + 4, timeBarBG->y + 4, FlxBarFillDirection::LEFT_TO_RIGHT,
        int(timeBarBG->width - 8), int(timeBarBG->height - 8), [this] { return songPercent; }, 0,
        1);
    timeBar->scrollFactor.set(0, 0);
    timeBar->numDivisions = 800;
    timeBar->createFilledBar(0xFF000000, 0xFFFFFFFF);
    timeBar->alpha = 0;
    timeBar->visible = showTime;
    add(timeBar);
    add(timeTxt);
    // From now on the frame follows the bar, and its offsets of -4 undo the inset, so it keeps the
    // place it was given above.
    timeBarBG->sprTracker = timeBar;

    // Made here ahead of generateStaticArrows, which creates the receptor groups only when they
    // are null and so uses these.
    strumLineNotes = std::make_shared<flixel::group::FlxTypedGroup<StrumNote>>();
    add(strumLineNotes);
    add(grpNoteSplashes);
    if (songName) {
        // The smaller text is moved down 3 pixels, from 19 to 22 in upscroll. The bar's place is
        // already fixed and does not move with it.
        timeTxt->setSize(24);
        timeTxt->y += 3;
    }
    auto splash = std::make_shared<NoteSplash>(100, 100, 0);
    grpNoteSplashes->add(splash);
    // Keeps this first splash in the group but unseen.
    splash->alpha = 0;
    opponentStrums = std::make_shared<flixel::group::FlxTypedGroup<StrumNote>>();
    playerStrums = std::make_shared<flixel::group::FlxTypedGroup<StrumNote>>();

    // Without a chart, notes is not created here, which is why the camera loop at the end checks
    // for null.
    if (SONG.data.isObject())
        generateSong(SONG.song());

    camFollow = flixel::math::FlxPoint(0, 0);
    camFollowPos = std::make_shared<flixel::FlxObject>(0, 0, 1, 1);
    snapCamFollowToPos(camPos.x, camPos.y);
    // Positions carried over from before replace the fresh start point, then are cleared so that
    // they serve only once. Without them the camera starts at camPos.
    if (prevCamFollow) {
        camFollow = prevCamFollow;
        prevCamFollow.reset();
    }
    if (prevCamFollowPos) {
        camFollowPos = prevCamFollowPos;
        prevCamFollowPos.reset();
    }
    add(camFollowPos);
    camGame->follow(camFollowPos, flixel::FlxCameraFollowStyle::LOCKON, 1);
    camGame->zoom = defaultCamZoom;
    camGame->focusOn(*camFollow);
    FlxG::worldBounds.set(0, 0, FlxG::width, FlxG::height);
    FlxG::fixedTimestep = false;
    moveCameraSection();

    const bool hidden = ClientPrefs::hideHud;
    healthBarBG = std::make_shared<AttachedSprite>("healthBar");
    // In a game 720 high this is about 641, near the bottom, or about 79 for downscroll, away from
    // the receptors in both cases.
    healthBarBG->y = FlxG::height * (ClientPrefs::downScroll ? 0.11 : 0.89);
    healthBarBG->x = (FlxG::width - healthBarBG->width) / 2;
    healthBarBG->scrollFactor.set(0, 0);
    healthBarBG->visible = !hidden;
    healthBarBG->xAdd = -4;
    healthBarBG->yAdd = -4;
    // Health runs from 0 to 2, so a value of 1 fills half the bar. It fills from the right, and
    // more health pushes the edge to the left.
    healthBar = std::make_shared<FlxBar>(
        healthBarBG->x + 4, healthBarBG->y + 4, FlxBarFillDirection::RIGHT_TO_LEFT,
        int(healthBarBG->width - 8), int(healthBarBG->height - 8), [this] { return score.health; },
        0, 2);
    healthBar->scrollFactor.set(0, 0);
    healthBar->visible = !hidden;
    healthBar->alpha = ClientPrefs::healthBarAlpha;
    add(healthBar);
    healthBarBG->sprTracker = healthBar;

    // Reads the characters directly, so hero and rival must exist by now. One without an icon of
    // its own gets "face".
    iconP1 = std::make_shared<HealthIcon>(hero->healthIcon.value_or("face"), true);
    iconP1->y = healthBar->y - 75;
    iconP1->visible = !hidden;
    iconP1->alpha = ClientPrefs::healthBarAlpha;
    add(iconP1);
    iconP2 = std::make_shared<HealthIcon>(rival->healthIcon.value_or("face"), false);
    iconP2->y = healthBar->y - 75;
    iconP2->visible = !hidden;
    iconP2->alpha = ClientPrefs::healthBarAlpha;
    add(iconP2);

    if (Paths::toSongPath(SONG.song()) == kEditionSong) {
        // Must follow the lines that set visibility from hideHud, or those would show the bar and
        // icons again.
        healthBar->visible = false;
        iconP1->visible = false;
        iconP2->visible = false;
        healthSign = std::make_shared<HealthSign>(890, ClientPrefs::downScroll ? 0 : 500);
        healthSign->cameras = {camHUD};
    }

    scoreTxt = hudText(0, healthBarBG->y + 36, FlxG::width, "", 20, "ATTFShinGoProUltra.ttf", 1.25);
    scoreTxt->setSize(40);
    // This position and the size of 40 replace the ones passed to hudText. The text is centred in
    // a field as wide as the game, so at a width of 1280 its middle lies at -430 + 640 = 210.
    scoreTxt->setPosition(-430, 650);
    scoreTxt->visible = !hidden;
    add(scoreTxt);

    // Margins of 400 on both sides centre the text. It sits 55 below the time bar's frame, or 78
    // above it in downscroll, where the bar is at the bottom.
    botplayTxt = hudText(400, timeBarBG->y + 55, FlxG::width - 800, "BOTPLAY", 32, "vcr.ttf", 1.25);
    botplayTxt->visible = score.cpuControlled;
    if (ClientPrefs::downScroll)
        botplayTxt->y = timeBarBG->y - 78;
    add(botplayTxt);

    // A new HUD piece has to be listed here or given camHUD itself, as healthSign is; otherwise it
    // is drawn by camGame and moves with its zoom.
    for (flixel::FlxBasic* basic : std::initializer_list<flixel::FlxBasic*>{
             strumLineNotes.get(), grpNoteSplashes.get(), notes.get(), healthBar.get(),
             healthBarBG.get(), iconP1.get(), iconP2.get(), scoreTxt.get(), botplayTxt.get(),
             timeBar.get(), timeBarBG.get(), timeTxt.get(), topBar.get(), bottomBar.get(),
             dialogueBox.get()}) {
        if (basic)
            basic->cameras = {camHUD};
    }
}

// ---------------------------------------------------------------- characters on the stage
