/*
 * Records the window's size and turns window changes into events dispatched on the stage.
 */
#include <openfl/display/Stage.h>

#include <openfl/events/FullScreenEvent.h>

namespace openfl::display {

Stage::Stage(lime::ui::Window* window, int width, int height)
    : stageWidth(width), stageHeight(height), window(window) {
    stage = this;
}

void Stage::resize(int width, int height) {
    // Both sizes are stored before the dispatch, so a resize listener already reads the new ones.
    stageWidth = width;
    stageHeight = height;
    openfl::events::Event event(openfl::events::Event::RESIZE);
    dispatchEvent(event);
}

void Stage::dispatchFullScreen(bool fullScreen, bool interactive) {
    openfl::events::FullScreenEvent event(openfl::events::FullScreenEvent::FULL_SCREEN, false,
                                          false, fullScreen, interactive);
    dispatchEvent(event);
}

}  // namespace openfl::display
