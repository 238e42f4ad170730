/*
 * Builds the slider from plain sprites and texts and keeps it in step with a number reached only
 * through get_ and set_. An update first lets the group update, then handles the press, the drag
 * and the release, and last calls follow(), which reads the number back to place the handle and
 * the value label. draw() records the cameras that the next update tests the mouse against.
 */
#include <flixel/ui/FlxUISlider.h>

#include <flixel/FlxG.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/ui/FlxUI.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace flixel::ui {

namespace {

constexpr uint32_t kLabelColor = 0x000000;

std::shared_ptr<text::FlxText> label(double x, double y, double width, const std::string& text,
                                     const char* align) {
    auto made = std::make_shared<text::FlxText>(x, y, width, text, 8);
    made->setFormat("", 8, kLabelColor, align);
    return made;
}

}  // namespace

std::string sliderLabelText(double value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Two decimals are always printed first, so the zero trimming stops at the point at the
    // latest: "1.50" becomes "1.5", and "100.00" becomes "100." and then "100".
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    // A small negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
    if (text == "-0")
        text = "0";
    return text;
}

FlxUISlider::FlxUISlider(Getter get, Setter set, const std::string& varString, double x, double y,
                         double minValue, double maxValue, int width, int height, int thickness,
                         uint32_t color, uint32_t handleColor)
    : FlxUIGroup(x, y),
      minValue(std::min(minValue, maxValue)),
      maxValue(std::max(minValue, maxValue)),
      varString(varString),
      get_(std::move(get)),
      set_(std::move(set)),
      barWidth_(std::max(1, width)) {
    const int boxHeight = std::max(1, height);
    const int barHeight = std::clamp(thickness, 1, boxHeight);
    const int handleWidth = std::max(3, barHeight);

    body = std::make_shared<FlxSprite>(0, 0);
    body->makeGraphic(int(barWidth_), boxHeight, 0x00000000);
    bar = std::make_shared<FlxSprite>(0, std::floor((boxHeight - barHeight) / 2.0));
    bar->makeGraphic(int(barWidth_), barHeight, color);
    handle = std::make_shared<FlxSprite>(0, 0);
    handle->makeGraphic(handleWidth, boxHeight, handleColor);

    nameLabel = label(0, 0, barWidth_, varString, "center");
    // A negative y puts the name above the slider's own position, so the box's top stays at y.
    nameLabel->y = -nameLabel->height;
    // this-> matters here: the plain name is the parameter, which is still unswapped when the
    // bounds came in reverse.
    minLabel = label(0, boxHeight, barWidth_, sliderLabelText(this->minValue), "left");
    maxLabel = label(0, boxHeight, barWidth_, sliderLabelText(this->maxValue), "right");
    valueLabel = label(0, boxHeight, barWidth_, "", "center");

    add(body);
    add(bar);
    add(handle);
    add(nameLabel);
    add(minLabel);
    add(maxLabel);
    add(valueLabel);
    follow();
}

double FlxUISlider::value() const {
    return get_ ? get_() : minValue;
}

void FlxUISlider::follow() {
    const double now = value();
    const double span = maxValue - minValue;
    // Equal bounds or a number that is not finite put the handle at the left end and avoid a
    // division by zero. With bounds 0.5 to 3 and a value of 1, the ratio is 0.2, which is 30
    // pixels along a 150-pixel bar.
    const double ratio =
        span > 0 && std::isfinite(now) ? std::clamp((now - minValue) / span, 0.0, 1.0) : 0;
    // The handle's middle marks the value on the bar.
    handle->x = bar->x + ratio * barWidth_ - handle->width / 2;
    const std::string shown = sliderLabelText(now);
    if (valueLabel->text() != shown)
        valueLabel->setText(shown);
}

void FlxUISlider::update(double elapsed) {
    FlxUIGroup::update(elapsed);
    const auto& mouse = FlxG::mouse;
    const CameraList& cams = seen_.of(*this);
    if (mouse.justPressed() && visible && FlxUI::mayTakeMouse(this) && mouseOverlaps(*body, cams))
        dragging_ = true;
    // Only the start of a drag needs the mouse over the body; after that it may leave the box, and
    // the ratio is clamped to the bar's ends.
    if (dragging_ && !mouse.pressed())
        dragging_ = false;
    if (dragging_) {
        // With the mouse inside none of the cameras nothing is written, but the drag goes on.
        if (auto point = mouseWorldPoint(*body, cams)) {
            const double ratio = std::clamp((point->x - bar->x) / barWidth_, 0.0, 1.0);
            const double dragged = minValue + ratio * (maxValue - minValue);
            // Once the getter returns the dragged value, a mouse held still causes no further
            // writes.
            if (set_ && dragged != value())
                set_(dragged);
        }
    }
    follow();
}

void FlxUISlider::draw() {
    seen_.drawnNow(*this);
    FlxUIGroup::draw();
}

void FlxUISlider::destroy() {
    // Lets go of whatever the two functions captured; value() returns minValue from then on.
    get_ = nullptr;
    set_ = nullptr;
    dragging_ = false;
    FlxUIGroup::destroy();
}

}  // namespace flixel::ui
