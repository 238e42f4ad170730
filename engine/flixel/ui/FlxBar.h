#pragma once
// A bar that shows a value between a minimum and a maximum as a filled part of its width, in
// a number of steps (divisions): filled from the left or from the right, in two solid colours
// (the empty side and the filled side).
//
//   auto bar = std::make_shared<FlxBar>(0, 0, FlxBarFillDirection::RIGHT_TO_LEFT, 600, 19,
//                                       [this] { return health; }, 0, 2);
//   bar->createFilledBar(0xFFFF0000, 0xFF66FF33);
//
// With a parent reader the bar reads its value every update; without one the value is set
// directly (setValue). Either way the value is clamped to [min, max].

#include <flixel/FlxSprite.h>

#include <cstdint>
#include <functional>

namespace flixel::ui {

enum class FlxBarFillDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT };

class FlxBar : public FlxSprite {
public:
    using ValueReader = std::function<double()>;

    FlxBar(double x = 0, double y = 0,
           FlxBarFillDirection direction = FlxBarFillDirection::LEFT_TO_RIGHT, int width = 100,
           int height = 10, ValueReader parent = {}, double min = 0, double max = 100);

    FlxBarFillDirection fillDirection = FlxBarFillDirection::LEFT_TO_RIGHT;
    // Steps of the fill: the filled part is a whole number of 1/numDivisions of the width.
    int numDivisions = 100;

    double min() const { return min_; }
    double max() const { return max_; }
    // A range with max <= min is refused with a log line and leaves the old one.
    void setRange(double min, double max);
    double value() const { return value_; }
    void setValue(double value);
    // The filled share, 0 to 100.
    double percent() const;
    // The reader of the tracked value (empty: the value is set directly).
    void setParent(ValueReader parent);

    // Both sides become solid colours (ARGB); showBorder draws a 1-pixel frame of border
    // around each.
    void createFilledBar(uint32_t empty, uint32_t fill, bool showBorder = false,
                         uint32_t border = 0xFFFFFFFF);
    uint32_t emptyColor() const { return emptyColor_; }
    uint32_t fillColor() const { return fillColor_; }
    // Width in pixels of the filled part at the current value.
    int filledWidth() const;

    // Reads the parent (when there is one) and redraws the fill.
    void updateBar();
    void update(double elapsed) override;

private:
    void redraw();

    ValueReader parent_;
    double min_ = 0, max_ = 100;
    double value_ = 0;
    int barWidth_ = 100, barHeight_ = 10;
    uint32_t emptyColor_ = 0xFF005100, fillColor_ = 0xFF00F400;
    bool showBorder_ = false;
    uint32_t borderColor_ = 0xFFFFFFFF;
    int drawnFill_ = -1;
};

}  // namespace flixel::ui
