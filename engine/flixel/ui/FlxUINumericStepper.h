#pragma once
// A number the user sets with "+" and "-" buttons or by typing it: a small text field with the
// two narrow buttons to its right, 58 pixels in all, so that steppers set 60 pixels apart in a
// row keep every button clear of the next one's field.
//
//   auto bpm = std::make_shared<FlxUINumericStepper>(10, 70, 1, 100, 1, 400, 1);
//   bpm->name = "song_bpm";   // getEvent tells steppers apart by it
//   page->add(bpm);
//
// value is held within [min, max] and shown with `decimals` places; the value itself keeps
// every digit it was given (a typed 127.6 stays 127.6, shown "128" with no decimals).
//
// A user change reports "change_numeric_stepper" (sender: the stepper, data: the new value)
// once through FlxUI::event when broadcastToFlxUI is set: a click on "+" or "-" that moves the
// value, or typed text committed by ENTER or by the field losing the focus. Typed text that is
// not a number (or a commit that leaves the value as it was) changes nothing and reports
// nothing; the field shows the value again. Setting the value from code reports nothing.

#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUIGroup.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUIMouse.h>

#include <memory>
#include <string>

namespace flixel::ui {

class FlxUINumericStepper : public FlxUIGroup {
public:
    /** The field's width; the buttons are BUTTON_WIDTH wide and as tall as the field. */
    static constexpr double FIELD_WIDTH = 34;
    static constexpr double BUTTON_WIDTH = 11;

    FlxUINumericStepper(double x = 0, double y = 0, double stepSize = 1, double defaultValue = 0,
                        double min = -999, double max = 999, int decimals = 0);

    /** The typed field (public, so editors can ask whether it has the focus). */
    std::shared_ptr<FlxUIInputText> text_field;
    std::shared_ptr<FlxButton> button_plus;
    std::shared_ptr<FlxButton> button_minus;

    double value() const { return value_; }
    /** Sets the value held within [min, max] and shows it; reports nothing. NaN is ignored. */
    void setValue(double value);

    double stepSize() const { return stepSize_; }
    double min() const { return min_; }
    double max() const { return max_; }
    int decimals() const { return decimals_; }

    /** The value as the field shows it. */
    std::string formatted() const;

    void update(double elapsed) override;
    void draw() override;

private:
    void step(double by);
    void commitTyped();
    void changedByUser(double value);
    void show();

    double stepSize_, min_, max_;
    int decimals_;
    double value_ = 0;
    std::string shown_;          // what the field showed last; typing changes it
    bool fieldFocused_ = false;  // the field's focus at the end of the last update
    SeenCameras seen_;
};

}  // namespace flixel::ui
