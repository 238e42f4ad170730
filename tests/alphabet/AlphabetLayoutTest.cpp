// Layout of sprite-font text, read from the letters' positions and offsets (nothing is
// drawn): spaces, rows, wrapping, alignment, scale setters and the menu-item glide.

#include "AlphabetFixture.h"

#include "Alphabet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

class AlphabetLayoutTest : public AlphabetFixture {
protected:
    // A text laid out at the given scale (the scale applies to the layout when set first).
    static std::unique_ptr<Alphabet> text(const std::string& s, bool bold, double scale = 1,
                                          double x = 0, double y = 0) {
        auto t = std::make_unique<Alphabet>(x, y, "", bold);
        t->set_scaleX(scale);
        t->set_scaleY(scale);
        t->set_text(s);
        return t;
    }
    static double relX(const Alphabet& t, size_t i) { return t.letters.at(i)->x - t.x; }
    static double relY(const Alphabet& t, size_t i) { return t.letters.at(i)->y - t.y; }
};

TEST_F(AlphabetLayoutTest, ABlankPushesTheNextLetterByTwentyEightScaledPixels) {
    struct Case {
        bool bold;
        double scale;
    } cases[] = {{true, 1}, {false, 1}, {true, 0.5}, {false, 1.5}};
    for (const auto& c : cases) {
        auto joined = text("AB", c.bold, c.scale);
        auto spaced = text("A B", c.bold, c.scale, 300, 40);
        auto twoBlanks = text("A  B", c.bold, c.scale);
        ASSERT_EQ(spaced->letters.size(), 2u);
        EXPECT_NEAR(relX(*spaced, 1), relX(*joined, 1) + 28 * c.scale, 1e-9)
            << c.bold << " " << c.scale;
        EXPECT_NEAR(relX(*twoBlanks, 1), relX(*joined, 1) + 56 * c.scale, 1e-9);
        // Blanks at the end add nothing.
        auto trailing = text("AB  ", c.bold, c.scale);
        EXPECT_EQ(trailing->letters.size(), 2u);
        EXPECT_EQ(trailing->letters[0]->rowWidth, joined->letters[0]->rowWidth);
    }
    // The normal style leaves a gap of 2 between letters, bold none.
    auto bold = text("AB", true), normal = text("AB", false);
    EXPECT_NEAR(relX(*bold, 1), bold->letters[0]->width, 1e-9);
    EXPECT_NEAR(relX(*normal, 1), normal->letters[0]->width + 2, 1e-9);
}

TEST_F(AlphabetLayoutTest, NewlinesMakeRowsAndCarryPendingBlanks) {
    struct Case {
        const char* text;
        size_t letters;
        int rows;
    } cases[] = {{"", 0, 0},      {"\n", 0, 1},     {"AB", 2, 1},           {"A\nB", 2, 2},
                 {"A\\nB", 2, 2}, {"A\n\nB", 2, 3}, {"\x01~\xC3\xA9", 1, 1}};
    for (const auto& c : cases) {
        auto t = text(c.text, true);
        EXPECT_EQ(t->letters.size(), c.letters) << c.text;
        EXPECT_EQ(t->rows, c.rows) << c.text;
    }

    for (const char* s : {"A\nB", "A\\nB"}) {
        auto t = text(s, true, 0.5, 10, 20);
        EXPECT_EQ(t->text(), "A\nB");
        EXPECT_EQ(relX(*t, 1), 0);
        EXPECT_EQ(relY(*t, 1), 85 * 0.5);
        EXPECT_EQ(t->letters[1]->row, 1);
    }
    // The blank before the line break shifts the next row's first letter.
    auto t = text("A \nB", false);
    EXPECT_EQ(relX(*t, 1), 28);
    EXPECT_EQ(t->letters[1]->row, 1);
}

TEST_F(AlphabetLayoutTest, NormalTextWrapsOnlyAfterBlanksPastTheWrapWidth) {
    const double wrapAt = 1280 * 0.65;
    std::string words;
    for (int i = 0; i < 30; ++i)
        words += "word ";
    auto normal = text(words, false);
    ASSERT_GT(normal->rows, 1);
    // Every row after the first starts at 0 with a letter that follows a blank, and the
    // cursor of the row it leaves had reached the wrap width with that blank.
    for (size_t i = 1; i < normal->letters.size(); ++i) {
        const auto& prev = *normal->letters[i - 1];
        const auto& cur = *normal->letters[i];
        if (cur.row == prev.row)
            continue;
        EXPECT_EQ(cur.row, prev.row + 1);
        EXPECT_EQ(relX(*normal, i), 0);
        EXPECT_EQ(i % 4, 0u) << "wrapped inside a word";
        EXPECT_GE(prev.rowWidth + 28, wrapAt);
        // The word before did not qualify yet.
        if (normal->letters[i - 4]->row == prev.row) {
            EXPECT_LT(relX(*normal, i - 4), wrapAt);
        }
    }

    // A long word never wraps; the bold style never wraps.
    auto word = text(std::string(80, 'm'), false);
    EXPECT_EQ(word->rows, 1);
    EXPECT_GT(word->letters.back()->rowWidth, 1280);
    auto bold = text(words, true);
    EXPECT_EQ(bold->rows, 1);
}

TEST_F(AlphabetLayoutTest, AlignmentShiftsRowsByTheirWidthAndLeftRestoresThem) {
    auto t = text("WIDE ROW\nab", true, 1, 100, 0);
    ASSERT_EQ(t->rows, 2);
    const double w0 = t->letters.front()->rowWidth, w1 = t->letters.back()->rowWidth;
    ASSERT_GT(w0, w1);
    std::vector<double> left;
    for (const auto& l : t->letters)
        left.push_back(l->offset.x);

    t->set_alignment(Alignment::CENTERED);
    for (size_t i = 0; i < t->letters.size(); ++i) {
        const double shift = t->letters[i]->row == 0 ? w0 / 2 : w1 / 2;
        EXPECT_DOUBLE_EQ(t->letters[i]->offset.x, left[i] + shift);
    }
    // The rows differ by half their difference in width.
    EXPECT_DOUBLE_EQ(t->letters.front()->alignOffset - t->letters.back()->alignOffset,
                     (w0 - w1) / 2);
    t->set_alignment(Alignment::RIGHT);
    EXPECT_DOUBLE_EQ(t->letters.back()->offset.x, left.back() + w1);
    t->set_alignment(Alignment::LEFT);
    for (size_t i = 0; i < t->letters.size(); ++i)
        EXPECT_EQ(t->letters[i]->offset.x, left[i]);

    // A new text keeps the alignment.
    t->set_alignment(Alignment::CENTERED);
    t->set_text("ab");
    EXPECT_DOUBLE_EQ(t->letters[0]->alignOffset, t->letters[0]->rowWidth / 2);
}

TEST_F(AlphabetLayoutTest, ScaleSettersMoveFromTheLayoutAndDropTheAlignmentShift) {
    auto t = text("abc", true);
    const double x2 = relX(*t, 2);
    const double w = t->letters[2]->width;
    t->set_alignment(Alignment::RIGHT);
    t->set_scaleX(0.5);
    EXPECT_DOUBLE_EQ(relX(*t, 2), x2 * 0.5);
    EXPECT_DOUBLE_EQ(t->letters[2]->width, w * 0.5);
    EXPECT_EQ(t->letters[2]->scale.x, 0.5);
    // The hitbox update wiped the shift from the offset; alignOffset still holds it.
    EXPECT_NE(t->letters[2]->alignOffset, 0);
    EXPECT_DOUBLE_EQ(t->letters[2]->offset.x,
                     -0.5 * (t->letters[2]->width - t->letters[2]->frameWidth));

    // The letters keep their places relative to the text, wherever it stands.
    auto placed = text("abc", false, 1, 300, 40);
    const double placedX2 = relX(*placed, 2);
    placed->set_scaleX(2);
    placed->set_scaleY(2);
    EXPECT_DOUBLE_EQ(relX(*placed, 0), 0);
    EXPECT_DOUBLE_EQ(relX(*placed, 2), placedX2 * 2);
    EXPECT_DOUBLE_EQ(relY(*placed, 2), 0);

    // Laid out at scale 0, a later scale leaves the letters where they were laid out instead of
    // dividing by zero.
    auto flat = text("ab", false, 0);
    flat->set_scaleX(1);
    flat->set_scaleY(1);
    EXPECT_EQ(flat->letters[1]->x, 0);
    EXPECT_TRUE(std::isfinite(flat->letters[1]->y));

    // The same value again changes nothing.
    t->letters[2]->offset.x = 12345;
    t->set_scaleX(0.5);
    EXPECT_EQ(t->letters[2]->offset.x, 12345);
}

TEST_F(AlphabetLayoutTest, AMenuItemGlidesToItsSlot) {
    auto t = std::make_unique<Alphabet>(90, 320, "Options", true);
    t->isMenuItem = true;
    t->targetY = 2;
    const double letterX = t->letters[0]->x;
    t->update(1.0 / 60);  // 16 percent of the way
    EXPECT_NEAR(t->x, 90 + 40 * 0.16, 1e-9);
    EXPECT_NEAR(t->y, 320 + 312 * 0.16, 1e-9);
    EXPECT_NEAR(t->letters[0]->x, letterX + 40 * 0.16, 1e-9);
    t->update(0.5);  // a long frame jumps to the slot
    EXPECT_NEAR(t->x, 130, 1e-9);
    EXPECT_NEAR(t->y, 632, 1e-9);

    t->targetY = -1;
    t->changeX = false;
    t->snapToPosition();
    EXPECT_NEAR(t->x, 130, 1e-9);
    EXPECT_NEAR(t->y, 320 - 156, 1e-9);

    // Not a menu item: nothing moves.
    auto still = std::make_unique<Alphabet>(5, 6, "x", false);
    still->targetY = 3;
    still->update(1);
    still->snapToPosition();
    EXPECT_EQ(still->x, 5);
    EXPECT_EQ(still->y, 6);
}

}  // namespace
