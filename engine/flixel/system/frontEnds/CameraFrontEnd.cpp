/*
 * Keeps the ordered camera list and the subset that serves as default draw targets, and moves
 * FlxG::camera along when cameras are removed or reset. Updating and rendering walk the list in
 * order, each with its own test of the camera's flags.
 */
#include <flixel/system/frontEnds/CameraFrontEnd.h>

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>

#include <algorithm>

namespace flixel::system::frontEnds {

CameraFrontEnd::Camera CameraFrontEnd::add(Camera camera, bool defaultDrawTarget) {
    if (!camera)
        return camera;
    if (std::find(list.begin(), list.end(), camera) == list.end())
        list.push_back(camera);
    camera->ID = int(list.size()) - 1;
    if (defaultDrawTarget)
        setDefaultDrawTarget(camera, true);
    return camera;
}

void CameraFrontEnd::remove(const Camera& camera, bool destroy) {
    auto it = std::find(list.begin(), list.end(), camera);
    if (it == list.end())
        return;
    list.erase(it);
    std::erase(defaults, camera);
    // IDs follow list positions, so those after the gap move down by one.
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->ID = int(i);
    if (destroy)
        camera->destroy();
    if (FlxG::camera == camera)
        FlxG::camera = list.empty() ? nullptr : list.front();
}

void CameraFrontEnd::reset(Camera camera) {
    // The copy keeps the old cameras alive until each is destroyed, by which time neither list
    // holds them.
    const auto old = list;
    list.clear();
    defaults.clear();
    for (const auto& c : old)
        c->destroy();
    if (!camera)
        camera = std::make_shared<flixel::FlxCamera>(0, 0, FlxG::width, FlxG::height);
    FlxG::camera = camera;
    add(camera, true);
}

void CameraFrontEnd::setDefaultDrawTarget(const Camera& camera, bool value) {
    // Defaults stay a subset of the list, so add() must append the camera before calling this.
    if (!camera || std::find(list.begin(), list.end(), camera) == list.end())
        return;
    auto it = std::find(defaults.begin(), defaults.end(), camera);
    if (value && it == defaults.end())
        defaults.push_back(camera);
    if (!value && it != defaults.end())
        defaults.erase(it);
}

void CameraFrontEnd::update(double elapsed) {
    // A camera's update may add or remove cameras; walking a copy keeps the iteration valid.
    const auto snapshot = list;
    for (const auto& c : snapshot) {
        if (c->exists && c->active)
            c->update(elapsed);
    }
}

void CameraFrontEnd::render(render::Renderer& renderer) {
    for (const auto& c : list) {
        if (c->exists && c->visible)
            c->render(renderer);
    }
}

}  // namespace flixel::system::frontEnds
