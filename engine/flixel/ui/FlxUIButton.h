#pragma once
// The widget set's text button: a FlxButton that can wear a nine-slice skin of any size, with
// a name, a label colour per state, and a click that can also be reported to the state.
//
//   auto row = std::make_shared<FlxUIButton>(0, 0, "hero", [] { ... });
//   row->loadGraphicSlice9({"assets/.../invis.png", "assets/.../hilight.png",
//                           "assets/.../hilight.png"}, 120, 20, {{1, 1, 3, 3}});
//   row->up_color = 0xFF000000;  // the label black at rest,
//   row->over_color = row->down_color = 0xFFFFFFFF;  // white while lit
//
// Skins (loadGraphicSlice9): one asset per state (normal, highlight, pressed), the last one
// standing in for the states after it; or a single asset cut into frames of srcWidth x
// srcHeight, row after row, one per state. Each is sliced to width x height by its own grid
// (or the last grid given). resize() slices the same skin again (a button without one is
// scaled), narrows the label's field to the new width and centres the label.
//
// autoCenterLabel() centres the label on the button and keeps each state's difference from
// the normal state's offset (the pressed label's one-pixel drop, or its absence).
//
// A click runs onUp; with broadcastToFlxUI it is also reported as "click_button" (FlxUI.h).
// skipButtonUpdate: the button ignores the mouse (it is still drawn and moved).

#include <flixel/ui/FlxButton.h>
#include <flixel/ui/NineSlice.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace flixel::ui {

class FlxUIButton : public FlxButton {
public:
    static constexpr const char* CLICK_EVENT = "click_button";

    FlxUIButton(double x = 0, double y = 0, const std::string& text = "",
                std::function<void()> onClick = {});

    std::string name;
    bool broadcastToFlxUI = true;
    bool skipButtonUpdate = false;
    /** The label's colour (ARGB; the alpha is not used) at rest, lit and pressed; unset keeps
     *  the label's own colour. */
    std::optional<uint32_t> up_color, over_color, down_color;

    void loadGraphicSlice9(const std::vector<std::string>& assets, int width, int height,
                           const std::vector<Slice9>& slices, int srcWidth = 0, int srcHeight = 0);
    void resize(double width, double height);
    void autoCenterLabel();

    void update(double elapsed) override;

protected:
    void placeLabel() override;
    /** The size of what the label shows (the text's picture; a sprite button's face). */
    virtual math::FlxPoint labelSize() const;

private:
    struct SliceSkin {
        std::vector<std::string> assets;
        std::vector<Slice9> slices;
        int srcWidth = 0, srcHeight = 0;
    };
    std::optional<SliceSkin> skin_;
};

}  // namespace flixel::ui
