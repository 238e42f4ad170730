/*
 * Gives the tests the same 1280 by 720 screen, an empty song and a fixed tempo. SetUp saves four
 * settings after the base set-up, and TearDown puts them back before the base tear-down, so a test
 * may change those freely.
 */
#pragma once
// Notes, receptors and splashes over the generated note skins, with the settings and the play
// statics they read put back afterwards.

#include "ClientPrefs.h"
#include "Conductor.h"
#include "PlaySession.h"
#include "support/BuiltAssetsTest.h"

#include <flixel/FlxG.h>

class NotesTest : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        flixel::FlxG::width = 1280;
        flixel::FlxG::height = 720;
        saved_ = {ClientPrefs::middleScroll, ClientPrefs::downScroll, ClientPrefs::noteOffset,
                  ClientPrefs::arrowHSV};
        PlaySession::SONG = SongChart();
        PlaySession::isPixelStage = false;
        Conductor::songPosition = 0;
        // 10 / 60 of a second is 166.67 ms, and the tempo below makes a step 100 ms; the times the
        // tests expect rest on both.
        Conductor::safeZoneOffset = 10.0 / 60 * 1000;
        Conductor::changeBPM(150);
    }
    void TearDown() override {
        ClientPrefs::middleScroll = saved_.middleScroll;
        ClientPrefs::downScroll = saved_.downScroll;
        ClientPrefs::noteOffset = saved_.noteOffset;
        ClientPrefs::arrowHSV = saved_.arrowHSV;
        PlaySession::SONG = SongChart();
        Conductor::songPosition = 0;
        BuiltAssetsTest::TearDown();
    }

private:
    struct Saved {
        bool middleScroll, downScroll;
        int noteOffset;
        ClientPrefs::NoteColours arrowHSV;
    } saved_{};
};
