/*
 * Table-driven checks of how doubles become ints, and of how int sums behave at the limits of the
 * type. The refusing and the substituting conversion share one table, so their results must agree
 * row by row. Clamping has a table of its own because it gives a number even for NaN and the
 * infinities. Sums are checked directly, without a table.
 */
#include <CheckedInt.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <tuple>

TEST(CheckedInt, OnlyNumbersThatFitBecomeInts) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int lo, hi;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {2.9, 0, 10, 2},
        {-2.9, -10, 10, -2},
        {10.5, 0, 10, 10},  // toward zero first, then the range
        {-0.5, 0, 10, 0},
        {11, 0, 10, std::nullopt},
        {-1, 0, 10, std::nullopt},
        {double(INT_MAX), INT_MIN, INT_MAX, INT_MAX},
        {double(INT_MIN), INT_MIN, INT_MAX, INT_MIN},
        {double(INT_MAX) + 1, INT_MIN, INT_MAX, std::nullopt},
        {double(INT_MIN) - 1, INT_MIN, INT_MAX, std::nullopt},
        {1e300, INT_MIN, INT_MAX, std::nullopt},
        {-6e36, INT_MIN, INT_MAX, std::nullopt},
        {nan, INT_MIN, INT_MAX, std::nullopt},
        {inf, INT_MIN, INT_MAX, std::nullopt},
        {-inf, INT_MIN, INT_MAX, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(toIntInRange(c.value, c.lo, c.hi), c.expected);
        // The fallback -7 is not the expected result of any row, so a refused number cannot pass
        // for a converted one.
        EXPECT_EQ(toIntChecked(c.value, c.lo, c.hi, -7), c.expected.value_or(-7));
    }
}

TEST(CheckedInt, ClampedNumbersHoldAtTheEndsOfTheRange) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::tuple<double, int, int, int> cases[] = {
        {2.9, 0, 255, 2},
        {-3e9, 0, 255, 0},
        {1e300, 0, 255, 255},
        {-0.5, -10, 10, 0},
        {nan, 0, 255, 0},
        {inf, INT_MIN, INT_MAX, INT_MAX},
        {-inf, INT_MIN, INT_MAX, INT_MIN},
        {3e9, INT_MIN, INT_MAX, INT_MAX},
    };
    for (const auto& [value, lo, hi, expected] : cases)
        EXPECT_EQ(toIntClamped(value, lo, hi), expected) << value;
}

TEST(CheckedInt, SumsHoldAtTheEndsOfTheRange) {
    EXPECT_EQ(addSaturating(2, 3), 5);
    EXPECT_EQ(addSaturating(INT_MAX, 1), INT_MAX);
    // Only five steps are left above INT_MIN, so the sum stops there. The next pair has opposite
    // signs and cannot overflow: 2147483647 - 2147483648 = -1.
    EXPECT_EQ(addSaturating(INT_MIN + 5, -1000000000), INT_MIN);
    EXPECT_EQ(addSaturating(INT_MAX, INT_MIN), -1);
}
