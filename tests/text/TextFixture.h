#pragma once
// The game's fonts registered from the build's asset folder, as start-up registers them.

#include "ManifestResources.h"
#include "support/GameTest.h"

#include <Dynamic.h>
#include <lime/utils/Assets.h>

#include <gtest/gtest.h>

#include <string>

class TextFixture : public testing_support::GameTest {
protected:
    void SetUp() override {
        Dynamic config = Dynamic::object();
        config.set("rootPath", std::string(BVP_ASSET_ROOT));
        ManifestResources::init(config);
    }
};
