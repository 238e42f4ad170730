#pragma once
// An object shown with a graphic: a frame of its frame collection, placed at (x, y) minus
// `offset`, scaled and turned about `origin`, mirrored by flipX/flipY, tinted by `color`,
// drawn at `alpha` with its blend mode, smoothed when `antialiasing`.
//
// width/height are the hitbox; frameWidth/frameHeight the untrimmed size of the frame.
// updateHitbox() makes the hitbox the scaled frame and moves `offset` so the picture stays
// centred on it; setGraphicSize() changes only the scale.

#include <flixel/FlxObject.h>
#include <flixel/animation/FlxAnimationController.h>
#include <flixel/graphics/FlxGraphic.h>
#include <flixel/graphics/frames/FlxFramesCollection.h>
#include <render/Renderer.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace flixel {

class FlxSprite : public FlxObject {
public:
    static inline bool defaultAntialiasing = false;

    // A non-empty simpleGraphic loads that image asset.
    explicit FlxSprite(double x = 0, double y = 0, const std::string& simpleGraphic = "");

    std::shared_ptr<graphics::FlxGraphic> graphic;
    std::shared_ptr<graphics::frames::FlxFramesCollection> frames;
    std::shared_ptr<graphics::frames::FlxFrame> frame;
    int frameWidth = 0, frameHeight = 0;

    math::FlxPoint offset;
    math::FlxPoint origin;
    math::FlxPoint scale{1, 1};
    bool antialiasing = defaultAntialiasing;
    bool flipX = false, flipY = false;
    double alpha = 1;           // 0..1
    uint32_t color = 0xFFFFFF;  // RGB tint (multiplied)
    // Extra colour transform applied on top of color and alpha (offsets in 0..255 units).
    render::ColorTransform colorTransform;
    render::BlendMode blend = render::BlendMode::Normal;
    std::shared_ptr<render::Shader> shader;
    // A region of the frame (frame pixels) outside of which nothing is drawn.
    std::optional<math::FlxRect> clipRect;

    // The animations; each update advances the current one and shows its frame. New frames
    // (setFrames) forget every animation.
    flixel::animation::FlxAnimationController animation{*this};

    // ---- graphics
    // An image asset by identifier (through the bitmap cache). animated: cut into frames of
    // frameWidth x frameHeight (0: square frames of the image's height).
    FlxSprite& loadGraphic(const std::string& assetKey, bool animated = false, int frameWidth = 0,
                           int frameHeight = 0, bool unique = false, const std::string& key = "");
    FlxSprite& loadGraphic(std::shared_ptr<openfl::display::BitmapData> bitmap,
                           bool animated = false, int frameWidth = 0, int frameHeight = 0,
                           bool unique = false, const std::string& key = "");
    FlxSprite& loadGraphic(std::shared_ptr<graphics::FlxGraphic> graphic, bool animated = false,
                           int frameWidth = 0, int frameHeight = 0);
    // A solid rectangle (shared with other sprites of the same size and colour unless unique).
    FlxSprite& makeGraphic(int width, int height, uint32_t color = 0xFFFFFFFF, bool unique = false,
                           const std::string& key = "");
    // The bitmap shown (nullptr without a graphic). Edits through BitmapData's calls are
    // uploaded again before the next draw.
    openfl::display::BitmapData* pixels() const;

    // New frames: the first frame is shown and the hitbox, frame size and origin follow it.
    // nullptr leaves the sprite empty (it draws nothing).
    virtual void setFrames(std::shared_ptr<graphics::frames::FlxFramesCollection> newFrames);
    virtual void setFrame(std::shared_ptr<graphics::frames::FlxFrame> newFrame);
    int numFrames() const { return frames ? frames->numFrames() : 0; }

    // ---- geometry
    virtual void updateHitbox();
    void centerOffsets(bool adjustPosition = false);
    void centerOrigin() { origin.set(frameWidth * 0.5, frameHeight * 0.5); }
    // Scales the graphic to width x height; a side of 0 keeps the aspect ratio.
    void setGraphicSize(double width = 0, double height = 0);
    math::FlxPoint getGraphicMidpoint() const;
    // The hitbox in window space is not needed; this tells whether any part of the picture
    // lands on a camera.
    bool isOnScreen(const FlxCamera* camera = nullptr) const;

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

protected:
    // Per-frame animation; the animation controller plugs in here.
    virtual void updateAnimation(double elapsed) { animation.update(elapsed); }
    // Fills the quad of the current frame as drawn on `camera` (target pixels); false when
    // there is nothing to draw there.
    bool buildQuad(const FlxCamera& camera, const render::Texture* texture,
                   render::Quad& quad) const;
    void resetHelpers();
};

}  // namespace flixel
