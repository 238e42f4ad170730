// The shared text helpers: what counts as white space, how replacing proceeds, and that case
// folding and comparing without case leave everything but ASCII letters alone.

#include <StringTools.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StringTools, TrimRemovesEveryKindOfWhiteSpaceAtBothEndsOnly) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {" \t\n\v\f\r", ""},
        {"\r\n  bpm 150 \t", "bpm 150"},
        {"a \n b", "a \n b"},
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},  // a UTF-8 no-break space is not trimmed
    };
    for (const auto& c : cases)
        EXPECT_EQ(strings::trim(c.in), c.out) << "input: \"" << c.in << '"';
}

TEST(StringTools, ReplaceAllGoesLeftToRightWithoutRescanningReplacements) {
    const struct {
        std::string text, from, to, out;
    } cases[] = {
        {"#pragma header\nx\n#pragma header", "#pragma header", "H", "H\nx\nH"},
        {"aaa", "aa", "b", "ba"},
        {"ab", "a", "aa", "aab"},  // the inserted "a" is not replaced again
        {"abc", "", "x", "abc"},
        {"abc", "z", "x", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strings::replaceAll(c.text, c.from, c.to), c.out) << c.text << " / " << c.from;
}

TEST(StringTools, CaseFoldingChangesAsciiLettersOnly) {
    EXPECT_EQ(strings::lowerCase("Tutorial-HARD_2"), "tutorial-hard_2");
    EXPECT_EQ(strings::upperCase("normal-Ü"), "NORMAL-Ü");
    EXPECT_EQ(strings::lowerCase("Ä@[`{"), "Ä@[`{");
}

TEST(StringTools, SameIgnoringCaseFoldsAsciiLettersOnly) {
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {"Space", "SPACE", true},
        {"", "", true},
        {"F1", "f1", true},
        {"ab", "a", false},
        // One bit apart as the letters are, but none of them is a letter.
        {"[\\]^", "{|}~", false},
        {"@", "`", false},
        // The two bytes of a UTF-8 capital and small u with diaeresis: not folded.
        {"\xC3\x9C", "\xC3\xBC", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strings::sameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
