#pragma once
// Sprite-font text: a sprite group of AlphaCharacter letters laid out in rows from a string,
// in the bold or the normal style, aligned left, centred or right, scaled, and - as a menu
// item - gliding towards its slot in the menu.
//
//   auto item = std::make_shared<Alphabet>(90, 320, "Options", true);
//   item->isMenuItem = true;
//   item->targetY = index - selected;
//   item->snapToPosition();
//
// Assigning the text (set_text) throws the old letters away and lays out new ones; "\n" and
// the two characters backslash and n both start a new row. Characters the letter table lacks
// are left out without taking space. Each letter is a sprite, so a text shows at most
// MAX_LETTERS of them (several screens' worth); the rest is left out with a log line.

#include "Alignment.h"
#include "AlphaCharacter.h"

#include <flixel/group/FlxTypedSpriteGroup.h>
#include <flixel/math/FlxPoint.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class Alphabet : public flixel::group::FlxTypedSpriteGroup<AlphaCharacter> {
public:
    // Vertical distance between rows at scale 1.
    static inline double Y_PER_ROW = 85;
    // The most letters one text makes.
    static constexpr std::size_t MAX_LETTERS = 1024;

    Alphabet(double x, double y, const std::string& text = "", bool bold = true);
    ~Alphabet() override;

    bool bold = false;
    std::vector<std::shared_ptr<AlphaCharacter>> letters;
    bool isMenuItem = false;
    int targetY = 0;
    bool changeX = true;
    bool changeY = true;
    int rows = 0;
    flixel::math::FlxPoint distancePerItem{20, 120};
    flixel::math::FlxPoint startPosition;

    // The text, alignment and scales are only changed through their setters, which lay the
    // letters out again.
    const std::string& text() const { return text_; }
    Alignment alignment() const { return alignment_; }
    double scaleX() const { return letterScale_.x; }
    double scaleY() const { return letterScale_.y; }
    // The scale its letters read (scaleX, scaleY).
    const LetterScale* letterScale() const { return &letterScale_; }

    // The text setter: replaces backslash-n by a newline, then rebuilds and aligns the letters.
    virtual std::string set_text(const std::string& newText);
    void clearLetters();
    void createLetters(const std::string& newText);
    void updateAlignment();

    Alignment set_alignment(Alignment value);
    // Rescale the letters and move them from where they were laid out (relative to the text's
    // position); the alignment shift is not re-applied.
    double set_scaleX(double value);
    double set_scaleY(double value);

    // Draws the letters laid out now in white. The normal style's letters are black, which the
    // menus' dark backdrops would swallow; a new text is black again.
    void lighten();

    // A menu item goes to its slot at once.
    void snapToPosition();
    // The slot of a menu item.
    double menuTargetX() const { return targetY * distancePerItem.x + startPosition.x; }
    double menuTargetY() const { return targetY * 1.3 * distancePerItem.y + startPosition.y; }

    void update(double elapsed) override;

private:
    std::string text_;
    Alignment alignment_ = Alignment::LEFT;
    LetterScale letterScale_;
    // The group's position when the letters were laid out: the scale setters scale each
    // letter's place relative to the text, not to the world's origin.
    flixel::math::FlxPoint layoutOrigin_;
};
