#pragma once
// One letter of sprite-font text: a sprite playing the glyph's animation from the "alphabet"
// sheet, in the bold or the normal style, with the glyph's offsets from the letter table.
//
// Frame names: the base (the table's `anim`, else the lower-case character) followed by
// " bold", or in the normal style " lowercase" / " uppercase" for a to z and " normal" for the
// rest. A glyph the sheet lacks shows "question" of the same style.

#include <flixel/FlxSprite.h>
#include <flixel/math/FlxPoint.h>

#include <array>
#include <map>
#include <optional>
#include <string>

// The scale a sprite-font text draws its letters at: the text owns it (Alphabet's scaleX and
// scaleY), and each letter reads it whenever it loads its sheet.
struct LetterScale {
    double x = 1;
    double y = 1;
};

struct LetterEntry {
    std::optional<std::string> anim;
    std::optional<std::array<double, 2>> offsets;
    std::optional<std::array<double, 2>> offsetsBold;
};

class AlphaCharacter : public flixel::FlxSprite {
public:
    using LetterTable = std::map<std::string, std::optional<LetterEntry>>;

    // Keys are one character (UTF-8), letters in lower case; a key may map to no entry.
    static const LetterTable allLetters;
    // True when c is not empty and starts with an ASCII letter.
    static bool isTypeAlphabet(const std::string& c);

    AlphaCharacter(double x, double y, const std::string& character, bool bold,
                   const LetterScale* textScale);

    // The owning text's scale (the text outlives its letters); null: the sheet's own.
    const LetterScale* textScale = nullptr;
    double alignOffset = 0;
    std::array<double, 2> letterOffset{0, 0};
    flixel::math::FlxPoint spawnPos;
    flixel::math::FlxPoint spawnScale;
    int row = 0;
    double rowWidth = 0;

    // The image key of the sheet shown; only set_image changes it, since the frames follow.
    const std::string& image() const { return image_; }
    // Shows the sheet of that image key; a playing glyph animation is made again from it.
    std::string set_image(const std::string& name);
    // Puts a normal-style glyph's bottom 110 pixels (scaled height included) under its y.
    void updateLetterOffset();

private:
    std::string image_;

    void addGlyphAnimation(const std::string& name);
};
