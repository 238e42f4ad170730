#pragma once
// Notes, receptors and splashes over the generated note skins, at 150 bpm with the default
// hit window; the process reset puts settings and play statics back afterwards.

#include "ClientPrefs.h"
#include "Conductor.h"
#include "PlaySession.h"
#include "support/BuiltAssetsTest.h"
#include "support/FakeAssets.h"

#include <filesystem>

class NotesTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        Conductor::safeZoneOffset = ClientPrefs::safeFrames / 60 * 1000;
        Conductor::changeBPM(150);
    }
};

// The same, with a folder of extra files (charts, events, song audio) that is the asset root
// while the test runs, as charts are read from the root.
class NotesWithFilesTest : public NotesTest {
protected:
    void SetUp() override {
        NotesTest::SetUp();
        files_.useAsRoot();
    }

    testing_support::FakeAssets files_;
};
