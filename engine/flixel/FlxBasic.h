#pragma once
// The base of everything a state holds: the update/draw flags and the cameras it draws on.
//   active  false: not updated     visible false: not drawn
//   exists  false: neither         alive   false: "dead" (kill), a game-level flag
// An empty `cameras` list means the default cameras (FlxCamera::defaultCameras()).

#include <memory>
#include <vector>

namespace flixel {

class FlxCamera;

class FlxBasic {
public:
    FlxBasic() = default;
    FlxBasic(const FlxBasic&) = delete;
    FlxBasic& operator=(const FlxBasic&) = delete;
    virtual ~FlxBasic() = default;

    int ID = -1;
    bool active = true;
    bool alive = true;
    bool exists = true;
    bool visible = true;

    // The cameras this object draws on; empty: the default cameras.
    std::vector<std::shared_ptr<FlxCamera>> cameras;

    // The cameras actually used: `cameras`, or the default ones when it is empty.
    const std::vector<std::shared_ptr<FlxCamera>>& getCameras() const;
    // The first of them (nullptr when there is none).
    std::shared_ptr<FlxCamera> camera() const;
    void setCamera(std::shared_ptr<FlxCamera> camera) { cameras = {std::move(camera)}; }

    virtual void update(double elapsed) { (void)elapsed; }
    virtual void draw() {}
    // alive = exists = false.
    virtual void kill();
    // alive = exists = true.
    virtual void revive();
    // Releases what the object holds; it no longer exists. Safe to call twice.
    virtual void destroy();
};

}  // namespace flixel
