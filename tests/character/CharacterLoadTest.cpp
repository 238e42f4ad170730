// Building a character from its file: the fallback file, defaults of missing keys, scale,
// colours, the three sheet kinds, miss animations, and names that must not leave the assets.

#include "support/CharacterFixture.h"

#include "Character.h"

#include <Log.h>

#include <gtest/gtest.h>

namespace {

using character_test::numbered;
using character_test::operator+;

// Writes small character files and sheets into the throw-away asset folder, builds a Character
// from each and compares its public fields with what the JSON should give. All loading happens in
// the constructor, so files must be added, and a log capture opened, before the Character exists.
// Where the cases of a table differ in their JSON, a counter gives each its own file name (bare0,
// bare1, ...), so each case reads its own data. The base fixture's SetUp puts the settings a
// character reads, such as global smoothing, back to known values first.
class CharacterLoadTest : public CharacterFixture {};

// Whatever goes wrong with the asked file, the data come from beef while curCharacter keeps the
// asked name. Beef's icon and colours (10, 20, 30) differ from the built-in "face" and red, so the
// checks can tell its file from no file at all.
TEST_F(CharacterLoadTest, MissingOrBrokenFileGivesTheDefaultsDataUnderTheAskedName) {
    addBeef();
    addCharacter("broken", "{\"image\": ");
    addCharacter("listed", "[1, 2]");
    struct Case {
        const char* name;
        const char* logged;  // nullptr: nothing to report
    } cases[] = {{"nobody", nullptr},
                 {"broken", "not valid JSON"},
                 {"listed", "does not hold a JSON object"},
                 {"../beef", "Refusing"},
                 {"a/b", "Refusing"}};
    for (const auto& c : cases) {
        // A fresh capture for each case, so a message from an earlier case cannot satisfy this
        // one.
        haxe::Log::Capture log;
        Character ch(0, 0, c.name);
        EXPECT_EQ(ch.curCharacter, c.name);
        EXPECT_EQ(ch.healthIcon, "beef") << c.name;
        EXPECT_EQ(ch.healthColorArray, (std::array<int, 3>{10, 20, 30})) << c.name;
        EXPECT_EQ(ch.animation.name(), "idle") << c.name;
        // A file that simply does not exist is an ordinary case and has to stay silent, which also
        // means that loading beef itself logs nothing.
        if (c.logged)
            EXPECT_TRUE(log.contains(c.logged)) << c.name;
        else
            EXPECT_TRUE(log.lines().empty()) << c.name;
    }
}

// No beef is added here, so the fallback fails as well. Only then does the icon become "face"; a
// readable file without a healthicon key leaves the optional empty instead, as the next test
// shows.
TEST_F(CharacterLoadTest, NoReadableFileAtAllLeavesAnEmptyCharacterAndSaysSo) {
    haxe::Log::Capture log;
    Character ch(5, 6, "nobody");
    EXPECT_TRUE(log.contains("Character file missing"));
    EXPECT_EQ(ch.curCharacter, "nobody");
    EXPECT_EQ(ch.frames, nullptr);
    EXPECT_EQ(ch.animation.curAnim, nullptr);
    EXPECT_EQ(ch.healthIcon, "face");
    ch.update(1.0 / 60);  // still runs
}

// Absent positions and icon stay without a value rather than turning into zeros or an empty name,
// so a caller can tell "not given" from [0, 0] and must check before reading them.
TEST_F(CharacterLoadTest, MissingKeysTakeTheirDefaults) {
    addSheet("bare", numbered("Hero idle dance", 3));
    addCharacter("bare", R"({"image": "bare", "scale": 1})");
    Character ch(0, 0, "bare");
    EXPECT_EQ(ch.imageFile, "bare");
    EXPECT_FALSE(ch.positionArray.has_value());
    EXPECT_FALSE(ch.cameraPosition.has_value());
    EXPECT_FALSE(ch.healthIcon.has_value());
    EXPECT_EQ(ch.singDuration, 0);
    EXPECT_FALSE(ch.flipX);
    EXPECT_FALSE(ch.noAntialiasing);
    EXPECT_TRUE(ch.antialiasing);
    EXPECT_EQ(ch.healthColorArray, (std::array<int, 3>{255, 0, 0}));
    // Two beats is the pace of a character with a single idle; one that has danceLeft and
    // danceRight gets 1.
    EXPECT_EQ(ch.danceEveryNumBeats, 2);
    EXPECT_FALSE(ch.settingCharacterUp);
}

// Three shapes lead to the same single idle: no key, an empty array, and an object where an array
// belongs. The count of 1 shows that the object's "x" does not become an animation.
TEST_F(CharacterLoadTest, NoOrEmptyAnimationsGiveTheFallbackIdle) {
    // The fallback idle picks its frames by the prefix "Hero idle dance": 3 of the 5 frames here,
    // which the two "other" frames make visible.
    addSheet("bare", numbered("Hero idle dance", 3) + numbered("other", 2));
    int n = 0;
    for (const char* json : {R"({"image": "bare"})", R"({"image": "bare", "animations": []})",
                             R"({"image": "bare", "animations": {"anim": "x"}})"}) {
        const std::string name = "bare" + std::to_string(n++);
        addCharacter(name, json);
        Character ch(0, 0, name);
        auto idle = ch.animation.getByName("idle");
        ASSERT_NE(idle, nullptr) << json;
        EXPECT_EQ(ch.animation.count(), 1) << json;
        EXPECT_EQ(idle->numFrames(), 3) << json;
        EXPECT_EQ(idle->frameRate, 24) << json;
        EXPECT_FALSE(idle->looped) << json;
        EXPECT_EQ(ch.animation.name(), "idle") << json;
    }
}

// The size is cut to a whole width first and the scale follows from it: 41 * 0.5 = 20.5 becomes
// 20, so scale.x is 20/41 (about 0.488, not 0.5) and the height 20 * 20/41, about 9.76. With no
// key, jsonScale is 0 while the sprite is still drawn at scale 1, so jsonScale must not be used as
// a factor unchecked.
TEST_F(CharacterLoadTest, ScaleOneLeavesTheSizeHalfHalvesItAbsentLeavesItButRecordsZero) {
    // The odd width makes the cut visible; with 40, half would be exactly 20 and the scale exactly
    // 0.5.
    addSheet("box", numbered("Hero idle dance", 2), 41, 20);
    struct Case {
        const char* scale;
        double jsonScale, width, height, scaleX;
    } cases[] = {{", \"scale\": 1", 1, 41, 20, 1},
                 {", \"scale\": 0.5", 0.5, 20, 20 * 20.0 / 41, 20.0 / 41},
                 {"", 0, 41, 20, 1}};
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "box" + std::to_string(n++);
        addCharacter(name, std::string(R"({"image": "box")") + c.scale + "}");
        Character ch(0, 0, name);
        EXPECT_DOUBLE_EQ(ch.jsonScale, c.jsonScale) << c.scale;
        EXPECT_DOUBLE_EQ(ch.width, c.width) << c.scale;
        EXPECT_NEAR(ch.height, c.height, 1e-9) << c.scale;
        EXPECT_NEAR(ch.scale.x, c.scaleX, 1e-9) << c.scale;
    }
}

// Too few entries or a wrong type drop the whole value: [1, 2] gives plain red, not 1 and 2 with a
// filled-in third.
TEST_F(CharacterLoadTest, HealthColoursNeedThreeEntries) {
    addSheet("box", numbered("Hero idle dance", 2));
    const std::pair<const char*, std::array<int, 3>> cases[] = {
        {"[1, 2]", {255, 0, 0}}, {"\"red\"", {255, 0, 0}}, {"[1, 2, 3]", {1, 2, 3}}};
    int n = 0;
    for (const auto& [colours, expected] : cases) {
        const std::string name = "box" + std::to_string(n++);
        addCharacter(name, std::string(R"({"image": "box", "healthbar_colors": )") + colours + "}");
        EXPECT_EQ(Character(0, 0, name).healthColorArray, expected) << colours;
    }
}

// The kind depends only on which files stand beside the image key: <key>/Animation.json means
// Texture, else <key>.txt means Packer, else Sparrow. "both" has the two and shows that the folder
// wins; "folder" has no image of its own, so no sheet has to be loaded for the answer.
TEST_F(CharacterLoadTest, SheetKindFollowsTheFilesBesideTheImage) {
    addSheet("plain", numbered("Hero idle dance", 2));
    addImage("images/packed.png", 40, 20);
    // Each packer line is "name = x y width height", here two 20 x 20 frames side by side in the
    // 40 x 20 image.
    addAsset("default", "images/packed.txt",
             "Hero idle dance0000 = 0 0 20 20\nHero idle dance0001 = 20 0 20 20\n");
    addAsset("default", "images/folder/Animation.json", "{}");
    addImage("images/both.png", 40, 20);
    addAsset("default", "images/both.txt", "a = 0 0 1 1\n");
    addAsset("default", "images/both/Animation.json", "{}");
    using Kind = Character::SheetKind;
    EXPECT_EQ(Character::sheetKindOf("plain"), Kind::Sparrow);
    EXPECT_EQ(Character::sheetKindOf("packed"), Kind::Packer);
    EXPECT_EQ(Character::sheetKindOf("folder"), Kind::Texture);
    EXPECT_EQ(Character::sheetKindOf("both"), Kind::Texture);

    addCharacter("packed", R"({"image": "packed"})");
    Character packed(0, 0, "packed");
    ASSERT_NE(packed.frames, nullptr);
    EXPECT_EQ(packed.frames->numFrames(), 2);
    EXPECT_EQ(packed.animation.getByName("idle")->numFrames(), 2);
}

// The name must hold the whole "miss" and the record two offsets. [0, 0] counts although it moves
// nothing, because the presence of the pair decides and not its values; [0] is too short.
TEST_F(CharacterLoadTest, OnlyMissAnimationsWithOffsetsCountAsMissAnimations) {
    addSheet("s", numbered("idle", 2) + numbered("miss", 2));
    const std::pair<const char*, bool> cases[] = {
        {R"({"anim": "singUPmiss", "name": "miss"})", false},
        {R"({"anim": "singUPmiss", "name": "miss", "offsets": [0]})", false},
        {R"({"anim": "singUPmiss", "name": "miss", "offsets": [0, 0]})", true},
        {R"({"anim": "singUPmis", "name": "miss", "offsets": [0, 0]})", false}};
    int n = 0;
    for (const auto& [anim, expected] : cases) {
        const std::string name = "miss" + std::to_string(n++);
        addCharacter(name, std::string(R"({"image": "s", "animations": [)") +
                               R"({"anim": "idle", "name": "idle"}, )" + anim + "]}");
        EXPECT_EQ(Character(0, 0, name).hasMissAnimations, expected) << anim;
    }
}

// The two dances share one prefix and differ only in their indices, while singUP takes all frames
// of its prefix. The rate 24.9 is cut to 24, and loop is given as 0 and 1 to show that numbers are
// read as flags.
TEST_F(CharacterLoadTest, AnimationsTakeTheirPrefixIndicesRateLoopAndOffsets) {
    addSheet("s", numbered("dance", 6) + numbered("sing", 3));
    addCharacter("p", R"({"image": "s", "flip_x": true, "no_antialiasing": true, "animations": [
        {"anim": "danceLeft", "name": "dance", "fps": 24.9, "loop": 0, "indices": [0, 1, 2]},
        {"anim": "danceRight", "name": "dance", "fps": 24, "loop": 1, "indices": [5, 4, 3]},
        {"anim": "singUP", "name": "sing", "fps": 12, "loop": true, "offsets": [1.5, -2]}]})");
    Character ch(0, 0, "p");
    auto left = ch.animation.getByName("danceLeft");
    auto right = ch.animation.getByName("danceRight");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->frames, (std::vector<int>{0, 1, 2}));
    // The order of the indices is the playing order, so this dance runs its frames backwards.
    EXPECT_EQ(right->frames, (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(left->frameRate, 24);
    EXPECT_FALSE(left->looped);
    EXPECT_TRUE(right->looped);
    EXPECT_EQ(ch.animOffsets.at("singUP"), (std::array<double, 2>{1.5, -2}));
    // A record without offsets gets no entry at all, so a lookup with at() would throw for
    // danceLeft.
    EXPECT_EQ(ch.animOffsets.count("danceLeft"), 0u);
    // Having both danceLeft and danceRight is what makes a dancing idle, and it moves on every
    // beat instead of every second one.
    EXPECT_TRUE(ch.danceIdle);
    EXPECT_EQ(ch.danceEveryNumBeats, 1);
    // The file's no_antialiasing wins over the global setting, which the fixture left on.
    EXPECT_FALSE(ch.antialiasing);
    // originalFlipX keeps the value of the file and flipX the one drawn; they agree as long as the
    // character is not the player's.
    EXPECT_TRUE(ch.originalFlipX);
    EXPECT_TRUE(ch.flipX);
    // The first dance is the right one; the player's character is mirrored once more.
    EXPECT_EQ(ch.animation.name(), "danceRight");
    Character player(0, 0, "p", true);
    EXPECT_TRUE(player.originalFlipX);
    EXPECT_FALSE(player.flipX);

    ch.playAnim("singUP");
    EXPECT_EQ(ch.offset.x, 1.5);
    EXPECT_EQ(ch.offset.y, -2);
    haxe::Log::Capture log;
    // An unknown name must clear the offset, otherwise the 1.5 and -2 of singUP would stay on
    // whatever is drawn next.
    ch.playAnim("nothing");
    EXPECT_EQ(ch.offset.x, 0);
    EXPECT_EQ(ch.offset.y, 0);
}

// The sheet "s" does exist, so a key that were tidied up to "s" instead of being refused would
// load it and fail the null check.
TEST_F(CharacterLoadTest, AnImageKeyThatLeavesTheAssetsLoadsNothing) {
    addSheet("s", numbered("Hero idle dance", 2));
    int n = 0;
    // The last entry passes two escapes: the C++ literal yields two backslashes, which JSON reads
    // as one, so the key under test is a, backslash, s.
    for (const char* image : {"../s", "/s", "a//s", "..", "a\\\\s"}) {
        const std::string name = "img" + std::to_string(n++);
        addCharacter(name, std::string(R"({"image": ")") + image + "\"}");
        haxe::Log::Capture log;
        Character ch(0, 0, name);
        EXPECT_EQ(ch.frames, nullptr) << image;
        EXPECT_TRUE(log.contains("Refusing")) << image;
    }
}

}  // namespace
