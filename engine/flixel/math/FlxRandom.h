#pragma once
// Seedable random numbers (a Park-Miller minimal-standard generator), so a run can be
// repeated from its seed. `int` `float` and `bool` are keywords, hence the trailing underscore.

#include <cstdint>
#include <vector>

namespace flixel::math {

class FlxRandom {
public:
    // Seeded from the clock.
    FlxRandom();
    // seed < 0: from the clock.
    explicit FlxRandom(int64_t seed);

    // An integer in [min, max], both included, never one of `excludes`.
    int int_(int min = 0, int max = 2147483647, const std::vector<int>& excludes = {});
    // A number in [min, max].
    double float_(double min = 0, double max = 1);
    // True with `chance` percent probability.
    bool bool_(double chance = 50);
    // One element of the list, each with the same chance; nullptr for an empty list.
    template <class T>
    const T* getObject(const std::vector<T>& objects) {
        if (objects.empty())
            return nullptr;
        return &objects[std::size_t(int_(0, int(objects.size()) - 1))];
    }

    // Restarts the sequence from a seed (1 .. 2147483646); -1 picks one from the clock.
    int64_t resetInitialSeed();
    void setInitialSeed(int64_t seed);
    int64_t initialSeed() const { return initialSeed_; }
    int64_t currentSeed() const { return state_; }

private:
    double next01();  // [0, 1)
    int64_t initialSeed_ = 1;
    int64_t state_ = 1;
};

}  // namespace flixel::math
