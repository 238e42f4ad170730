// The generated assets of the academy songs' pixel dialogue box: every sheet gives the box its
// opening and resting animations, the resting box covers the text area once scaled, the
// portraits enter, the stills, sounds and music load, and each song's dialogue file reads as
// ":speaker:text" lines the box understands.

#include "CoolUtil.h"
#include "Paths.h"

#include <flixel/FlxSprite.h>
#include <flixel/graphics/FlxGraphic.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/graphics/frames/FlxFrame.h>
#include <lime/media/AudioBuffer.h>
#include <openfl/display/BitmapData.h>
#include <openfl/media/Sound.h>

#include "support/BuiltAssetsTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using PixelBoxAssetsTest = testing_support::BuiltAssetsTest;

constexpr double kPixelScale = 6 * 0.9;  // how the box sizes every pixel sprite
constexpr double kGameWidth = 1280;

// The alpha of the untrimmed frame's pixel (u, v); 0 outside the stored region.
uint32_t alphaAt(const flixel::graphics::frames::FlxFrame& frame, int u, int v) {
    const int x = u - int(frame.offset.x), y = v - int(frame.offset.y);
    if (x < 0 || y < 0 || x >= int(frame.frame.width) || y >= int(frame.frame.height))
        return 0;
    const auto& bitmap = *frame.parent->bitmap;
    return bitmap.getPixel32(int(frame.frame.x) + x, int(frame.frame.y) + y) >> 24;
}

// The loudest sample, as a fraction of full scale.
double peak(const openfl::media::Sound& sound) {
    int loudest = 0;
    for (int16_t sample : sound.buffer()->samples())
        loudest = std::max(loudest, std::abs(int(sample)));
    return loudest / 32768.0;
}

struct BoxSheet {
    const char* key;
    const char* openPrefix;
    int restIndex;
};

const BoxSheet kBoxSheets[] = {
    {"retro/pixelUI/dialogueBox-pixel", "Text Box Appear", 4},
    {"retro/pixelUI/dialogueBox-elderMad", "ELDER ANGRY IMPACT SPEECH", 4},
    {"retro/pixelUI/dialogueBox-evil", "Wraith Textbox spawn", 11},
};

TEST_F(PixelBoxAssetsTest, BoxSheetsOpenAndRestOverTheTextArea) {
    for (const BoxSheet& sheet : kBoxSheets) {
        SCOPED_TRACE(sheet.key);
        flixel::FlxSprite box(-20, 45);
        auto frames = Paths::sparrowFrames(sheet.key);
        ASSERT_TRUE(frames);
        box.setFrames(frames);
        box.animation.addByPrefix("normalOpen", sheet.openPrefix, 24, false);
        box.animation.addByIndices("normal", std::string(sheet.openPrefix) + " instance 1",
                                   {sheet.restIndex}, "", 24);
        auto open = box.animation.getByName("normalOpen");
        auto rest = box.animation.getByName("normal");
        ASSERT_TRUE(open);
        ASSERT_TRUE(rest);
        EXPECT_GE(open->numFrames(), sheet.restIndex + 1);
        ASSERT_EQ(rest->numFrames(), 1);

        // Every frame has the same untrimmed size, so the box does not jump while it opens.
        const auto& restFrame = *frames->frames[rest->frames[0]];
        for (int index : open->frames)
            EXPECT_EQ(frames->frames[index]->sourceSize, restFrame.sourceSize);
        EXPECT_EQ(restFrame.name, std::string(sheet.openPrefix) + " instance 1" +
                                      (sheet.restIndex < 10 ? "000" : "00") +
                                      std::to_string(sheet.restIndex));

        // Scaled and centred as the box is, the resting panel lies under the text area's corners
        // and the hand's place.
        const double width = restFrame.sourceSize.x;
        const double scale = int(width * kPixelScale) / width;
        const double left = (kGameWidth - int(width * kPixelScale)) / 2;
        const int points[][2] = {{240, 500}, {1008, 500}, {240, 640}, {1008, 640}, {1150, 649}};
        for (const auto& p : points) {
            const int u = int((p[0] - left) / scale), v = int((p[1] - 45) / scale);
            EXPECT_EQ(alphaAt(restFrame, u, v), 0xFFu) << "screen " << p[0] << "," << p[1];
        }
    }
}

TEST_F(PixelBoxAssetsTest, PortraitsHaveTheirEntrances) {
    const std::pair<const char*, const char*> portraits[] = {
        {"retro/elderPortrait", "Elder Portrait Enter"},
        {"retro/heroPortrait", "Hero portrait enter"},
    };
    for (const auto& [key, prefix] : portraits) {
        SCOPED_TRACE(key);
        flixel::FlxSprite portrait(0, 40);
        auto frames = Paths::sparrowFrames(key);
        ASSERT_TRUE(frames);
        portrait.setFrames(frames);
        portrait.animation.addByPrefix("enter", prefix, 24, false);
        auto enter = portrait.animation.getByName("enter");
        ASSERT_TRUE(enter);
        EXPECT_GE(enter->numFrames(), 2);
        // Scaled like the box, the portrait fits the screen's width.
        EXPECT_LE(int(portrait.frameWidth * kPixelScale), kGameWidth);
    }
}

TEST_F(PixelBoxAssetsTest, StillsLoadWithSomethingDrawn) {
    // The face is shown at 6 times its size, the hand at 5.4.
    const std::pair<const char*, double> stills[] = {
        {"retro/pixelUI/hand_textbox", kPixelScale},
        {"retro/wraithFaceForward", 6},
    };
    for (const auto& [key, scale] : stills) {
        SCOPED_TRACE(key);
        auto graphic = Paths::returnGraphic(key);
        ASSERT_TRUE(graphic);
        ASSERT_TRUE(graphic->bitmap);
        const auto& bitmap = *graphic->bitmap;
        ASSERT_GT(bitmap.width(), 0);
        EXPECT_LT(bitmap.width() * scale, 400);  // a small piece, not a screenful
        int opaque = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                opaque += (bitmap.getPixel32(x, y) >> 24) == 0xFF;
        EXPECT_GT(opaque, bitmap.width() * bitmap.height() / 3);
    }
}

TEST_F(PixelBoxAssetsTest, SoundsLoadAndTheTypingBlipIsShort) {
    const std::pair<const char*, double> sounds[] = {
        {"pixelText", 40},  // one a letter, and letters come 40 ms apart
        {"clickText", 300},
        {"ANGRY_TEXT_BOX", 2000},
    };
    for (const auto& [key, maxMs] : sounds) {
        SCOPED_TRACE(key);
        auto sound = Paths::sound(key);
        ASSERT_TRUE(sound);
        EXPECT_GT(sound->length(), 0);
        EXPECT_LE(sound->length(), maxMs);
        EXPECT_GT(peak(*sound), 0.3);
    }
}

TEST_F(PixelBoxAssetsTest, MusicLoopsAreWholeBars) {
    const std::pair<const char*, double> tracks[] = {{"Recess", 120}, {"RecessScary", 90}};
    for (const auto& [key, bpm] : tracks) {
        SCOPED_TRACE(key);
        auto music = Paths::musicSound(key);
        ASSERT_TRUE(music);
        EXPECT_GE(music->length(), 20000);
        EXPECT_LE(music->length(), 60000);
        EXPECT_GT(peak(*music), 0.3);
        const double barMs = 4 * 60000 / bpm;
        const double bars = music->length() / barMs;
        EXPECT_NEAR(bars, std::round(bars), 0.01);
    }
}

TEST_F(PixelBoxAssetsTest, DialogueFilesAreSpeakerLines) {
    for (const char* song : {"elder", "tulips", "briars"}) {
        SCOPED_TRACE(song);
        const std::string path = Paths::dataTextPath(std::string(song) + "/" + song + "Dialogue");
        ASSERT_EQ(path.find(':'), std::string::npos)
            << path;  // a plain file of the default library
        const std::vector<std::string> lines =
            CoolUtil::coolTextFile(std::string(BVP_ASSET_ROOT) + "/" + path);
        ASSERT_GE(lines.size(), 2u);
        bool heroSpeaks = false, rivalSpeaks = false;
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            ASSERT_FALSE(line.empty());
            ASSERT_EQ(line[0], ':');
            const std::size_t second = line.find(':', 1);
            ASSERT_NE(second, std::string::npos);
            const std::string speaker = line.substr(1, second - 1);
            EXPECT_TRUE(speaker == "hero" || speaker == "rival");
            heroSpeaks |= speaker == "hero";
            rivalSpeaks |= speaker == "rival";
            EXPECT_FALSE(CoolUtil::trim(line.substr(second + 1)).empty());
        }
        EXPECT_TRUE(heroSpeaks);
        EXPECT_TRUE(rivalSpeaks);
    }
}

}  // namespace
