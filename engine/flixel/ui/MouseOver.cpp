/*
 * Tries the object's cameras in order and stops at the first existing one where the mouse overlaps
 * it; a disabled mouse gives false.
 */
#include <flixel/ui/MouseOver.h>

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>
#include <flixel/input/mouse/FlxMouse.h>

namespace flixel::ui {

bool mouseOver(const FlxObject& object) {
    if (!FlxG::mouse.enabled)
        return false;
    for (const auto& cam : object.getCameras()) {
        if (cam && cam->exists && FlxG::mouse.overlaps(object, cam.get()))
            return true;
    }
    return false;
}

}  // namespace flixel::ui
