// A character file's scale that no sprite size can take is refused, not converted.

#include "support/CharacterFixture.h"

#include "Character.h"

#include <Log.h>

#include <gtest/gtest.h>

namespace {

// Builds characters whose scale is valid JSON but gives a width outside the int range, and checks
// that they keep the sheet's size and log it.
class HostileScaleTest : public CharacterFixture {};

TEST_F(HostileScaleTest, ScaleBeyondAnySizeKeepsTheSheetSizeAndSaysSo) {
    addSheet("box", character_test::numbered("Hero idle dance", 2), 41, 20);
    int n = 0;
    // Even the smallest, 41 * 1e10 = 4.1e11, is far above the 32-bit limit of about 2.1e9.
    for (const char* scale : {"1e300", "-1e300", "1e10"}) {
        SCOPED_TRACE(scale);
        const std::string name = "huge" + std::to_string(n++);
        addCharacter(name, std::string(R"({"image": "box", "scale": )") + scale + "}");
        haxe::Log::Capture log;
        Character ch(0, 0, name);
        // On failure this prints the first logged line, or nothing if the log is empty.
        EXPECT_TRUE(log.contains("scale of")) << (log.lines().empty() ? "" : log.lines()[0]);
        EXPECT_DOUBLE_EQ(ch.width, 41);
        EXPECT_DOUBLE_EQ(ch.scale.x, 1);
    }
}

}  // namespace
