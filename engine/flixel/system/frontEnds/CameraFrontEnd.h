#pragma once
// The game's cameras (FlxG::cameras): `list` in drawing order (the last on top) and
// `defaults`, the cameras of objects that name none.

#include <cstdint>
#include <memory>
#include <vector>

namespace flixel {
class FlxCamera;
}

namespace render {
class Renderer;
}

namespace flixel::system::frontEnds {

class CameraFrontEnd {
public:
    using Camera = std::shared_ptr<flixel::FlxCamera>;

    std::vector<Camera> list;
    std::vector<Camera> defaults;
    // The background colour new cameras start with.
    uint32_t bgColor = 0xFF000000;

    // Appends a camera (drawn above the others); defaultDrawTarget adds it to `defaults`.
    Camera add(Camera camera, bool defaultDrawTarget = true);
    // Takes a camera out of the list (and the defaults); destroy: destroy it too.
    void remove(const Camera& camera, bool destroy = true);
    // Removes every camera and starts again with one: `camera`, or a new one of the game's
    // size. It becomes FlxG::camera and the only default.
    void reset(Camera camera = nullptr);
    void setDefaultDrawTarget(const Camera& camera, bool value);

    void update(double elapsed);
    // Renders every visible camera into its target.
    void render(render::Renderer& renderer);
};

}  // namespace flixel::system::frontEnds
