/*
 * Answers whether, and where, the mouse meets an object by going through a list of cameras in
 * order. SeenCameras remembers the list from the widget's last draw, and the hit tests take such a
 * list as an argument.
 */
#include <flixel/ui/FlxUIMouse.h>

#include <flixel/FlxBasic.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/ui/FlxUI.h>

namespace flixel::ui {

bool mouseOver(const FlxObject& object) {
    return FlxUI::mayTakeMouse(&object) && mouseOverlaps(object, object.getCameras());
}

void SeenCameras::drawnNow(const FlxBasic& widget) {
    last_ = widget.getCameras();
}

const CameraList& SeenCameras::of(const FlxBasic& widget) const {
    // The result may refer to last_, which the next drawnNow() overwrites, so don't keep it across
    // a draw.
    return last_.empty() ? widget.getCameras() : last_;
}

bool mouseOverlaps(const FlxObject& object, const CameraList& cameras) {
    if (!FlxG::mouse.enabled)
        return false;
    for (const auto& cam : cameras)
        if (cam && cam->exists && FlxG::mouse.overlaps(object, cam.get()))
            return true;
    return false;
}

std::optional<math::FlxPoint> mouseWorldPoint(const FlxObject& object, const CameraList& cameras) {
    if (!FlxG::mouse.enabled)
        return std::nullopt;
    for (const auto& cam : cameras) {
        // Skipped cameras leave the choice to the next one; the first that contains the mouse
        // decides.
        if (!cam || !cam->exists || !FlxG::mouse.insideCamera(*cam))
            continue;
        auto [worldX, worldY] =
            FlxG::mouse.viewPosition(*cam, object.scrollFactor.x, object.scrollFactor.y);
        return math::FlxPoint(worldX, worldY);
    }
    return std::nullopt;
}

}  // namespace flixel::ui
