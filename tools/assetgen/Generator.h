#pragma once
// The registry of asset generators. Each generator is one small file that writes its images,
// sheets, sounds or data into an AssetTree of its own:
//
//   ASSETGEN_GENERATOR(standin) {
//       tree.add("assets/images/standin.png", bytes, "standin");
//   }
//
// Generators run in parallel (so they share no mutable state) and their trees are merged in
// generator-name order, so the build's output does not depend on timing. A generator reports
// a failure by throwing; the build then stops with its message.

#include "AssetTree.h"

#include <string>
#include <vector>

namespace assetgen {

using GenerateFn = void (*)(AssetTree& tree);

struct Generator {
    std::string name;
    GenerateFn generate;
};

/** Adds a generator; returns true so it can initialise a static. */
bool registerGenerator(const std::string& name, GenerateFn generate);
/** Every registered generator, sorted by name (a name registered twice appears twice). */
std::vector<Generator> registeredGenerators();

}  // namespace assetgen

#define ASSETGEN_GENERATOR(id)                                       \
    static void assetgen_generate_##id(::assetgen::AssetTree& tree); \
    [[maybe_unused]] static const bool assetgen_registered_##id =    \
        ::assetgen::registerGenerator(#id, &assetgen_generate_##id); \
    static void assetgen_generate_##id([[maybe_unused]] ::assetgen::AssetTree& tree)
