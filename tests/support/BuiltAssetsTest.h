#pragma once
// A test over the assets the build generated: the "default" and "shared" libraries loaded from
// the build's asset root, the current level set to "shared" so level files resolve, and every
// cache emptied afterwards.

#include "ManifestResources.h"
#include "Paths.h"

#include <flixel/FlxG.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace testing_support {

class BuiltAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        lime::utils::Assets::reset();
        openfl::utils::Assets::cache.clear();
        lime::utils::Assets::setRootPath(BVP_ASSET_ROOT);
        ManifestResources::init();
        for (const char* name : {"default", "shared"})
            ASSERT_NE(lime::utils::Assets::loadLibrary(name), nullptr) << name;
        previousLevel_ = Paths::currentLevel;
        Paths::setCurrentLevel("shared");
    }
    void TearDown() override {
        Paths::currentLevel = previousLevel_;
        Paths::currentTrackedAssets.clear();
        flixel::FlxG::bitmap.reset();
        lime::utils::Assets::reset();
        openfl::utils::Assets::cache.clear();
    }

private:
    std::optional<std::string> previousLevel_;
};

}  // namespace testing_support
