/*
 * Plays a door animation above the current screen and, when it ends, runs one stored callback. The
 * callback, its owner's id and the hold condition are static and shared by all doors, so each door
 * compares its own id before it runs or drops the callback. The end arrives from the animation or
 * from update(); both lead to onDoorFinished(), which acts once per door. A door destroyed earlier
 * takes its own callback with it.
 */
#include "CustomFadeTransition.h"

#include "Paths.h"

#include <Log.h>

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <openfl/media/Sound.h>

#include <process/ProcessReset.h>
#include <atomic>

bool CustomFadeTransition::doorTransition = false;
std::function<void()> CustomFadeTransition::finishCallback_;
std::uint64_t CustomFadeTransition::callbackOwner_ = 0;
std::function<bool()> CustomFadeTransition::holdShutWhile_;

namespace {

constexpr double kDoorFrameRate = 24;

// Ids start at 1, which leaves 0 free to mean that the callback belongs to no particular door.
std::uint64_t nextDoorId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

CustomFadeTransition::CustomFadeTransition(bool isTransIn)
    : MusicBeatSubstate(), isTransIn(isTransIn), id_(nextDoorId()) {}

CustomFadeTransition::~CustomFadeTransition() {
    dropOwnCallback();
}

// An owner of 0 matches no id, so a callback meant for the next door outlives this one.
void CustomFadeTransition::dropOwnCallback() {
    if (!finished_ && callbackOwner_ == id_)
        clearFinishCallback();
}

void CustomFadeTransition::setFinishCallback(std::function<void()> callback) {
    finishCallback_ = std::move(callback);
    callbackOwner_ = finishCallback_ ? id_ : 0;
}

void CustomFadeTransition::setFinishCallbackForNextDoor(std::function<void()> callback) {
    finishCallback_ = std::move(callback);
    callbackOwner_ = 0;
}

void CustomFadeTransition::holdShutWhile(std::function<bool()> busy) {
    holdShutWhile_ = std::move(busy);
}

void CustomFadeTransition::clearFinishCallback() {
    finishCallback_ = nullptr;
    callbackOwner_ = 0;
}

void CustomFadeTransition::create() {
    // Above everything the states draw.
    const auto& cameraList = flixel::FlxG::cameras.list;
    cameras.clear();
    if (!cameraList.empty())
        cameras.push_back(cameraList.back());

    auto door = std::make_shared<flixel::FlxSprite>(0, 0);
    door->setFrames(Paths::sparrowFrames("transition"));
    door->animation.addByPrefix("door", isTransIn ? "door opening" : "door closing", kDoorFrameRate,
                                false);
    if (isTransIn) {
        // A sprite is drawn at its position minus its offset, so -100 puts the opening door 100
        // pixels lower.
        door->offset.set(0, -100);
        playDoorSound("transOpen");
    } else {
        playDoorSound("transClose");
    }
    door->animation.play("door", true);
    door->animation.finishCallback = [this](const std::string&) { onDoorFinished(); };
    door->scrollFactor.set(0, 0);
    door->x = (flixel::FlxG::width - door->width) * 0.5;
    door->y = (flixel::FlxG::height - door->height) * 0.5;
    transSprite = door;
    add(door);
    if (!door->animation.exists("door")) {
        // Without its sheet the door would never shut and the switch would never happen.
        TRACE("The door transition has no frames; switching without it");
        noDoor_ = true;
    }
}

void CustomFadeTransition::update(double elapsed) {
    MusicBeatSubstate::update(elapsed);
    const bool shut = transSprite && transSprite->animation.finished();
    // The animation reports its end only once, so a door that is being held has to ask again on
    // each frame.
    if (noDoor_ || (!isTransIn && shut && holdShutWhile_))
        onDoorFinished();
}

bool CustomFadeTransition::heldShut() {
    if (isTransIn || !holdShutWhile_)
        return false;
    if (holdShutWhile_())
        return true;
    // Clearing the condition here keeps it from holding a later closing door as well.
    holdShutWhile_ = nullptr;
    return false;
}

void CustomFadeTransition::onDoorFinished() {
    if (finished_ || heldShut())
        return;
    finished_ = true;
    close();
    // A callback given to another door that is still shutting is left for that door.
    if (finishCallback_ && (callbackOwner_ == 0 || callbackOwner_ == id_)) {
        // The static slot is emptied before the call, so a callback that stores a new one does not
        // have it wiped afterwards.
        auto callback = std::move(finishCallback_);
        clearFinishCallback();
        callback();
    }
}

void CustomFadeTransition::destroy() {
    // Destroyed before it shut: the switch it was to carry out is abandoned with it.
    dropOwnCallback();
    // Set after dropOwnCallback(), which does nothing once the door counts as finished. From here
    // on a late call of onDoorFinished() returns at once.
    finished_ = true;
    if (transSprite)
        transSprite->animation.finishCallback = nullptr;
    transSprite.reset();
    MusicBeatSubstate::destroy();
}

void CustomFadeTransition::playDoorSound(const char* key) {
    // A one-shot at full volume, freed when it ends.
    flixel::FlxG::sound.play(Paths::sound(key), 1);
}

// The id counter is not reset, so ids from before and after a reset never coincide.
BVP_PROCESS_RESET(CustomFadeTransition, [] {
    CustomFadeTransition::doorTransition = false;
    CustomFadeTransition::clearFinishCallback();
    CustomFadeTransition::holdShutWhile(nullptr);
});
