/*
 * Hands label and frame changes to the symbol, which rebuilds its own picture.
 */
#include "animateatlas/displayobject/SpriteMovieClip.h"

#include "animateatlas/displayobject/SpriteAnimationLibrary.h"

namespace animateatlas::displayobject {

SpriteMovieClip::SpriteMovieClip(std::shared_ptr<SpriteSymbol> symbol,
                                 std::shared_ptr<SpriteAnimationLibrary> library)
    : symbol(std::move(symbol)), library_(std::move(library)) {
    // The constructor parameter was moved from and is null here, so the member has to be named
    // through this.
    addChild(this->symbol);
}

std::string SpriteMovieClip::setCurrentLabel(const std::string& label) {
    symbol->setCurrentFrame(symbol->getFrame(label));
    return label;
}

int SpriteMovieClip::setCurrentFrame(int value) {
    symbol->setCurrentFrame(value);
    return value;
}

}  // namespace animateatlas::displayobject
