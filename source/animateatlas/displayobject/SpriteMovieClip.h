#pragma once
// The handle through which a texture-atlas symbol is played: a Sprite holding one root symbol
// object as its only child and forwarding frame and label requests to it. It has no clock:
// the frame changes only when currentFrame or currentLabel is set.

#include "animateatlas/displayobject/SpriteSymbol.h"

#include <openfl/display/Sprite.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace animateatlas::displayobject {

class SpriteAnimationLibrary;

class SpriteMovieClip : public openfl::display::Sprite {
public:
    // `library` (may be null) is kept alive for as long as the clip: its pools serve the
    // symbol objects below.
    explicit SpriteMovieClip(std::shared_ptr<SpriteSymbol> symbol,
                             std::shared_ptr<SpriteAnimationLibrary> library = nullptr);

    std::shared_ptr<SpriteSymbol> symbol;

    std::optional<std::string> currentLabel() const { return symbol->currentLabel(); }
    // Shows the frame of that label; a name no label has gives frame -1, which the symbol
    // wraps to its last frame. Returns the label.
    std::string setCurrentLabel(const std::string& label);
    // Returns the value as given.
    int setCurrentFrame(int value);
    int numFrames() const { return symbol->numFrames(); }
    int getFrame(const std::string& label) const { return symbol->getFrame(label); }
    std::vector<std::string> getFrameLabels() const { return symbol->getFrameLabels(); }

private:
    std::shared_ptr<SpriteAnimationLibrary> library_;
};

}  // namespace animateatlas::displayobject
