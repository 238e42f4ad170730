// Which glyph a letter shows and how far it is shifted: styles, digits, symbols by name, the
// "question" stand-in for characters without a glyph, and the vertical glyph offsets.

#include "AlphabetFixture.h"
#include "support/FakeAssets.h"

#include "AlphaCharacter.h"
#include "Alphabet.h"

#include <lime/utils/AssetLibrary.h>
#include <lime/utils/AssetManifest.h>

#include <Log.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class AlphaCharacterTest : public AlphabetFixture {};

TEST_F(AlphaCharacterTest, GlyphChoiceFollowsStyleCaseAndTheLetterTable) {
    Alphabet parent(0, 0, "", true);
    struct Case {
        const char* character;
        bool bold;
        const char* animation;
    } cases[] = {
        {"a", true, "a bold"},
        {"A", true, "a bold"},
        {"a", false, "a lowercase"},
        {"A", false, "a uppercase"},
        {"7", true, "7 bold"},
        {"7", false, "7 normal"},
        {"!", true, "exclamation bold"},
        {"!", false, "exclamation normal"},
        {".", false, "period normal"},
        {"_", false, "_ normal"},
        {"\\", false, "back slash normal"},
        {"&", true, "& bold"},
        {"<", false, "< normal"},
        {"\"", true, "quote bold"},
        {"\u275D", true, "start quote bold"},
        {"\u00E9", false, "question normal"},  // not in the table: the entry of "?"
        {"=", true, "question bold"},
    };
    for (const auto& c : cases) {
        AlphaCharacter letter(0, 0, c.character, c.bold, parent.letterScale());
        ASSERT_NE(letter.animation.curAnim, nullptr) << c.character;
        EXPECT_EQ(letter.animation.name(), c.animation) << c.character;
        EXPECT_EQ(letter.animation.curAnim->frameRate, 24);
        EXPECT_TRUE(letter.animation.curAnim->looped);
        EXPECT_GT(letter.width, 0) << c.character;
    }
    // Every letter shows the one collection of the sheet.
    AlphaCharacter first(0, 0, "a", true, parent.letterScale()),
        second(0, 0, "b", false, parent.letterScale());
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(AlphaCharacter::allLetters.size(), 66u);
    EXPECT_TRUE(AlphaCharacter::isTypeAlphabet("Zed"));
    EXPECT_FALSE(AlphaCharacter::isTypeAlphabet("["));
    EXPECT_FALSE(AlphaCharacter::isTypeAlphabet(""));
}

TEST_F(AlphaCharacterTest, TheSheetHasAGlyphForEveryCharacterOfTheTableInBothStyles) {
    Alphabet parent(0, 0, "", true);
    for (const auto& [key, entry] : AlphaCharacter::allLetters) {
        std::vector<std::string> forms{key};
        if (AlphaCharacter::isTypeAlphabet(key))
            forms.push_back(std::string(1, char(key[0] - 'a' + 'A')));
        for (const std::string& character : forms) {
            for (bool bold : {true, false}) {
                haxe::Log::Capture log;
                AlphaCharacter letter(0, 0, character, bold, parent.letterScale());
                EXPECT_TRUE(log.lines().empty()) << character << (bold ? " bold" : " normal");
                // Several frames wobble the glyph while it loops.
                ASSERT_NE(letter.animation.curAnim, nullptr);
                EXPECT_GE(letter.animation.curAnim->numFrames(), 2) << character;
            }
        }
    }
}

TEST_F(AlphaCharacterTest, HyphenShiftsAndTheNormalBaseline) {
    struct Case {
        bool bold;
        double scale;
        double y;  // relative to a letter without offsets
    } cases[] = {{true, 1, 30}, {true, 0.5, 15}, {false, 1, -16}, {false, 2, -32}};
    for (const auto& c : cases) {
        auto t = std::make_unique<Alphabet>(0, 0, "", c.bold);
        t->set_scaleX(c.scale);
        t->set_scaleY(c.scale);
        t->set_text("a-");
        ASSERT_EQ(t->letters.size(), 2u);
        EXPECT_DOUBLE_EQ(t->letters[1]->y, c.y) << c.bold << " " << c.scale;
        EXPECT_EQ(t->letters[0]->y, 0);
    }
    // A normal glyph is drawn with its bottom 110 under the letter's y; a bold one from its top.
    Alphabet parent(0, 0, "", false);
    AlphaCharacter normal(0, 0, "g", false, parent.letterScale());
    EXPECT_DOUBLE_EQ(normal.offset.y, normal.height - 110);
    AlphaCharacter bold(0, 0, "g", true, parent.letterScale());
    EXPECT_EQ(bold.offset.y, 0);
}

// A sheet without some glyphs: those letters show "question" of their style.
class MissingGlyphTest : public AlphabetFixture {
protected:
    void SetUp() override {
        AlphabetFixture::SetUp();
        // Only the frames of "a" and of the question mark, over the built sheet's pixels.
        const std::string built = std::string(BVP_ASSET_ROOT) + "/assets/images/";
        std::istringstream in(testing_support::readFile(built + "alphabet.xml"));
        std::ostringstream kept;
        std::string line;
        while (std::getline(in, line)) {
            const bool frame = line.find("<SubTexture") != std::string::npos;
            if (!frame || line.find("name=\"a ") != std::string::npos ||
                line.find("name=\"question ") != std::string::npos)
                kept << line << "\n";
        }
        lime::utils::Assets::reset();  // the built libraries give way to this sheet alone
        assets_.add("default", "images/alphabet.png",
                    testing_support::readFile(built + "alphabet.png"),
                    lime::utils::AssetType::IMAGE);
        assets_.add("default", "images/alphabet.xml", kept.str());
    }
    testing_support::FakeAssets assets_;
};

TEST_F(MissingGlyphTest, MissingGlyphsFallBackToTheQuestionGlyphOfTheirStyle) {
    Alphabet parent(0, 0, "", true);
    struct Case {
        const char* character;
        bool bold;
        const char* animation;
    } cases[] = {{"a", true, "a bold"},
                 {"b", true, "question bold"},
                 {"B", false, "question normal"},
                 {"7", false, "question normal"},
                 {"-", true, "question bold"}};
    for (const auto& c : cases) {
        AlphaCharacter letter(0, 0, c.character, c.bold, parent.letterScale());
        EXPECT_EQ(letter.animation.name(), c.animation) << c.character;
    }
    // The stand-in keeps the character's own offsets.
    AlphaCharacter hyphen(0, 0, "-", true, parent.letterScale());
    EXPECT_EQ(hyphen.letterOffset[1], -30);
}

}  // namespace
