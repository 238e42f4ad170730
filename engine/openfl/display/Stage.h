#pragma once
// The top of the display list, one per window: its size is the window's client area.

#include <openfl/display/DisplayObjectContainer.h>
#include <openfl/display/StageScaleMode.h>

#include <cstdint>

namespace lime::ui {
class Window;
}

namespace openfl::display {

class Stage : public DisplayObjectContainer {
public:
    Stage(lime::ui::Window* window, int width, int height);

    int stageWidth = 0;
    int stageHeight = 0;
    StageScaleMode scaleMode = StageScaleMode::NO_SCALE;
    double frameRate = 60;
    uint32_t color = 0;  // RGB behind everything
    lime::ui::Window* window = nullptr;

    // New client-area size: updates stageWidth/stageHeight and dispatches "resize".
    void resize(int width, int height);
    // Dispatches "fullScreen" (a FullScreenEvent) for the new window state.
    void dispatchFullScreen(bool fullScreen, bool interactive = true);
};

}  // namespace openfl::display
