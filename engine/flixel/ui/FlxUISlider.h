#pragma once
// A horizontal slider bound to a number that lives elsewhere (a field of a state), through a
// getter and a setter; the field's name is its label.
//
//   auto rate = std::make_shared<FlxUISlider>([this] { return playbackSpeed; },
//                                             [this](double v) { playbackSpeed = v; },
//                                             "playbackSpeed", 120, 120, 0.5, 3, 150);
//   rate->nameLabel->setText("Playback Rate");
//
// Every update reads the field and puts the handle there, so a change made elsewhere (keys)
// moves it. Pressing the left button on the slider's box and dragging writes the value under
// the mouse, held within [min, max], until the button is released. A slider takes no press
// while another widget holds the mouse (FlxUI::forceFocus).
//
// Layout, from the slider's top left: the bar (width x thickness) runs through the middle of
// a box `height` tall, with the handle (a small block `height` tall) over it; the name label
// is centred above the box; under it the minimum sits at the left end, the maximum at the
// right end and the current value in the middle.

#include <flixel/FlxSprite.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUIGroup.h>
#include <flixel/ui/FlxUIMouse.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace flixel::ui {

class FlxUISlider : public FlxUIGroup {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    FlxUISlider(Getter get, Setter set, const std::string& varString, double x = 0, double y = 0,
                double minValue = 0, double maxValue = 10, int width = 100, int height = 15,
                int thickness = 3, uint32_t color = 0xFF000000, uint32_t handleColor = 0xFF828282);

    double minValue, maxValue;
    /** The bound field's name, as given. */
    std::string varString;

    /** The bar's box: where a press starts a drag. */
    std::shared_ptr<FlxSprite> body;
    std::shared_ptr<FlxSprite> bar;
    std::shared_ptr<FlxSprite> handle;
    std::shared_ptr<text::FlxText> nameLabel;
    std::shared_ptr<text::FlxText> valueLabel;
    std::shared_ptr<text::FlxText> minLabel;
    std::shared_ptr<text::FlxText> maxLabel;

    /** The bound field's value now. */
    double value() const;
    /** Whether a drag is under way. */
    bool dragging() const { return dragging_; }

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    void follow();

    Getter get_;
    Setter set_;
    double barWidth_;
    bool dragging_ = false;
    SeenCameras seen_;
};

/** A number as the slider's labels show it: at most two decimals, no trailing zeros. */
std::string sliderLabelText(double value);

}  // namespace flixel::ui
