#pragma once
// A colour change applied to what a display object draws: each channel c (0..255, straight
// alpha) becomes c * multiplier + offset, clamped to 0..255.

#include <algorithm>

namespace openfl::geom {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double redMultiplier, double greenMultiplier, double blueMultiplier,
                   double alphaMultiplier, double redOffset = 0, double greenOffset = 0,
                   double blueOffset = 0, double alphaOffset = 0)
        : redMultiplier(redMultiplier),
          greenMultiplier(greenMultiplier),
          blueMultiplier(blueMultiplier),
          alphaMultiplier(alphaMultiplier),
          redOffset(redOffset),
          greenOffset(greenOffset),
          blueOffset(blueOffset),
          alphaOffset(alphaOffset) {}

    // this := `second` applied first, then this (a parent's transform concatenated with its
    // child's gives what the child finally shows).
    void concat(const ColorTransform& second) {
        redOffset += second.redOffset * redMultiplier;
        greenOffset += second.greenOffset * greenMultiplier;
        blueOffset += second.blueOffset * blueMultiplier;
        alphaOffset += second.alphaOffset * alphaMultiplier;
        redMultiplier *= second.redMultiplier;
        greenMultiplier *= second.greenMultiplier;
        blueMultiplier *= second.blueMultiplier;
        alphaMultiplier *= second.alphaMultiplier;
    }

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 &&
               alphaMultiplier == 1 && redOffset == 0 && greenOffset == 0 && blueOffset == 0 &&
               alphaOffset == 0;
    }

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace openfl::geom
