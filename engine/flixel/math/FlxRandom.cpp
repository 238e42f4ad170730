/*
 * Draws repeatable pseudo-random numbers from one integer state. Seeding stores the same in-range
 * value as the starting point and as the running state; next01() then advances that state, and the
 * integer, float and percent draws scale its result, so the order of calls decides what each one
 * gets.
 */
#include <flixel/math/FlxRandom.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace flixel::math {

namespace {
constexpr int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr int64_t kMultiplier = 48271;

// Zero would stay zero under multiplication, so it becomes 1: seed 2147483647 wraps to 0 and gives
// 1, while -1 gives 2147483646.
int64_t validSeed(int64_t seed) {
    seed %= kModulus;
    if (seed < 0)
        seed += kModulus;
    return seed == 0 ? 1 : seed;
}
}  // namespace

FlxRandom::FlxRandom() {
    resetInitialSeed();
}

FlxRandom::FlxRandom(int64_t seed) {
    if (seed < 0) {
        resetInitialSeed();
    } else {
        setInitialSeed(seed);
    }
}

int64_t FlxRandom::resetInitialSeed() {
    const auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    setInitialSeed(int64_t(t));
    return initialSeed_;
}

void FlxRandom::setInitialSeed(int64_t seed) {
    initialSeed_ = state_ = validSeed(seed);
}

double FlxRandom::next01() {
    state_ = (state_ * kMultiplier) % kModulus;
    return double(state_ - 1) / double(kModulus - 1);
}

int FlxRandom::int_(int min, int max, const std::vector<int>& excludes) {
    if (min == max)
        return min;
    if (min > max)
        std::swap(min, max);
    // Pick among the values that are allowed, so excluding some never loops forever.
    const int64_t span = int64_t(max) - min + 1;
    std::vector<int> excluded;
    for (int e : excludes) {
        if (e >= min && e <= max)
            excluded.push_back(e);
    }
    std::sort(excluded.begin(), excluded.end());
    excluded.erase(std::unique(excluded.begin(), excluded.end()), excluded.end());
    const int64_t allowed = span - int64_t(excluded.size());
    if (allowed <= 0)
        return min;
    int64_t pick = int64_t(std::floor(next01() * double(allowed)));
    pick = std::clamp<int64_t>(pick, 0, allowed - 1);
    // Sorted, distinct excludes push the pick past the gaps: in 1..5 without 2 and 4, pick 1
    // starts at value 2, steps over 2 to 3, and 4 leaves it there.
    int64_t value = min + pick;
    for (int e : excluded) {
        if (e <= value)
            ++value;
    }
    return int(value);
}

double FlxRandom::float_(double min, double max) {
    if (min == max)
        return min;
    return min + next01() * (max - min);
}

bool FlxRandom::bool_(double chance) {
    return float_(0, 100) < chance;
}

}  // namespace flixel::math
