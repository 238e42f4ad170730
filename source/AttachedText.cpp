/*
 * Lays out its letters at the origin, scales them, and from then on takes its place from the
 * tracked sprite, if there is one.
 */
#include "AttachedText.h"

AttachedText::AttachedText(const std::string& newText, double newOffsetX, double newOffsetY,
                           bool isBold, double scale)
    : Alphabet(0, 0, newText, isBold) {
    set_scaleX(scale);
    set_scaleY(scale);
    isMenuItem = false;
    offsetX = newOffsetX;
    offsetY = newOffsetY;
}

void AttachedText::update(double elapsed) {
    if (sprTracker) {
        setPosition(sprTracker->x + offsetX, sprTracker->y + offsetY);
        if (copyVisible)
            setVisible(sprTracker->visible);
        if (copyAlpha)
            setAlpha(sprTracker->alpha);
    }
    // Runs after the copy, so the base update already sees this frame's position.
    Alphabet::update(elapsed);
}
