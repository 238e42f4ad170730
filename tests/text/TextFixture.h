#pragma once
// The game's fonts registered from the build's asset folder, as start-up registers them.

#include "ManifestResources.h"

#include <Dynamic.h>
#include <lime/utils/Assets.h>
#include <openfl/text/Font.h>
#include <openfl/text/GlyphCache.h>

#include <gtest/gtest.h>

#include <string>

class TextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        lime::utils::Assets::reset();
        openfl::text::Font::resetRegistry();
        openfl::text::GlyphCache::clear();
        Dynamic config = Dynamic::object();
        config.set("rootPath", std::string(BVP_ASSET_ROOT));
        ManifestResources::init(config);
    }
    void TearDown() override {
        openfl::text::Font::resetRegistry();
        openfl::text::GlyphCache::clear();
        lime::utils::Assets::reset();
    }
};
