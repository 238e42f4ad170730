#pragma once
// A test over the assets the build generated: the "default" and "shared" libraries loaded from
// the build's asset root and the current level set to "shared" so level files resolve, over a
// process reset by GameTest.

#include "ManifestResources.h"
#include "Paths.h"
#include "support/GameTest.h"

#include <lime/utils/Assets.h>

#include <gtest/gtest.h>

namespace testing_support {

class BuiltAssetsTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        lime::utils::Assets::setRootPath(BVP_ASSET_ROOT);
        ManifestResources::init();
        for (const char* name : {"default", "shared"})
            ASSERT_NE(lime::utils::Assets::loadLibrary(name), nullptr) << name;
        Paths::setCurrentLevel("shared");
    }
};

}  // namespace testing_support
