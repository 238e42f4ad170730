#pragma once
// A view of the world drawn into its own render target: position and size in game pixels,
// zoom about its centre, scroll, background colour, follow, and flash/fade/shake effects.
//
// Objects hand the camera quads already placed in its target's pixels (toTarget); the game
// renders every camera's target in list order and composes them onto the screen, scaled to the
// window (FlxGame). Quads with the same texture, blend, shader and smoothing go to the
// renderer in one call.

#include <flixel/FlxBasic.h>
#include <flixel/math/FlxPoint.h>
#include <flixel/math/FlxRect.h>
#include <flixel/util/FlxAxes.h>
#include <render/Renderer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace flixel {

class FlxObject;

enum class FlxCameraFollowStyle {
    LOCKON,
    PLATFORMER,
    TOPDOWN,
    TOPDOWN_TIGHT,
    SCREEN_BY_SCREEN,
    NO_DEAD_ZONE
};

class FlxCamera : public FlxBasic {
public:
    static inline double defaultZoom = 1;

    // Width or height 0: the game size (divided by the zoom); zoom 0: defaultZoom.
    FlxCamera(double x = 0, double y = 0, int width = 0, int height = 0, double zoom = 0);

    double x = 0, y = 0;  // place on the game area, game pixels
    int width = 0, height = 0;
    double zoom = 1;
    math::FlxPoint scroll;
    uint32_t bgColor = 0xFF000000;  // ARGB; alpha 0 leaves the cameras below visible
    double alpha = 1;
    bool antialiasing = false;

    // ---- follow
    std::shared_ptr<FlxObject> target;
    FlxCameraFollowStyle style = FlxCameraFollowStyle::LOCKON;
    double followLerp = 1;
    std::optional<math::FlxRect> deadzone;
    math::FlxPoint targetOffset;
    void follow(std::shared_ptr<FlxObject> target,
                FlxCameraFollowStyle style = FlxCameraFollowStyle::LOCKON, double lerp = 1);
    // Puts a world point at the centre of the view.
    void focusOn(const math::FlxPoint& point);

    // ---- effects (colours ARGB; their alpha is honoured)
    void flash(uint32_t color = 0xFFFFFFFF, double duration = 1,
               std::function<void()> onComplete = {}, bool force = false);
    // fadeIn false: from clear to the colour, which then stays until stopFX; true: from the
    // colour to clear. Duration 0 is immediate.
    void fade(uint32_t color = 0xFF000000, double duration = 1, bool fadeIn = false,
              std::function<void()> onComplete = {}, bool force = false);
    // Intensity is a fraction of the camera's size.
    void shake(double intensity = 0.05, double duration = 0.5,
               std::function<void()> onComplete = {}, bool force = true,
               util::FlxAxes axes = util::FlxAxes::XY);
    void stopFX();
    void stopFlash();
    void stopFade();
    void stopShake();
    double fadeAlpha() const { return fxFadeAlpha_; }
    double flashAlpha() const { return fxFlashAlpha_; }
    uint32_t flashColor() const { return fxFlashColor_; }
    const math::FlxPoint& shakeOffset() const { return shakeOffset_; }

    void update(double elapsed) override;
    void destroy() override;

    // ---- drawing
    // Target pixels per game pixel (the game's window scale); set by the game.
    double renderScaleX = 1, renderScaleY = 1;
    // A point of the view (game pixels, scroll already taken off) in target pixels.
    void toTarget(double& px, double& py) const {
        px = ((px - width * 0.5) * zoom + width * 0.5) * renderScaleX;
        py = ((py - height * 0.5) * zoom + height * 0.5) * renderScaleY;
    }
    int targetWidth() const;
    int targetHeight() const;
    // True when a target-pixel box touches the target.
    bool touchesTarget(double minX, double minY, double maxX, double maxY) const {
        return maxX > 0 && maxY > 0 && minX < targetWidth() && minY < targetHeight();
    }
    void drawQuad(const render::Quad& quad) { quads_.push_back(quad); }
    // Forgets queued quads (a frame whose drawing failed half-way leaves none behind).
    void clearDrawList() { quads_.clear(); }
    const std::vector<render::Quad>& quads() const { return quads_; }
    // Fills the background, draws the queued quads and the effects into the target, and
    // empties the queue.
    void render(render::Renderer& renderer);
    std::shared_ptr<render::RenderTarget> canvas;

    // The same picture drawn straight onto the renderer's current target with the target's
    // top left at (originX, originY), inside `area`: what compositing the canvas there, at
    // full opacity, would give, without filling and blending a whole canvas. Empties the queue.
    void renderOnto(render::Renderer& renderer, int originX, int originY,
                    const render::ClipRect& area);
    // Whether the picture can only be had through the canvas when composed with `opacity`:
    // a see-through camera, or blends other than normal over a background that is not opaque
    // (they would mix with the cameras below instead of with the background).
    bool needsCanvas(double opacity) const;
    // Nothing of the camera would show: no quads, no background, no flash or fade, or no
    // opacity at all.
    bool showsNothing(double opacity) const;
    // Every camera drawn through its canvas, as before cameras could draw straight onto the
    // window; the pixels are the same either way (tests and benchmarks compare the two).
    static inline bool forceCanvas = false;

    // The cameras of objects whose `cameras` list is empty: the cameras front end's defaults,
    // or a group's own cameras while it draws.
    static const std::vector<std::shared_ptr<FlxCamera>>& defaultCameras();
    static const std::vector<std::shared_ptr<FlxCamera>>* setDefaultCameras(
        const std::vector<std::shared_ptr<FlxCamera>>* list);

    // While it lives, `cameras` (when it names any) are the default cameras; the ones before
    // come back when it ends, also when what ran meanwhile threw. A group lends its cameras so
    // to the members that name none.
    class Lend {
    public:
        explicit Lend(const std::vector<std::shared_ptr<FlxCamera>>& cameras)
            : own_(!cameras.empty()) {
            if (own_)
                previous_ = setDefaultCameras(&cameras);
        }
        ~Lend() {
            if (own_)
                setDefaultCameras(previous_);
        }
        Lend(const Lend&) = delete;
        Lend& operator=(const Lend&) = delete;

    private:
        bool own_;
        const std::vector<std::shared_ptr<FlxCamera>>* previous_ = nullptr;
    };

private:
    void updateFollow(double elapsed);
    void updateEffects(double elapsed);
    // The background at (x, y) as the canvas holds it, the queued quads moved by (x, y) and
    // the effects over them, onto the current target; empties the queue.
    void drawPicture(render::Renderer& renderer, int x, int y, bool fillBackground);

    std::vector<render::Quad> quads_;
    // Serial of the renderer that made `canvas`: a new renderer may sit at the old one's address.
    uint64_t canvasOwner_ = 0;

    uint32_t fxFlashColor_ = 0;
    double fxFlashDuration_ = 0, fxFlashAlpha_ = 0;
    std::function<void()> fxFlashComplete_;
    uint32_t fxFadeColor_ = 0;
    double fxFadeDuration_ = 0, fxFadeAlpha_ = 0;
    bool fxFadeIn_ = false, fxFadeCompleted_ = true;
    std::function<void()> fxFadeComplete_;
    double fxShakeIntensity_ = 0, fxShakeDuration_ = 0;
    util::FlxAxes fxShakeAxes_ = util::FlxAxes::XY;
    std::function<void()> fxShakeComplete_;
    math::FlxPoint shakeOffset_;
};

}  // namespace flixel
