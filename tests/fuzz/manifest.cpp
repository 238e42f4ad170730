// A library manifest as a mod folder could bring it: parsed, then every entry it kept resolved
// the way the asset system finds the file.

#include "fuzz/support/FuzzSupport.h"

#include <lime/utils/AssetLibrary.h>
#include <lime/utils/AssetManifest.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    auto manifest = lime::utils::AssetManifest::parse(fuzz::text(data, size), "/nonexistent/root/");
    if (!manifest)
        return 0;
    auto library = lime::utils::AssetLibrary::fromManifest(manifest);
    for (const lime::utils::AssetEntry& entry : manifest->assets) {
        library->exists(entry.id);
        library->getPath(entry.id);
    }
    return 0;
}
