#pragma once
// The widget set's check box: a box, its tick and a label to its right.
//
//   auto mute = std::make_shared<FlxUICheckBox>(10, 310, nullptr, nullptr, "Mute", 100);
//   mute->callback = [&] { music->volume = mute->checked() ? 0 : 1; };
//   page->add(mute);
//
// A user's click on the box or on its label (the left button pressed and released over
// either) toggles it, then calls `callback` and reports "click_check_box" through FlxUI::event
// with the box as sender and its new state as data (when broadcastToFlxUI). Setting `checked`
// from code does neither. While another widget holds the mouse (FlxUI::forceFocus) the box
// ignores it; its alpha has no say in whether it takes clicks.
//
// The label is a FlxText in the engine's font, size 8, white, that wraps within the label
// width; a label of several lines is centred on the box. The box and tick are drawn here
// unless image assets are named for them.

#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUIGroup.h>

#include <functional>
#include <memory>
#include <string>

namespace flixel::ui {

class FlxUICheckBox : public FlxUIGroup {
public:
    static constexpr int BOX_SIZE = 16;
    /** Pixels between the box and its label. */
    static constexpr int LABEL_GAP = 2;

    /** `box` and `check` name image assets for the box and its tick; nullptr draws them. */
    FlxUICheckBox(double x = 0, double y = 0, const char* box = nullptr,
                  const char* check = nullptr, const std::string& label = "", int labelWidth = 100);

    /** Runs after a user's click has toggled the box; may be left empty. */
    std::function<void()> callback;

    bool checked() const { return checked_; }
    /** Shows the tick or not; calls nothing and reports nothing. */
    void setChecked(bool value);

    std::shared_ptr<text::FlxText> getLabel() const { return label_; }

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    bool mouseOverBoxOrLabel() const;
    void clickedByUser();

    std::shared_ptr<FlxSprite> box_;
    std::shared_ptr<FlxSprite> mark_;
    std::shared_ptr<text::FlxText> label_;
    bool checked_ = false;
    bool armed_ = false;  // the left button went down over us and has not been released
};

}  // namespace flixel::ui
