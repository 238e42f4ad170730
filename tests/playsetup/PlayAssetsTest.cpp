// Every image and sound the play's set-up looks up is found where the game looks for it.

#include "Paths.h"
#include "support/PlaySetUpFixture.h"

#include <flixel/graphics/FlxGraphic.h>
#include <openfl/display/BitmapData.h>

namespace {

// The first test only looks up each image and sound by key and reports the ones that come back
// empty. The second reads the countdown pictures' pixels, sorts samples into light, dark and
// clear, and requires a minimum share of each.
TEST_F(PlaySetUpTest, TheHudCountdownPopUpAndDefaultStageArtAndSoundsAreFound) {
    for (const char* image :
         {"healthBar", "timeBar", "3", "2", "1", "start", "sick", "good", "bad", "shit", "combo",
          "num0", "num5", "num9", "stageback", "stagefront", "stage_light", "stagecurtains"})
        EXPECT_TRUE(Paths::returnGraphic(image)) << image;
    for (const char* sound : {"intro3", "intro2", "intro1", "introGo", "missnote1", "missnote2",
                              "missnote3", "hitsound"})
        EXPECT_TRUE(Paths::sound(sound)) << sound;
}

TEST_F(PlaySetUpTest, CountdownWordsAreLightTypeInADarkOutlineOnClear) {
    for (const char* image : {"3", "2", "1", "start"}) {
        auto graphic = Paths::returnGraphic(image);
        ASSERT_TRUE(graphic) << image;
        const auto& bitmap = *graphic->bitmap;
        int light = 0, dark = 0, clear = 0;
        // Every second pixel each way is enough: a 200 by 100 picture gives 100 * 50 = 5000
        // samples, so over 100 must be light, over 100 dark and over 1250 clear.
        for (int y = 0; y < bitmap.height(); y += 2) {
            for (int x = 0; x < bitmap.width(); x += 2) {
                const uint32_t p = bitmap.getPixel32(x, y);
                // Pixels are ARGB. Blue is not looked at, and half-transparent edge pixels (alpha
                // 16 to 240) count towards none of the three.
                const uint32_t a = p >> 24, r = p >> 16 & 0xFF, g = p >> 8 & 0xFF;
                if (a < 16)
                    ++clear;
                else if (a > 240 && r > 200 && g > 200)
                    ++light;
                else if (a > 240 && r < 60 && g < 60)
                    ++dark;
            }
        }
        const int total = (bitmap.width() / 2) * (bitmap.height() / 2);
        EXPECT_GT(light, total / 50) << image;
        EXPECT_GT(dark, total / 50) << image << ": the outline";
        EXPECT_GT(clear, total / 4) << image;
    }
}

}  // namespace
