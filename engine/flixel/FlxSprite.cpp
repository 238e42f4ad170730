/*
 * Gives an object a picture and turns it into quads for the cameras. The loading methods all end
 * in setFrames(), which replaces the frames, the graphic and the current frame together and resets
 * the hitbox to the frame's size. Drawing and the on-screen test share buildQuad(), so they agree
 * on where the sprite lies. draw() only queues quads on the cameras, which FlxGame::draw() puts on
 * the window afterwards.
 */
#include <flixel/FlxSprite.h>

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>

#include <algorithm>
#include <cmath>

namespace flixel {

using graphics::FlxGraphic;
using graphics::frames::FlxFramesCollection;

namespace {

// The graphic a frame's pixels are in: the frame's own (texture-atlas frames each have one),
// else the sprite's.
const FlxGraphic* graphicOf(const graphics::frames::FlxFrame& frame,
                            const std::shared_ptr<FlxGraphic>& graphic) {
    return frame.parent ? frame.parent.get() : graphic.get();
}

}  // namespace

FlxSprite::FlxSprite(double x, double y, const std::string& simpleGraphic) : FlxObject(x, y) {
    if (!simpleGraphic.empty())
        loadGraphic(simpleGraphic);
}

FlxSprite& FlxSprite::loadGraphic(const std::string& assetKey, bool animated, int fw, int fh,
                                  bool unique, const std::string& key) {
    (void)key;  // assets are cached under their own identifier
    return loadGraphic(FlxGraphic::fromAssetKey(assetKey, unique), animated, fw, fh);
}

FlxSprite& FlxSprite::loadGraphic(std::shared_ptr<openfl::display::BitmapData> bitmap,
                                  bool animated, int fw, int fh, bool unique,
                                  const std::string& key) {
    return loadGraphic(FlxGraphic::fromBitmapData(std::move(bitmap), unique, key), animated, fw,
                       fh);
}

FlxSprite& FlxSprite::loadGraphic(std::shared_ptr<FlxGraphic> g, bool animated, int fw, int fh) {
    // A null graphic leaves the sprite with no frames and an empty hitbox, and draw() then skips
    // it.
    if (!g) {
        setFrames(nullptr);
        return *this;
    }
    // Without given sizes an animated sheet is cut into squares along its shorter side: 128 by 32
    // gives tiles of 32 by 32, and 16 by 64 gives 16 by 16. A still picture takes the whole image
    // and does not use the sizes.
    if (fw <= 0)
        fw = std::min(animated ? g->height() : g->width(), g->width());
    if (fh <= 0)
        fh = std::min(animated ? fw : g->height(), g->height());
    if (animated) {
        setFrames(FlxFramesCollection::fromTiles(g, fw, fh));
    } else {
        setFrames(g->imageFrame());
    }
    return *this;
}

FlxSprite& FlxSprite::makeGraphic(int w, int h, uint32_t argb, bool unique,
                                  const std::string& key) {
    // Sizes below 1 become 1, so the bitmap is not empty.
    auto g = FlxG::bitmap.create(std::max(1, w), std::max(1, h), argb, unique, key);
    setFrames(g->imageFrame());
    return *this;
}

openfl::display::BitmapData* FlxSprite::pixels() const {
    return graphic && graphic->bitmap ? graphic->bitmap.get() : nullptr;
}

void FlxSprite::setFrames(std::shared_ptr<FlxFramesCollection> newFrames) {
    animation.destroyAnimations();  // their frame indices belong to the old frames
    frames = std::move(newFrames);
    if (frames) {
        // The graphic comes from the frames, so the two cannot disagree after a load.
        graphic = frames->parent;
        setFrame(frames->getByIndex(0));
    } else {
        graphic.reset();
        setFrame(nullptr);
    }
    resetHelpers();
}

// Changes the frame size but not the hitbox, so frames of different sizes do not disturb it.
// sourceSize is the size before trimming. A null frame keeps the old numbers here; resetHelpers()
// sets them to zero.
void FlxSprite::setFrame(std::shared_ptr<graphics::frames::FlxFrame> newFrame) {
    frame = std::move(newFrame);
    if (frame) {
        frameWidth = int(frame->sourceSize.x);
        frameHeight = int(frame->sourceSize.y);
    }
}

void FlxSprite::resetHelpers() {
    if (!frame) {
        frameWidth = frameHeight = 0;
    }
    // The scale is not applied here; after scaling, updateHitbox() makes the hitbox follow.
    width = frameWidth;
    height = frameHeight;
    centerOrigin();
}

// Fits the hitbox to the scaled picture; abs() keeps it positive when a negative scale mirrors. A
// frame 100 wide at scale 2 gets width 200 and offset -50; with the origin at 50 the drawn left
// edge is x + 50 + 50 - 100, exactly x.
void FlxSprite::updateHitbox() {
    width = std::abs(scale.x) * frameWidth;
    height = std::abs(scale.y) * frameHeight;
    offset.set(-0.5 * (width - frameWidth), -0.5 * (height - frameHeight));
    centerOrigin();
}

void FlxSprite::centerOffsets(bool adjustPosition) {
    offset.set((frameWidth - width) * 0.5, (frameHeight - height) * 0.5);
    // Drawing subtracts the offset, so adding it to the position keeps the picture in place when
    // the offset was zero before: frame 100 and width 60 give offset 20, and x moves by 20.
    if (adjustPosition) {
        x += offset.x;
        y += offset.y;
    }
}

// A size of 0 or less means to keep the proportions: width 200 and height 0 on a 100 by 50 frame
// scale both axes by 2. If both are 0 or less the scale stays as it is. The hitbox is not changed;
// updateHitbox() does that.
void FlxSprite::setGraphicSize(double w, double h) {
    if (w <= 0 && h <= 0)
        return;
    const double sx = frameWidth > 0 ? w / frameWidth : 0;
    const double sy = frameHeight > 0 ? h / frameHeight : 0;
    scale.set(sx, sy);
    if (w <= 0) {
        scale.x = sy;
    } else if (h <= 0) {
        scale.y = sx;
    }
}

math::FlxPoint FlxSprite::getGraphicMidpoint() const {
    return {x - offset.x + frameWidth * std::abs(scale.x) * 0.5,
            y - offset.y + frameHeight * std::abs(scale.y) * 0.5};
}

void FlxSprite::update(double elapsed) {
    FlxObject::update(elapsed);
    updateAnimation(elapsed);
}

// Needs a non-null frame, which both callers check. Returns false when clipping leaves nothing or
// the quad misses the camera; q may then be partly written and must not be drawn.
bool FlxSprite::buildQuad(const FlxCamera& cam, const render::Texture* texture,
                          render::Quad& q) const {
    const auto& f = *frame;
    const double shownW = f.shownWidth(), shownH = f.shownHeight();
    // The shown part of the frame region, in region-local pixels, cut by the clip rectangle.
    double a0 = 0, b0 = 0, a1 = shownW, b1 = shownH;
    if (clipRect) {
        // clipRect is measured in the untrimmed frame, the corners in the trimmed region, hence
        // the subtraction: a clip starting at 10 with a trim offset of 4 cuts at 6.
        a0 = std::max(a0, clipRect->x - f.offset.x);
        b0 = std::max(b0, clipRect->y - f.offset.y);
        a1 = std::min(a1, clipRect->right() - f.offset.x);
        b1 = std::min(b1, clipRect->bottom() - f.offset.y);
    }
    if (a1 <= a0 || b1 <= b0)
        return false;

    const double rad = angle * M_PI / 180.0;
    const double cs = angle == 0 ? 1 : std::cos(rad), sn = angle == 0 ? 0 : std::sin(rad);
    const math::FlxPoint screen = getScreenPosition(&cam);
    // The point on screen that the sprite turns and scales about.
    const double baseX = screen.x - offset.x + origin.x, baseY = screen.y - offset.y + origin.y;
    const double tw = texture->width, th = texture->height;
    // The current animation may mirror the sprite on top of its own flips.
    const bool mirrorX = flipX != animation.flipX(), mirrorY = flipY != animation.flipY();

    const double local[4][2] = {{a0, b0}, {a1, b0}, {a1, b1}, {a0, b1}};
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (int i = 0; i < 4; ++i) {
        const double dx = local[i][0], dy = local[i][1];
        // Texel in the graphic.
        double su, sv;
        // A rotated frame lies on its side in the graphic. Shown as 30 by 20 with its region at
        // (0, 0), its top left corner reads texel (20, 0) and its top right (20, 30), so the
        // region is 20 wide and 30 high.
        if (f.rotated) {
            su = f.frame.x + (shownH - dy);
            sv = f.frame.y + dx;
        } else {
            su = f.frame.x + dx;
            sv = f.frame.y + dy;
        }
        // Place in the untrimmed frame, mirrored, then about the origin.
        double px = f.offset.x + dx, py = f.offset.y + dy;
        // Mirrored across the untrimmed width, so a trimmed margin changes sides too: in a frame
        // 100 wide, 10 becomes 90.
        if (mirrorX)
            px = frameWidth - px;
        if (mirrorY)
            py = frameHeight - py;
        px = (px - origin.x) * scale.x;
        py = (py - origin.y) * scale.y;
        double wx = baseX + px * cs - py * sn;
        double wy = baseY + px * sn + py * cs;
        cam.toTarget(wx, wy);
        q.corners[i] = {float(wx), float(wy), float(su / tw), float(sv / th)};
        // Rotation and negative scale change which corner is outermost, so the bounds are gathered
        // from all four.
        minX = std::min(minX, wx);
        maxX = std::max(maxX, wx);
        minY = std::min(minY, wy);
        maxY = std::max(maxY, wy);
    }
    if (!cam.touchesTarget(minX, minY, maxX, maxY))
        return false;

    q.texture = texture;
    q.color = colorTransform;
    // The tint multiplies whatever colorTransform already holds: 0xFF8000 keeps red, about halves
    // green and removes blue.
    q.color.redMultiplier *= float(((color >> 16) & 0xFF) / 255.0);
    q.color.greenMultiplier *= float(((color >> 8) & 0xFF) / 255.0);
    q.color.blueMultiplier *= float((color & 0xFF) / 255.0);
    q.color.alphaMultiplier *= float(std::clamp(alpha, 0.0, 1.0));
    q.blend = blend;
    q.smooth = antialiasing || cam.antialiasing;
    q.shader = shader.get();
    return true;
}

// Tests position and clipping only, so a sprite with alpha 0 or visible off can still count as on
// screen.
bool FlxSprite::isOnScreen(const FlxCamera* cam) const {
    const FlxGraphic* source = frame ? graphicOf(*frame, graphic) : nullptr;
    if (!source || !source->bitmap)
        return false;
    if (!cam) {
        auto first = camera();
        cam = first.get();
        if (!cam)
            return false;
    }
    // A stand-in texture of the graphic's size is enough to place the corners.
    render::Texture sized;
    // At least 1, because buildQuad() divides by the texture size.
    sized.width = std::max(1, source->width());
    sized.height = std::max(1, source->height());
    render::Quad q;
    return buildQuad(*cam, &sized, q);
}

void FlxSprite::draw() {
    const FlxGraphic* source = frame ? graphicOf(*frame, graphic) : nullptr;
    if (alpha <= 0 || !source || !source->bitmap)
        return;
    auto* renderer = FlxG::renderer();
    if (!renderer)
        return;
    const render::Texture* texture = openfl::display::textureFor(*source->bitmap, *renderer);
    if (!texture)
        return;
    // Reused for each camera; buildQuad() sets the corners, texture, colour, blend, smoothing and
    // shader anew whenever it returns true.
    render::Quad q;
    for (const auto& cam : getCameras()) {
        if (!cam || !cam->visible || !cam->exists)
            continue;
        if (buildQuad(*cam, texture, q))
            cam->drawQuad(q);
    }
}

void FlxSprite::destroy() {
    // With the frame released below, a later draw() or isOnScreen() finds no source and returns
    // early.
    animation.destroy();
    frames.reset();
    frame.reset();
    graphic.reset();
    shader.reset();
    FlxObject::destroy();
}

}  // namespace flixel
