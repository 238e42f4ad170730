#include <flixel/ui/FlxUINumericStepper.h>

#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/ui/FlxUI.h>

#include <Dynamic.h>
#include <Log.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace flixel::ui {

namespace {

// The whole text as one finite number (spaces around it allowed), else nothing.
std::optional<double> parseNumber(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::nullopt;
    const std::size_t end = text.find_last_not_of(" \t") + 1;
    if (text[begin] == '+')
        ++begin;
    double value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value);
    if (error != std::errc() || stop != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A button `width` wide and as tall as the field, its label centred on it.
std::shared_ptr<FlxButton> stepButton(const std::string& sign, double width, double height,
                                      std::function<void()> onClick) {
    auto button = std::make_shared<FlxButton>(0, 0, sign, std::move(onClick));
    button->setGraphicSize(width, height);
    button->updateHitbox();
    // The stepper's group decides where it scrolls, like the field.
    button->scrollFactor.set(1, 1);
    const double left = std::floor((width - button->label->width) / 2);
    const double top = std::floor((height - button->label->height) / 2);
    button->labelOffsets = {math::FlxPoint(left, top), math::FlxPoint(left, top),
                            math::FlxPoint(left, top + 1)};
    return button;
}

// A sum of decimal steps carries the rounding of binary fractions (0.1 added six times to 1 is
// 1.6000000000000005), which would reach the files the editors write. Drift is a few units in
// the last place, so a sum that close to a number of nine decimals is taken as that number; a
// step that is no such number (a sustain step of 57.692307692307693) keeps all its digits.
double withoutDrift(double value) {
    if (!(std::abs(value) < 1e6))
        return value;
    const double rounded = std::round(value * 1e9) / 1e9;
    return std::abs(rounded - value) <= 1e-12 * std::max(1.0, std::abs(value)) ? rounded : value;
}

}  // namespace

FlxUINumericStepper::FlxUINumericStepper(double x, double y, double stepSize, double defaultValue,
                                         double min, double max, int decimals)
    : FlxUIGroup(x, y),
      stepSize_(std::isfinite(stepSize) ? stepSize : 1),
      min_(std::isfinite(min) ? min : -999),
      max_(std::isfinite(max) ? max : 999),
      decimals_(std::clamp(decimals, 0, 10)) {
    if (min_ > max_) {
        TRACE("FlxUINumericStepper: minimum " + std::to_string(min_) + " above maximum " +
              std::to_string(max_) + "; using them the other way round");
        std::swap(min_, max_);
    }
    text_field = std::make_shared<FlxUIInputText>(0, 0, FIELD_WIDTH, "", 8);
    // Its edits are the stepper's business: only the committed value is reported.
    text_field->broadcastToFlxUI = false;
    const double height = text_field->height;
    button_plus = stepButton("+", BUTTON_WIDTH, height, [this] { step(stepSize_); });
    button_minus = stepButton("-", BUTTON_WIDTH, height, [this] { step(-stepSize_); });
    button_plus->x = FIELD_WIDTH + 1;
    button_minus->x = FIELD_WIDTH + 1 + BUTTON_WIDTH + 1;
    add(text_field);
    add(button_plus);
    add(button_minus);
    setValue(std::isfinite(defaultValue) ? defaultValue : min_);
}

void FlxUINumericStepper::setValue(double value) {
    if (std::isnan(value)) {
        TRACE("FlxUINumericStepper: not a number, the value stays " + formatted());
        return;
    }
    value_ = std::clamp(value, min_, max_);
    show();
}

std::string FlxUINumericStepper::formatted() const {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(decimals_);
    out << value_;
    std::string text = out.str();
    // A value that rounds to zero shows no sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

void FlxUINumericStepper::show() {
    shown_ = formatted();
    if (text_field)
        text_field->setText(shown_);
}

void FlxUINumericStepper::step(double by) {
    changedByUser(withoutDrift(value_ + by));
}

void FlxUINumericStepper::commitTyped() {
    const std::string typed = text_field->text();
    if (typed == shown_)
        return;  // nothing typed since the value was shown
    if (const auto number = parseNumber(typed))
        changedByUser(*number);
    else
        show();
}

void FlxUINumericStepper::changedByUser(double value) {
    const double before = value_;
    setValue(value);
    if (value_ != before && broadcastToFlxUI)
        FlxUI::event("change_numeric_stepper", this, Dynamic(value_));
}

void FlxUINumericStepper::update(double elapsed) {
    // The parts take the mouse on the cameras the stepper is seen on (a page lends its own).
    if (seen_.drawn()) {
        for (FlxSprite* part :
             {static_cast<FlxSprite*>(text_field.get()), static_cast<FlxSprite*>(button_plus.get()),
              static_cast<FlxSprite*>(button_minus.get())})
            part->cameras = seen_.of(*this);
    }
    FlxUIGroup::update(elapsed);  // the field takes clicks and keys, the buttons clicks
    const bool focused = text_field->hasFocus();
    if ((focused && FlxG::keys.justPressed(input::keyboard::FlxKey::ENTER)) ||
        (fieldFocused_ && !focused))
        commitTyped();
    fieldFocused_ = focused;
}

void FlxUINumericStepper::draw() {
    seen_.drawnNow(*this);
    FlxUIGroup::draw();
}

}  // namespace flixel::ui
