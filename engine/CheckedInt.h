#pragma once
// Whole numbers from the numbers a data file gives. Converting a double outside the range of
// the int it becomes (a scale of 1e300, a frame 6e36 wide, NaN) is undefined, so every such
// conversion goes through here and the caller decides what a refused number falls back to.
//
//   toIntInRange(2.9, 0, 10);            // 2 (toward zero, as a plain conversion)
//   toIntInRange(1e300, INT_MIN, INT_MAX); // nullopt
//   toIntChecked(width * scale, 1, INT_MAX, 0);
//   toIntClamped(-3e9, 0, 255);           // 0

#include <optional>

/** `value` truncated toward zero when that lies within [lo, hi]; nullopt for anything else,
 *  NaN and infinities included. */
std::optional<int> toIntInRange(double value, int lo, int hi);

/** As toIntInRange, with `fallback` for a refused number. */
int toIntChecked(double value, int lo, int hi, int fallback);

/** `value` truncated toward zero and held within [lo, hi]; lo for NaN. */
int toIntClamped(double value, int lo, int hi);

/** a + b, held at the ends of int's range instead of overflowing. */
int addSaturating(int a, int b);
