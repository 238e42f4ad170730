#include <openfl/display/DisplayObject.h>

#include <openfl/events/UncaughtErrorEvents.h>

namespace openfl::display {

using openfl::events::Event;

void DisplayObject::render(render::Renderer& renderer, const DrawContext& parentContext) {
    if (!visible)
        return;
    DrawContext context{parentContext.x + x, parentContext.y + y, parentContext.alpha * alpha};
    draw(renderer, context);
}

void DisplayObject::broadcastEnterFrame(int deltaTimeMs) {
    openfl::events::dispatchGuarded([&] { enterFrame(deltaTimeMs); });
    if (hasEventListener(Event::ENTER_FRAME)) {
        openfl::events::dispatchGuarded([&] {
            Event event(Event::ENTER_FRAME);
            dispatchEvent(event);
        });
    }
}

void DisplayObject::setStage(Stage* newStage) {
    if (stage == newStage)
        return;
    const bool leaving = stage != nullptr;
    if (leaving) {
        Event event(Event::REMOVED_FROM_STAGE);
        dispatchEvent(event);
    }
    stage = newStage;
    if (newStage) {
        Event event(Event::ADDED_TO_STAGE);
        dispatchEvent(event);
    }
}

}  // namespace openfl::display
