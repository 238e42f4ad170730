#include <flixel/ui/FlxUICheckBox.h>

#include <flixel/FlxG.h>
#include <flixel/graphics/FlxGraphic.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/system/frontEnds/BitmapFrontEnd.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUIMouse.h>
#include <openfl/display/BitmapData.h>

#include <Log.h>

#include <algorithm>
#include <cmath>

namespace flixel::ui {

namespace {

constexpr uint32_t BOX_BORDER = 0xFF333333;
constexpr uint32_t BOX_FILL = 0xFFFFFFFF;
constexpr uint32_t TICK = 0xFF1E1E1E;

using openfl::display::BitmapData;
using openfl::geom::Rectangle;

// The drawn skins are made once and shared through the bitmap cache.
std::shared_ptr<graphics::FlxGraphic> drawnSkin(const std::string& key, bool tick) {
    if (auto cached = FlxG::bitmap.get(key))
        return cached;
    const int n = FlxUICheckBox::BOX_SIZE;
    auto bitmap = std::make_shared<BitmapData>(n, n, true, 0);
    if (tick) {
        // Two strokes, two pixels thick: down to the low point, then up to the right.
        auto stroke = [&](int x0, int y0, int x1, int y1) {
            const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
            for (int i = 0; i <= steps; ++i) {
                const int px = x0 + (x1 - x0) * i / steps;
                const int py = y0 + (y1 - y0) * i / steps;
                bitmap->fillRect(Rectangle(px, py, 2, 2), TICK);
            }
        };
        stroke(3, 7, 6, 10);
        stroke(6, 10, 11, 4);
    } else {
        bitmap->fillRect(bitmap->rect(), BOX_BORDER);
        bitmap->fillRect(Rectangle(1, 1, n - 2, n - 2), BOX_FILL);
    }
    return graphics::FlxGraphic::fromBitmapData(bitmap, false, key);
}

std::shared_ptr<FlxSprite> part(const char* asset, const std::string& drawnKey, bool tick) {
    auto sprite = std::make_shared<FlxSprite>();
    if (asset) {
        sprite->loadGraphic(asset);
        if (sprite->frames)
            return sprite;
        TRACE(std::string("FlxUICheckBox: no image at ") + asset + ", drawing the default");
    }
    sprite->loadGraphic(drawnSkin(drawnKey, tick));
    return sprite;
}

}  // namespace

FlxUICheckBox::FlxUICheckBox(double x, double y, const char* box, const char* check,
                             const std::string& label, int labelWidth)
    : FlxUIGroup(x, y) {
    box_ = part(box, "flixel-ui:check-box", false);
    mark_ = part(check, "flixel-ui:check-mark", true);
    label_ = std::make_shared<text::FlxText>(0, 0, std::max(1, labelWidth), label);
    label_->setFormat("", 8, 0xFFFFFF, "left");

    // The tick sits in the middle of the box, the label's block is centred on it.
    mark_->x = std::floor((box_->width - mark_->width) / 2);
    mark_->y = std::floor((box_->height - mark_->height) / 2);
    label_->x = box_->width + LABEL_GAP;
    label_->y = std::floor((box_->height - label_->height) / 2);
    add(box_);
    add(mark_);
    add(label_);
    setChecked(false);
}

void FlxUICheckBox::setChecked(bool value) {
    checked_ = value;
    mark_->visible = visible && checked_;
}

bool FlxUICheckBox::mouseOverBoxOrLabel() const {
    return mouseOver(*box_) || mouseOver(*label_);
}

void FlxUICheckBox::update(double elapsed) {
    FlxUIGroup::update(elapsed);
    // The parts are seen through the box's cameras, as they are drawn on them.
    for (const auto& part : members())
        part->cameras = cameras;

    const bool over = visible && mouseOverBoxOrLabel();
    const auto& mouse = FlxG::mouse;
    if (over && mouse.justPressed())
        armed_ = true;
    bool clicked = false;
    if (mouse.justReleased() || !mouse.pressed()) {
        clicked = armed_ && over && mouse.justReleased();
        armed_ = false;
    }
    if (clicked)
        clickedByUser();
}

void FlxUICheckBox::clickedByUser() {
    setChecked(!checked_);
    // Last: the callback or the listening state may close the state that holds us.
    if (callback) {
        auto run = callback;  // the callback may replace itself
        run();
    }
    if (broadcastToFlxUI)
        FlxUI::event("click_check_box", this, Dynamic(checked_));
}

void FlxUICheckBox::draw() {
    // Showing the group shows every part; the tick only while checked.
    syncMembers();
    mark_->visible = visible && checked_;
    FlxUIGroup::draw();
}

void FlxUICheckBox::destroy() {
    callback = nullptr;
    FlxUIGroup::destroy();
}

}  // namespace flixel::ui
