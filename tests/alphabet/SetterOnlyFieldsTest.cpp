// Text, alignment, scales, a letter's image and a check box's value change only through their
// setters, so the letters are always laid out for what they show and the box always moves.

#include "AlphabetFixture.h"

#include "AlphaCharacter.h"
#include "Alphabet.h"
#include "CheckboxThingie.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A direct write that would skip the setter does not compile.
template <class T>
concept TextWritable = requires(T t) {
    t.text = std::string();
};
template <class T>
concept AlignmentWritable = requires(T t) {
    t.alignment = Alignment::RIGHT;
};
template <class T>
concept ScaleWritable = requires(T t) {
    t.scaleX = 2.0;
    t.scaleY = 2.0;
};
template <class T>
concept ImageWritable = requires(T t) {
    t.image = std::string();
};
template <class T>
concept ValueWritable = requires(T t) {
    t.daValue = true;
};

static_assert(!TextWritable<Alphabet> && !AlignmentWritable<Alphabet> && !ScaleWritable<Alphabet>);
static_assert(!ImageWritable<AlphaCharacter>);
static_assert(!ValueWritable<CheckboxThingie>);

class SetterOnlyFieldsTest : public AlphabetFixture {};

TEST_F(SetterOnlyFieldsTest, TextSettersReadBackAndLayTheLettersOut) {
    Alphabet t(0, 0, "abc", true);
    EXPECT_EQ(t.text(), "abc");
    EXPECT_EQ(t.alignment(), Alignment::LEFT);
    EXPECT_EQ(t.scaleX(), 1);
    EXPECT_EQ(t.scaleY(), 1);

    t.set_text("de\\nf");
    EXPECT_EQ(t.text(), "de\nf");
    ASSERT_EQ(t.letters.size(), 3u);
    EXPECT_EQ(t.rows, 2);

    t.set_alignment(Alignment::RIGHT);
    EXPECT_EQ(t.alignment(), Alignment::RIGHT);
    EXPECT_EQ(t.letters[0]->alignOffset, t.letters[0]->rowWidth);

    t.set_scaleX(0.5);
    t.set_scaleY(0.25);
    EXPECT_EQ(t.scaleX(), 0.5);
    EXPECT_EQ(t.scaleY(), 0.25);
    EXPECT_EQ(t.letters[2]->scale.x, 0.5);
    EXPECT_EQ(t.letters[2]->scale.y, 0.25);
    // A letter whose sheet is shown again takes the text's current scale.
    t.letters[2]->set_image("alphabet");
    EXPECT_EQ(t.letters[2]->image(), "alphabet");
    EXPECT_EQ(t.letters[2]->scale.x, 0.5);
    EXPECT_EQ(t.letters[2]->animation.name(), "f bold");
}

TEST_F(SetterOnlyFieldsTest, TheCheckBoxValueMovesTheBox) {
    CheckboxThingie box(0, 0, false);
    EXPECT_FALSE(box.daValue());
    box.set_daValue(true);
    EXPECT_TRUE(box.daValue());
    EXPECT_EQ(box.animation.name(), "checking");
    box.set_daValue(false);
    EXPECT_FALSE(box.daValue());
    EXPECT_EQ(box.animation.name(), "unchecking");
}

}  // namespace
