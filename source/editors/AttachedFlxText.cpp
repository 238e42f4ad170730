/*
 * Follows a tracked sprite by copying its state after the base text update.
 */
#include "editors/AttachedFlxText.h"

namespace editors {

AttachedFlxText::AttachedFlxText(double x, double y, double fieldWidth, const std::string& text,
                                 int size, bool embeddedFont)
    : flixel::text::FlxText(x, y, fieldWidth, text, size, embeddedFont) {}

void AttachedFlxText::update(double elapsed) {
    flixel::text::FlxText::update(elapsed);
    // Without a tracked sprite the text keeps its own position, angle and alpha.
    if (!sprTracker)
        return;
    setPosition(sprTracker->x + xAdd, sprTracker->y + yAdd);
    angle = sprTracker->angle;
    alpha = sprTracker->alpha;
}

}  // namespace editors
