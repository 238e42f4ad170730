#pragma once
// The libraries the build generated ("default" and "shared", level "shared"), loaded once per
// benchmark program, for benchmarks over the game's real assets.

#include "ManifestResources.h"
#include "Paths.h"

#include <lime/utils/Assets.h>

namespace bench_support {

inline void loadBuiltLibraries() {
    static bool loaded = false;
    if (loaded)
        return;
    lime::utils::Assets::setRootPath(BVP_ASSET_ROOT);
    ManifestResources::init();
    for (const char* name : {"default", "shared"})
        lime::utils::Assets::loadLibrary(name);
    Paths::setCurrentLevel("shared");
    loaded = true;
}

}  // namespace bench_support
