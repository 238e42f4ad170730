/*
 * Draws a value as a stepped, two-colour bar into the sprite's own bitmap. Each update takes the
 * value from the parent reader, if there is one, clamps it to the range, turns it into a pixel
 * width and repaints only when that width has changed. Setters alone do not repaint; updateBar()
 * or the next update() does.
 */
#include "FlxBar.h"

#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <openfl/display/BitmapData.h>
#include <openfl/geom/Rectangle.h>

#include <algorithm>
#include <cmath>

namespace flixel::ui {

FlxBar::FlxBar(double x, double y, FlxBarFillDirection direction, int width, int height,
               ValueReader parent, double min, double max)
    : FlxSprite(x, y),
      fillDirection(direction),
      parent_(std::move(parent)),
      barWidth_(std::max(1, width)),
      barHeight_(std::max(1, height)) {
    // The range comes first because the value and the fill depend on it. A refused range leaves
    // the default 0 to 100.
    setRange(min, max);
    value_ = min_;
    createFilledBar(emptyColor_, fillColor_);
    // The reader already runs here, so whatever it captured must be usable during construction.
    if (parent_)
        updateBar();
}

void FlxBar::setRange(double min, double max) {
    // Written as a negation so that a NaN bound is refused too. percent() and filledWidth() divide
    // by max_ - min_ and rely on it being above zero.
    if (!(max > min)) {
        FlxG::log.warn("FlxBar: range " + std::to_string(min) + " to " + std::to_string(max) +
                       " is empty; keeping " + std::to_string(min_) + " to " +
                       std::to_string(max_));
        return;
    }
    min_ = min;
    max_ = max;
    // Clamps the current value again, since it may lie outside the new range.
    setValue(value_);
}

void FlxBar::setValue(double value) {
    // std::clamp would let NaN through, because its comparisons with NaN are all false.
    if (std::isnan(value))
        value = min_;
    value_ = std::clamp(value, min_, max_);
}

double FlxBar::percent() const {
    return (value_ - min_) / (max_ - min_) * 100;
}

void FlxBar::setParent(ValueReader parent) {
    parent_ = std::move(parent);
    updateBar();
}

int FlxBar::filledWidth() const {
    const int divisions = std::max(1, numDivisions);
    // Rounds down to whole steps: 1.37 in 0 to 2 with 100 divisions is 68.5, so 68 steps, which is
    // 408 pixels of a 600-pixel bar.
    const double steps = std::floor((value_ - min_) / (max_ - min_) * divisions);
    return static_cast<int>(std::lround(steps * barWidth_ / divisions));
}

void FlxBar::createFilledBar(uint32_t empty, uint32_t fill, bool showBorder, uint32_t border) {
    emptyColor_ = empty;
    fillColor_ = fill;
    showBorder_ = showBorder;
    borderColor_ = border;
    makeGraphic(barWidth_, barHeight_, empty, true);
    // No real width is -1, so the redraw below cannot be skipped.
    drawnFill_ = -1;
    redraw();
}

void FlxBar::updateBar() {
    if (parent_)
        setValue(parent_());
    redraw();
}

void FlxBar::update(double elapsed) {
    updateBar();
    FlxSprite::update(elapsed);
}

void FlxBar::redraw() {
    auto* bitmap = pixels();
    if (!bitmap)
        return;
    const int fill = filledWidth();
    if (fill == drawnFill_)
        return;
    drawnFill_ = fill;
    const double w = bitmap->width(), h = bitmap->height();
    // Each side is a solid block, framed when asked.
    auto block = [&](double x, double width, uint32_t colour) {
        if (width <= 0)
            return;
        if (showBorder_) {
            bitmap->fillRect(openfl::geom::Rectangle(x, 0, width, h), borderColor_);
            // A block at most 2 pixels wide or high has no room inside the frame and stays all
            // border.
            if (width > 2 && h > 2)
                bitmap->fillRect(openfl::geom::Rectangle(x + 1, 1, width - 2, h - 2), colour);
        } else {
            bitmap->fillRect(openfl::geom::Rectangle(x, 0, width, h), colour);
        }
    };
    const bool fromLeft = fillDirection == FlxBarFillDirection::LEFT_TO_RIGHT;
    // With 408 of 600 pixels filled from the left, the empty block starts at 408 and is 192 wide;
    // from the right, it starts at 0 and the fill at 192.
    block(fromLeft ? fill : 0, w - fill, emptyColor_);
    block(fromLeft ? 0 : w - fill, fill, fillColor_);
}

}  // namespace flixel::ui
