#pragma once
// The engine's text button: a three-state skin (normal, highlight, pressed; 80 x 20, one frame
// each, stacked in "assets/flixel/images/ui/button.png") with a centred label in the engine's
// default font.
//
//   auto ok = std::make_shared<FlxButton>(10, 10, "OK", [] { ... });  // runs on a click
//   state->add(ok);
//
// A click is the left button released over the button after it was pressed over it. The mouse
// is seen through the button's cameras and its scroll factor, and not while another widget
// holds it (FlxUIMouse.h); the scroll factor is (0, 0) from the start: a button is fixed to the
// screen unless told otherwise, and works on a scrolled or screen-fixed camera alike.
//
// The label is a FlxText as wide as the skin, placed at the button's position plus the offset
// of the current state (labelOffsets), drawn over it with the state's alpha (labelAlphas);
// resizing the button's graphic leaves the label's field as it is.

#include <flixel/FlxSprite.h>
#include <flixel/math/FlxPoint.h>
#include <flixel/text/FlxText.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace flixel::ui {

// One of the button's events: a callback that may be left empty.
struct FlxButtonEvent {
    std::function<void()> callback;
    void fire() const {
        if (callback) {
            auto run = callback;  // the callback may replace itself
            run();
        }
    }
};

class FlxButton : public FlxSprite {
public:
    static constexpr int NORMAL = 0;
    static constexpr int HIGHLIGHT = 1;
    static constexpr int PRESSED = 2;
    static constexpr const char* SKIN_ASSET = "assets/flixel/images/ui/button.png";
    static constexpr int SKIN_WIDTH = 80;
    static constexpr int SKIN_HEIGHT = 20;

    FlxButton(double x = 0, double y = 0, const std::string& text = "",
              std::function<void()> onClick = {});

    /** The label (a FlxText of the skin's width, centred, 0x333333, size 8). */
    std::shared_ptr<text::FlxText> label;
    /** The label's place relative to the button, one per state. */
    std::array<math::FlxPoint, 3> labelOffsets;
    /** The label's alpha in each state (times the button's alpha). */
    std::array<double, 3> labelAlphas{0.8, 1.0, 0.5};

    /** A click (release over the button). */
    FlxButtonEvent onUp;
    /** The press that arms a click. */
    FlxButtonEvent onDown;
    /** The mouse came over the button. */
    FlxButtonEvent onOver;
    /** The mouse left it (or the button went back to normal). */
    FlxButtonEvent onOut;

    int status() const { return status_; }
    /** Shows a state's frame; the next update sets it from the mouse again. */
    void setStatus(int status);
    /** Whether the last update saw a click. */
    bool justReleased() const { return justReleased_; }

    std::string text() const;
    void setText(const std::string& text);

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

protected:
    bool mouseOver() const;
    void showStatusFrame();
    /** Puts the label where the current state says; the widget set's buttons also colour it. */
    virtual void placeLabel();

private:
    int status_ = NORMAL;
    bool armed_ = false;  // the left button went down over us and has not been released
    bool justReleased_ = false;
};

}  // namespace flixel::ui
