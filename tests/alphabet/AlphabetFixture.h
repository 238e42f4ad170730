#pragma once
// The game's asset libraries from the build folder (the generated "alphabet" sheet among
// them) and the game size the text wraps against, without a window or a frame loop.

#include "ManifestResources.h"
#include "support/GameTest.h"

#include <Dynamic.h>
#include <lime/utils/Assets.h>

#include <gtest/gtest.h>

class AlphabetFixture : public testing_support::GameTest {
protected:
    void SetUp() override {
        useGameSize();
        Dynamic config = Dynamic::object();
        config.set("rootPath", std::string(BVP_ASSET_ROOT));
        ManifestResources::init(config);
        ASSERT_NE(lime::utils::Assets::loadLibrary("default"), nullptr);
    }
};
