#pragma once
// The game's asset libraries from the build folder (the generated "alphabet" sheet among
// them) and the game size the text wraps against, without a window or a frame loop.

#include "ManifestResources.h"
#include "Paths.h"

#include <Dynamic.h>
#include <flixel/FlxG.h>
#include <lime/utils/Assets.h>

#include <gtest/gtest.h>

class AlphabetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousWidth_ = flixel::FlxG::width;
        previousHeight_ = flixel::FlxG::height;
        flixel::FlxG::width = 1280;
        flixel::FlxG::height = 720;
        Paths::currentTrackedAssets.clear();
        lime::utils::Assets::reset();
        Dynamic config = Dynamic::object();
        config.set("rootPath", std::string(BVP_ASSET_ROOT));
        ManifestResources::init(config);
        ASSERT_NE(lime::utils::Assets::loadLibrary("default"), nullptr);
    }
    void TearDown() override {
        Paths::currentTrackedAssets.clear();
        lime::utils::Assets::reset();
        flixel::FlxG::width = previousWidth_;
        flixel::FlxG::height = previousHeight_;
    }

private:
    int previousWidth_ = 0, previousHeight_ = 0;
};
