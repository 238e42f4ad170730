#pragma once
// Fixture asset libraries in a throw-away folder (the shared fake-asset builder): PNG images
// (one solid colour each), short Ogg Vorbis sounds and other files written on demand and listed
// in the library they belong to, over a process reset by GameTest.

#include "Paths.h"
#include "support/FakeAssets.h"
#include "support/GameTest.h"

#include <flixel/FlxG.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class PathsFixture : public testing_support::GameTest {
protected:
    // A 4 x 4 image of one ARGB colour at "images/<key>.png" of a library ("default": the
    // plain "assets/" form).
    void addImage(const std::string& library, const std::string& key, uint32_t argb) {
        assets_.addImage(library, "images/" + key + ".png", 4, 4, argb);
    }

    // A short Ogg Vorbis tone (mono, 22050 Hz, 0.1 s) at "<file>" of a library.
    void addSound(const std::string& library, const std::string& file) {
        assets_.addSound(library, file);
    }

    void addFile(const std::string& library, const std::string& file, const std::string& bytes,
                 lime::utils::AssetType type) {
        assets_.add(library, file, bytes, type);
    }

private:
    testing_support::FakeAssets assets_;
};
