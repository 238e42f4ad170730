/*
 * Dresses a button in nine-slice skins, keeps its label centred and coloured by state, and reports
 * clicks to the listening state. loadGraphicSlice9 turns the skin into one sheet with a frame per
 * state and remembers its recipe, which resize replays at a new size. Label placement runs through
 * placeLabel, which reads the offsets that autoCenterLabel has worked out.
 */
#include <flixel/ui/FlxUIButton.h>

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/BitmapFrontEnd.h>
#include <flixel/ui/FlxUI.h>

#include <algorithm>
#include <cmath>

namespace flixel::ui {

namespace {

constexpr int STATES = 3;

// Where state `index` of a skin sits: its own asset whole, or the index-th frame of one
// asset cut into srcWidth x srcHeight frames (the last frame when it has fewer).
std::array<int, 4> stateRegion(const graphics::FlxGraphic& skin, bool framed, int index,
                               int srcWidth, int srcHeight) {
    if (!framed)
        return {0, 0, skin.width(), skin.height()};
    const int columns = std::max(1, skin.width() / srcWidth);
    const int count = std::max(1, columns * std::max(1, skin.height() / srcHeight));
    // A 36 x 54 asset cut into 18 x 18 frames has 2 columns and 6 frames, so index 2 lands at (0,
    // 18). With only 2 frames, index 2 falls back to frame 1.
    const int frame = std::min(index, count - 1);
    return {(frame % columns) * srcWidth, (frame / columns) * srcHeight, srcWidth, srcHeight};
}

}  // namespace

FlxUIButton::FlxUIButton(double x, double y, const std::string& text, std::function<void()> onClick)
    : FlxButton(x, y, text, std::move(onClick)) {}

void FlxUIButton::loadGraphicSlice9(const std::vector<std::string>& assets, int width, int height,
                                    const std::vector<Slice9>& slices, int srcWidth,
                                    int srcHeight) {
    if (assets.empty() || slices.empty()) {
        TRACE("FlxUIButton: a nine-slice skin needs an asset and a slice grid");
        return;
    }
    // Stored before any asset is looked up, so a later resize tries this skin again even if this
    // load ends in the plain bar.
    skin_ = SliceSkin{assets, slices, srcWidth, srcHeight};
    width = std::max(1, width);
    height = std::max(1, height);
    // One frame per state, stacked top to bottom as the plain skin's are.
    const bool framed = assets.size() == 1 && srcWidth > 0 && srcHeight > 0;
    std::string key = "button";
    std::shared_ptr<graphics::FlxGraphic> states[STATES];
    std::array<int, 4> regions[STATES];
    for (int i = 0; i < STATES; ++i) {
        // The index is clamped to the last asset, so two assets serve three states as 0, 1, 1; the
        // grids below follow the same rule.
        const std::string& asset = assets[std::min<std::size_t>(std::size_t(i), assets.size() - 1)];
        states[i] = graphics::FlxGraphic::fromAssetKey(asset);
        // One missing state gives up the whole sheet, so a button never mixes sliced faces with
        // plain ones.
        if (!states[i] || !states[i]->bitmap) {
            TRACE("FlxUIButton: no skin " + asset + ", showing a plain bar");
            makeGraphic(width, height, 0xFFB8B8B8);
            showStatusFrame();
            return;
        }
        regions[i] = stateRegion(*states[i], framed, i, srcWidth, srcHeight);
        key += '|';
        // The three state keys are joined because the cached sheet holds all three faces; a change
        // in any one of them needs a sheet of its own.
        key += sliceKey(asset, regions[i],
                        slices[std::min<std::size_t>(std::size_t(i), slices.size() - 1)], width,
                        height);
    }
    auto sheet = FlxG::bitmap.get(key);
    if (!sheet) {
        auto pixels =
            std::make_shared<openfl::display::BitmapData>(width, height * STATES, true, 0x00000000);
        for (int i = 0; i < STATES; ++i) {
            const Slice9& grid = slices[std::min<std::size_t>(std::size_t(i), slices.size() - 1)];
            auto face = sliceBitmap(*states[i]->bitmap, regions[i], grid, width, height);
            // At height 20 the faces start at y 0, 20 and 40, so cutting the sheet into width x
            // height frames makes the frame number equal the state number.
            pixels->copyPixels(*face, face->rect(), {0, double(height * i)});
        }
        sheet = graphics::FlxGraphic::fromBitmapData(pixels, false, key);
    }
    // The sheet already has the final size, so a scale or offset left by an earlier resize without
    // a skin must not apply on top of it.
    scale.set(1, 1);
    offset.set(0, 0);
    loadGraphic(sheet, true, width, height);
    showStatusFrame();
}

void FlxUIButton::resize(double w, double h) {
    if (skin_) {
        // A copy, because loadGraphicSlice9 takes the lists by reference and assigns skin_ while
        // still using them.
        const SliceSkin skin = *skin_;
        loadGraphicSlice9(skin.assets, int(std::lround(w)), int(std::lround(h)), skin.slices,
                          skin.srcWidth, skin.srcHeight);
    } else {
        setGraphicSize(w, h);
        updateHitbox();
    }
    if (label)
        label->setFieldWidth(std::max(1.0, w));
    // Comes after the field width is set, since centring measures the label.
    autoCenterLabel();
}

math::FlxPoint FlxUIButton::labelSize() const {
    return label ? math::FlxPoint(label->width, label->height) : math::FlxPoint();
}

void FlxUIButton::autoCenterLabel() {
    const math::FlxPoint size = labelSize();
    // The scale counts here because a button without a skin is stretched rather than redrawn; abs
    // keeps a flipped one positive.
    const double shownWidth = frameWidth * std::abs(scale.x);
    const double shownHeight = frameHeight * std::abs(scale.y);
    // Copied by value, since the loop below overwrites the normal state's offset first and the
    // other states still need the old one.
    const math::FlxPoint rest = labelOffsets[NORMAL];
    const math::FlxPoint centre(std::floor((shownWidth - size.x) / 2),
                                std::floor((shownHeight - size.y) / 2));
    // With a centre of (20, 3), old offsets of (0, 0) at rest and (0, 1) pressed become (20, 3)
    // and (20, 4). Repeated calls do not drift, because only the differences carry over.
    for (auto& at : labelOffsets)
        at.set(centre.x + (at.x - rest.x), centre.y + (at.y - rest.y));
    placeLabel();
}

void FlxUIButton::placeLabel() {
    FlxButton::placeLabel();
    if (!label)
        return;
    const std::optional<uint32_t>& tint = status() == PRESSED     ? down_color
                                          : status() == HIGHLIGHT ? over_color
                                                                  : up_color;
    if (tint)
        label->setColor(*tint);
}

void FlxUIButton::update(double elapsed) {
    // The click check below is skipped too, so nothing is reported, but the label is still placed
    // in case the button has moved.
    if (skipButtonUpdate) {
        FlxSprite::update(elapsed);
        placeLabel();
        return;
    }
    FlxButton::update(elapsed);
    if (justReleased() && broadcastToFlxUI)
        FlxUI::event(CLICK_EVENT, this);
}

}  // namespace flixel::ui
