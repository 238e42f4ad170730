#include "CheckedInt.h"

#include <cmath>
#include <limits>

std::optional<int> toIntInRange(double value, int lo, int hi) {
    const double whole = std::trunc(value);
    // Every int is exact as a double, so these comparisons decide before any conversion;
    // NaN fails both.
    if (!(whole >= double(lo) && whole <= double(hi)))
        return std::nullopt;
    return static_cast<int>(whole);
}

int toIntChecked(double value, int lo, int hi, int fallback) {
    return toIntInRange(value, lo, hi).value_or(fallback);
}

int toIntClamped(double value, int lo, int hi) {
    if (!(value > double(lo)))
        return lo;
    if (value >= double(hi))
        return hi;
    return static_cast<int>(std::trunc(value));
}

int addSaturating(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}
