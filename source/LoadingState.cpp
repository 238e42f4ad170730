#include "LoadingState.h"

#include "Character.h"
#include "ChartEventGroup.h"
#include "ClientPrefs.h"
#include "Controls.h"
#include "CustomFadeTransition.h"
#include "Paths.h"
#include "PlaySession.h"
#include "RunningPlay.h"
#include "StageData.h"

#include <Log.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/system/frontEnds/SignalFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxTimer.h>
#include <haxe/Exception.h>
#include <lime/utils/AssetLibrary.h>
#include <lime/utils/AssetManifest.h>
#include <lime/utils/AssetPreloads.h>
#include <lime/utils/Assets.h>
#include <openfl/media/Sound.h>
#include <openfl/utils/Assets.h>
#include <process/ProcessReset.h>

#include <chrono>
#include <filesystem>

using flixel::FlxG;

namespace {

const std::string kSongsLibrary = "songs";

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string folderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().generic_string();
}

// The pictures of the play being switched to, readied a few each frame while the closing door
// runs over the screen that is left; the door, once shut, stays shut until they and the
// song's tracks are ready (for a few seconds at most), so the play's first frame neither
// decodes nor uploads. What is still undone then, the play loads as it starts.
struct DoorWarmup {
    using Clock = std::chrono::steady_clock;
    // Every picture asked of the workers at once: the play needs them all when it starts.
    static constexpr int kAhead = 1 << 16;
    // A door frame draws little besides the door: most of it can go to uploads.
    static constexpr double kBudgetSeconds = 0.010;
    // The longest the shut door waits: a disk that slow is better met by the play loading.
    static constexpr std::chrono::seconds kLongestHold{3};

    std::optional<GraphicWarmup> pictures;
    Clock::time_point started;
    flixel::util::FlxSubscription stepping, ending;

    void start() {
        pictures.emplace(kAhead);
        started = Clock::now();
        stepping = FlxG::signals.preUpdate.add([this] {
            if (pictures)
                pictures->step(kBudgetSeconds);
        });
        ending = FlxG::signals.preStateSwitch.add([this] { stop(); });
        CustomFadeTransition::holdShutWhile([this] { return busy(); });
    }
    // On a virtual clock (headless) frames cost nothing, so the door never waits.
    bool busy() const {
        return pictures && !GraphicWarmup::onVirtualClock() &&
               (pictures->remaining() > 0 || lime::utils::AssetPreloads::pending() > 0) &&
               Clock::now() - started < kLongestHold;
    }
    void stop() {
        pictures.reset();
        stepping = {};
        ending = {};
    }
};

DoorWarmup& doorWarmup() {
    static DoorWarmup warmup;
    return warmup;
}

}  // namespace

// ---------------------------------------------------------------- the future

LoadingState::LibraryFuture LoadingState::LibraryFuture::completed(
    std::shared_ptr<lime::utils::AssetLibrary> library) {
    LibraryFuture future;
    future.library_ = std::move(library);
    return future;
}

LoadingState::LibraryFuture LoadingState::LibraryFuture::failed(std::string message) {
    LibraryFuture future;
    future.error_ = std::move(message);
    return future;
}

const LoadingState::LibraryFuture& LoadingState::LibraryFuture::onComplete(
    const std::function<void(std::shared_ptr<lime::utils::AssetLibrary>)>& handler) const {
    if (library_ && handler)
        handler(library_);
    return *this;
}

const LoadingState::LibraryFuture& LoadingState::LibraryFuture::onError(
    const std::function<void(const std::string&)>& handler) const {
    if (error_ && handler)
        handler(*error_);
    return *this;
}

// ---------------------------------------------------------------- switching

LoadingState::LoadingState(std::shared_ptr<flixel::FlxState> target, bool stopMusic,
                           std::optional<std::string> directory)
    : target(std::move(target)), stopMusic(stopMusic), directory(std::move(directory)) {}

void LoadingState::prepareNextLevel(bool stopMusic) {
    std::string level = "shared";
    std::optional<std::string> forced = std::move(StageData::forceNextDirectory);
    StageData::forceNextDirectory.reset();
    if (forced && !forced->empty())
        level = *forced;
    Paths::setCurrentLevel(level);
    TRACE("Setting asset folder to " + level);
    if (stopMusic)
        stopCurrentMusic();
}

void LoadingState::stopCurrentMusic() {
    if (FlxG::sound.music)
        FlxG::sound.music->stop();
}

std::shared_ptr<openfl::media::Sound> LoadingState::getSongPath() {
    return Paths::instSound(PlaySession::SONG.song());
}

std::shared_ptr<openfl::media::Sound> LoadingState::getVocalPath() {
    return Paths::voicesSound(PlaySession::SONG.song());
}

LoadingState::LibraryFuture LoadingState::initSongsManifest() {
    using lime::utils::Assets;
    if (auto library = Assets::getLibrary(kSongsLibrary))
        return LibraryFuture::completed(library);

    std::string path, root;
    auto known = Assets::libraryPaths.find(kSongsLibrary);
    if (known != Assets::libraryPaths.end()) {
        path = known->second;
        root = folderOf(path);
    } else if (kSongsLibrary.ends_with(".bundle")) {
        root = kSongsLibrary;
        path = kSongsLibrary + "/library.json";
    } else {
        path = kSongsLibrary;
        root = folderOf(path);
    }

    lime::utils::ManifestError error = lime::utils::ManifestError::None;
    auto manifest = lime::utils::AssetManifest::loadFromFile(path, root, &error);
    if (!manifest) {
        if (error == lime::utils::ManifestError::Unparsable)
            return LibraryFuture::failed("Cannot parse asset manifest for library " +
                                         quoted(kSongsLibrary));
        return LibraryFuture::failed("There is no asset library with an ID of " +
                                     quoted(kSongsLibrary));
    }
    auto library = lime::utils::AssetLibrary::fromManifest(manifest);
    if (!library)
        return LibraryFuture::failed("Cannot open library " + quoted(kSongsLibrary));
    Assets::registerLibrary(kSongsLibrary, library);
    return LibraryFuture::completed(library);
}

// ---------------------------------------------------------------- preloading a play

std::shared_ptr<flixel::FlxState> LoadingState::throughPreloading(
    std::shared_ptr<flixel::FlxState> target) {
    // The switch to a play stays immediate, with no screen of its own: the workers start on the
    // song's sheets and tracks now, the door's frames upload what they have decoded, and the
    // play takes the rest as it starts (waiting only for what is still under way).
    if (dynamic_cast<RunningPlay*>(target.get())) {
        DoorWarmup& warmup = doorWarmup();
        warmup.start();
        preloadSong(*warmup.pictures);
    }
    return target;
}

void LoadingState::preloadSong(GraphicWarmup& pictures) {
    using openfl::utils::AssetType;
    const SongChart& song = PlaySession::SONG;
    Paths::preloadGraphic("loadart");
    std::vector<std::string> characters = {song.player1(), song.player2(),
                                           song.partnerVersion().value_or("partner")};
    const Dynamic events = song.events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ChartEventGroup group = song.eventGroup(i);
        for (std::size_t j = 0; j < group.eventCount(); ++j) {
            if (group.eventName(j) == "Change Character")
                characters.push_back(group.value2(j));
        }
    }
    for (const std::string& name : characters) {
        if (auto sheet = Character::sheetImage(name))
            pictures.addId(*sheet);
    }
    // The pictures of the stage's own folder (the shared one holds every other stage's too).
    const std::string level = Paths::currentLevel.value_or("shared");
    if (level != "shared") {
        if (auto library = lime::utils::Assets::getLibrary(level)) {
            for (const std::string& id : library->list(AssetType::IMAGE))
                pictures.addId(id);
        }
    }
    // What every play shows or plays: its bars and notes, the countdown, the rating pop-ups.
    // One that this play does not use (a pixel stage has pictures of its own) is dropped once
    // the play has started.
    // The door that closes over this screen, too.
    for (const char* key :
         {"transition", "timeBar", "healthBar", "noteSplashes", "NOTE_assets", "alphabet", "3", "2",
          "1", "start", "sick", "good", "bad", "shit", "combo"})
        pictures.addKey(key);
    for (int digit = 0; digit < 10; ++digit)
        pictures.addKey("num" + std::to_string(digit));
    // The tracks after the pictures: the workers take requests in order, and the pictures are
    // on screen from the play's first frame, the tracks only once its countdown ends.
    const std::string songPath = Paths::toSongPath(song.song());
    Paths::preloadSound("songs", songPath + "/Inst");
    if (song.needsVoices())
        Paths::preloadSound("songs", songPath + "/Voices");
    for (const char* key : {"intro3", "intro2", "intro1", "introGo", "missnote1", "missnote2",
                            "missnote3", "hitsound"})
        Paths::preloadSound("sounds", key);
    if (ClientPrefs::pauseMusic != "None")
        Paths::preloadSound("music", Paths::toSongPath(ClientPrefs::pauseMusic));
}

// ---------------------------------------------------------------- the screen

void LoadingState::create() {
    // The screen is its own cover: no opening door.
    using openfl::utils::AssetType;

    auto background = std::make_shared<flixel::FlxSprite>(0, 0);
    background->makeGraphic(FlxG::width, FlxG::height, 0xFFCAFF4D);
    add(background);

    loadart = std::make_shared<flixel::FlxSprite>(0, 0);
    loadart->loadGraphic(Paths::getPath("images/loadart.png", AssetType::IMAGE));
    loadart->setGraphicSize(0, FlxG::height);
    loadart->updateHitbox();
    loadart->antialiasing = ClientPrefs::globalAntialiasing;
    add(loadart);
    loadart->scrollFactor.set(0, 0);
    loadart->screenCenter();

    loadBar = std::make_shared<flixel::FlxSprite>(0, FlxG::height - 20);
    loadBar->makeGraphic(FlxG::width, 10, 0xFFFF16D2);
    loadBar->screenCenter(flixel::util::FlxAxes::X);
    loadBar->antialiasing = ClientPrefs::globalAntialiasing;
    add(loadBar);

    initSongsManifest()
        .onComplete([this](std::shared_ptr<lime::utils::AssetLibrary>) {
            callbacks.emplace([this] { onLoad(); });
            auto introComplete = callbacks->add("introComplete");
            checkLibrary("shared");
            if (directory && !directory->empty() && *directory != "shared")
                checkLibrary(*directory);
            if (FlxG::camera)
                FlxG::camera->fade(FlxG::camera->bgColor, 0.5, true);
            std::make_shared<flixel::util::FlxTimer>()->start(
                1.5, [introComplete](flixel::util::FlxTimer&) { introComplete(); });
        })
        .onError([this](const std::string& message) {
            // Nothing can be preloaded without the manifest: say why and go on to the target.
            TRACE(message);
            onLoad();
        });
}

void LoadingState::sizeSplashToWidth(double width) {
    loadart->setGraphicSize(double(int(width)));
    loadart->updateHitbox();
}

void LoadingState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    if (loadart) {
        const double goal = 0.88 * FlxG::width;
        sizeSplashToWidth(goal + 0.9 * (loadart->width - goal));
        if (controls()._accept.check())
            sizeSplashToWidth(loadart->width + 60);
    }
    if (callbacks && callbacks->length() > 0 && loadBar) {
        const double ratio = double(callbacks->numRemaining()) / callbacks->length();
        targetShit = 1 - ratio;
        loadBar->scale.x += 0.5 * (targetShit - loadBar->scale.x);
    }
}

void LoadingState::destroy() {
    MusicBeatState::destroy();
    callbacks.reset();
}

void LoadingState::checkLibrary(const std::string& library) {
    TRACE(openfl::utils::Assets::hasLibrary(library) ? "true" : "false");
    if (openfl::utils::Assets::getLibrary(library))
        return;
    if (!lime::utils::Assets::libraryPaths.contains(library))
        throw haxe::Exception("Missing library: " + library);
    std::function<void()> loaded;
    if (callbacks)
        loaded = callbacks->add("library:" + library);
    // The engine loads a library before it returns; a library that cannot be read never
    // reports back, as a failed load never completes.
    if (openfl::utils::Assets::loadLibrary(library) && loaded)
        loaded();
}

void LoadingState::checkLoadSong(const std::string& path) {
    if (openfl::utils::Assets::cache.hasSound(path))
        return;
    std::function<void()> loaded;
    if (callbacks)
        loaded = callbacks->add("song:" + path);
    if (openfl::utils::Assets::getSound(path) && loaded)
        loaded();
}

void LoadingState::onLoad() {
    if (stopMusic)
        stopCurrentMusic();
    MusicBeatState::switchState(target);
}

BVP_PROCESS_RESET(LoadingStateDoorWarmup, [] { doorWarmup().stop(); });
