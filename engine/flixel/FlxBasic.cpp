/*
 * Keeps the life flags and picks the cameras an object draws on.
 */
#include <flixel/FlxBasic.h>
#include <flixel/FlxCamera.h>

namespace flixel {

const std::vector<std::shared_ptr<FlxCamera>>& FlxBasic::getCameras() const {
    return cameras.empty() ? FlxCamera::defaultCameras() : cameras;
}

std::shared_ptr<FlxCamera> FlxBasic::camera() const {
    const auto& list = getCameras();
    return list.empty() ? nullptr : list.front();
}

void FlxBasic::kill() {
    alive = false;
    exists = false;
}

void FlxBasic::revive() {
    alive = true;
    exists = true;
}

// alive stays as it was; with cameras emptied, getCameras answers with the defaults afterwards.
void FlxBasic::destroy() {
    exists = false;
    cameras.clear();
}

}  // namespace flixel
