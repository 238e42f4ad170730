#pragma once
// How the screens that start a song (and several tool screens) change state: fix the level
// library that asset look-ups search first from the stage the next song uses ("shared" when it
// names none), then switch through the door at once.
//
//   LoadingState::loadAndSwitchState(std::make_shared<PlayState>());
//
// Switching to a play also asks the worker threads for the song's sheets and tracks, so they
// decode while the door closes. LoadingState is also a preloading screen (splash, progress
// bar, the "songs" manifest, the "shared" and level libraries, a minimum wait), though nothing
// in the game opens it.

#include "GraphicWarmup.h"
#include "MultiCallback.h"
#include "MusicBeatState.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace flixel {
class FlxSprite;
}
namespace lime::utils {
class AssetLibrary;
}
namespace openfl::media {
class Sound;
}

class LoadingState : public MusicBeatState {
public:
    // The outcome of reading the "songs" manifest. The engine's loads finish before they
    // return, so a future is already complete or failed when it is handed out.
    class LibraryFuture {
    public:
        static LibraryFuture completed(std::shared_ptr<lime::utils::AssetLibrary> library);
        static LibraryFuture failed(std::string message);

        bool isComplete() const { return library_ != nullptr; }
        bool isError() const { return error_.has_value(); }
        const std::shared_ptr<lime::utils::AssetLibrary>& value() const { return library_; }
        const std::optional<std::string>& error() const { return error_; }

        // Runs the handler now when the future is complete (or failed, for onError).
        const LibraryFuture& onComplete(
            const std::function<void(std::shared_ptr<lime::utils::AssetLibrary>)>& handler) const;
        const LibraryFuture& onError(const std::function<void(const std::string&)>& handler) const;

    private:
        std::shared_ptr<lime::utils::AssetLibrary> library_;
        std::optional<std::string> error_;
    };

    LoadingState(std::shared_ptr<flixel::FlxState> target, bool stopMusic,
                 std::optional<std::string> directory);

    std::shared_ptr<flixel::FlxState> target;
    bool stopMusic = false;
    std::optional<std::string> directory;
    // Made when the "songs" manifest is ready; cleared by destroy.
    std::optional<MultiCallback> callbacks;
    // Loading progress 0..1 that the bar moves towards.
    double targetShit = 0;
    std::shared_ptr<flixel::FlxSprite> loadart;
    std::shared_ptr<flixel::FlxSprite> loadBar;

    // switchState with getNextState(target, stopMusic).
    template <class T>
    requires std::derived_from<T, flixel::FlxState>
    static void loadAndSwitchState(std::shared_ptr<T> target, bool stopMusic = false) {
        MusicBeatState::switchState(throughPreloading(getNextState(std::move(target), stopMusic)));
    }
    // The target as it is; for a play, the song's preloads asked of the workers first.
    static std::shared_ptr<flixel::FlxState> throughPreloading(
        std::shared_ptr<flixel::FlxState> target);
    // Asks the workers for what a play of PlaySession::SONG loads as it starts: the sheets of
    // its characters (those its "Change Character" events bring in too), the pictures of its
    // stage's folder and of the play's bars, notes and pop-ups (into `pictures`), its tracks
    // and the play's sounds.
    static void preloadSong(GraphicWarmup& pictures);
    // Sets the asset level of the next stage (taking StageData::forceNextDirectory) and stops
    // the music when asked; gives the target back unchanged.
    template <class T>
    static std::shared_ptr<T> getNextState(std::shared_ptr<T> target, bool stopMusic = false) {
        prepareNextLevel(stopMusic);
        return target;
    }

    static LibraryFuture initSongsManifest();
    // The instrumental and voice tracks of PlayState::SONG's song.
    static std::shared_ptr<openfl::media::Sound> getSongPath();
    static std::shared_ptr<openfl::media::Sound> getVocalPath();

    void create() override;
    void update(double elapsed) override;
    void destroy() override;

    // Makes sure a library is loaded, counting its load among the screen's callbacks; a
    // library that is neither loaded nor known throws "Missing library: <name>".
    void checkLibrary(const std::string& library);
    // Makes sure a sound is decoded, counting its load among the screen's callbacks.
    void checkLoadSong(const std::string& path);
    void onLoad();

private:
    static void prepareNextLevel(bool stopMusic);
    static void stopCurrentMusic();
    void sizeSplashToWidth(double width);
};
