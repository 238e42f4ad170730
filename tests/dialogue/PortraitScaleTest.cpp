// A portrait file's scale that no sprite size can take is refused, not converted.

#include "dialogue/DialogueFixture.h"

#include "DialogueBoxVorne.h"

#include <Log.h>
#include <haxe/Json.h>

#include <gtest/gtest.h>

namespace {

// Loads a portrait whose scale of 1e300 is a valid JSON number but far too large for a sprite
// size. The box must still create the character, leave its scale at 1 and log the refused value.
class PortraitScaleTest : public DialogueFixture {};

TEST_F(PortraitScaleTest, ScaleBeyondAnySizeKeepsTheSheetSizeAndSaysSo) {
    addSheet("speech_bubble", character_test::numbered("speech bubble normal", 3), 100, 50);
    addSheet("dialogue/bigsheet", character_test::numbered("big talk", 2), 30, 40);
    addPortrait("big", R"({"image": "bigsheet", "dialogue_pos": "left", "scale": 1e300,
        "animations": [{"anim": "talk", "loop_name": "big talk", "idle_name": "big talk"}]})");
    // The capture has to exist before the box, since the portrait is loaded and the message logged
    // while the box is being built.
    haxe::Log::Capture log;
    DialogueBoxVorne box(
        DialogueScript(haxe::Json::parse(R"({"dialogue": [{"portrait": "big"}]})")));
    ASSERT_EQ(box.arrayCharacters.size(), 1u);
    EXPECT_TRUE(log.contains("scale of 1e+300"));
    EXPECT_DOUBLE_EQ(box.arrayCharacters[0]->scale.x, 1);
}

}  // namespace
