#include "Generator.h"

#include <algorithm>

namespace assetgen {
namespace {

std::vector<Generator>& registry() {
    static std::vector<Generator> generators;
    return generators;
}

}  // namespace

bool registerGenerator(const std::string& name, GenerateFn generate) {
    // A name registered twice is reported by the build, not here: this runs before main.
    registry().push_back({name, generate});
    return true;
}

std::vector<Generator> registeredGenerators() {
    std::vector<Generator> sorted = registry();
    std::sort(sorted.begin(), sorted.end(),
              [](const Generator& a, const Generator& b) { return a.name < b.name; });
    return sorted;
}

}  // namespace assetgen
