/*
 * Lays a string out as a group of letter sprites. Setting the text destroys the old letters,
 * creates new ones row by row, then shifts them for the alignment. Each letter remembers the
 * position and scale it was laid out at, and the scale setters work from those values instead of
 * laying the text out again. The letters also point at this text's letterScale_, which is why the
 * destructor clears that pointer. As a menu item, the text glides towards its target position on
 * each update.
 */
#include "Alphabet.h"

#include <Log.h>
#include <StringTools.h>
#include <flixel/FlxG.h>

#include <algorithm>

namespace {

// The characters of a UTF-8 string, one string per code point (a broken byte stands alone).
std::vector<std::string> characters(const std::string& text) {
    // The lead byte alone gives the length: 0xE2 starts a three-byte character.
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // A sequence cut off by the end of the string is taken one byte at a time, so substr never
        // yields a shortened character.
        if (i + length > text.size())
            length = 1;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

// Turns a backslash followed by "n" into a real line break; a lone backslash at the end stays as
// it is.
std::string replaceEscapedNewlines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A laid-out distance at another scale. Letters laid out at scale 0 keep their place (there
// is no ratio to scale by).
double rescaled(double laidOut, double scale, double laidOutScale) {
    // A distance of 100 laid out at scale 1 becomes 50 at scale 0.5.
    return laidOutScale != 0 ? laidOut * scale / laidOutScale : laidOut;
}

}  // namespace

Alphabet::Alphabet(double x, double y, const std::string& newText, bool isBold)
    : FlxTypedSpriteGroup<AlphaCharacter>(x, y) {
    startPosition.set(x, y);
    // Must be set before set_text, since createLetters reads it for the style, spacing and
    // wrapping.
    bold = isBold;
    Alphabet::set_text(newText);
}

Alphabet::~Alphabet() {
    // A letter someone still holds must not reach back into a text that is gone.
    for (const auto& letter : letters) {
        if (letter)
            letter->textScale = nullptr;
    }
}

std::string Alphabet::set_text(const std::string& newText) {
    const std::string replaced = replaceEscapedNewlines(newText);
    clearLetters();
    createLetters(replaced);
    updateAlignment();
    text_ = replaced;
    return replaced;
}

void Alphabet::clearLetters() {
    // Runs backwards so that erasing an entry does not move those still to be visited.
    for (size_t i = letters.size(); i-- > 0;) {
        // This copy of the pointer keeps the letter alive after it leaves both the list and the
        // group, until destroy() has run.
        const std::shared_ptr<AlphaCharacter> letter = letters[i];
        if (!letter)
            continue;
        letter->kill();
        letters.erase(letters.begin() + long(i));
        remove(letter, true);
        letter->destroy();
    }
    letters.clear();
    rows = 0;
}

void Alphabet::createLetters(const std::string& newText) {
    double xPos = 0;
    int consecutiveSpaces = 0;
    std::vector<double> rowData;
    rows = 0;
    for (const std::string& character : characters(newText)) {
        if (character == "\n") {
            ++rows;
            xPos = 0;
            continue;
        }
        // In bold text an underscore is a space; in normal text it is drawn as a glyph.
        const bool spaceChar = character == " " || (bold && character == "_");
        if (spaceChar)
            ++consecutiveSpaces;

        const bool isLetter = AlphaCharacter::allLetters.count(strings::lowerCase(character)) &&
                              (!bold || !spaceChar);
        if (!isLetter)
            continue;
        if (letters.size() >= MAX_LETTERS) {
            TRACE("Alphabet: a text of " + std::to_string(newText.size()) +
                  " bytes shows only its first " + std::to_string(MAX_LETTERS) + " letters");
            break;
        }

        if (consecutiveSpaces > 0) {
            // Spaces take effect only when the next letter arrives: two of them at scale 0.5 add
            // 28 pixels.
            xPos += 28 * consecutiveSpaces * letterScale_.x;
            // Normal text wraps only after a space, so words stay whole. In a game 1280 wide, a
            // word that would start at 832 or beyond opens a new row instead.
            if (!bold && xPos >= flixel::FlxG::width * 0.65) {
                xPos = 0;
                ++rows;
            }
        }
        consecutiveSpaces = 0;

        auto letter = std::make_shared<AlphaCharacter>(xPos, rows * Y_PER_ROW * letterScale_.y,
                                                       character, bold, &letterScale_);
        letter->x += letter->letterOffset[0] * letterScale_.x;
        letter->y -= letter->letterOffset[1] * letterScale_.y;
        letter->row = rows;

        const double gap = bold ? 0 : 2;
        xPos += letter->width + (letter->letterOffset[0] + gap) * letterScale_.x;
        if (int(rowData.size()) <= rows)
            rowData.resize(size_t(rows) + 1, 0);
        // Overwritten after each letter, so the last one leaves the row's full width, without
        // trailing spaces.
        rowData[size_t(rows)] = xPos;

        add(letter);
        letters.push_back(letter);
    }

    // add() has moved the letters by the text's own position. Keeping that origin lets the scale
    // setters recover each letter's distance from it, even if the text has moved since.
    layoutOrigin_.set(x, y);
    for (const auto& letter : letters) {
        letter->spawnPos.set(letter->x, letter->y);
        letter->spawnScale.set(letterScale_.x, letterScale_.y);
        letter->rowWidth = letter->row < int(rowData.size()) ? rowData[size_t(letter->row)] : 0;
    }
    // Until here rows was the index of the current row; now it is a count.
    if (!letters.empty())
        ++rows;
}

void Alphabet::updateAlignment() {
    for (const auto& letter : letters) {
        if (!letter)
            continue;
        double shift = 0;
        switch (alignment_) {
            case Alignment::CENTERED:
                shift = letter->rowWidth * 0.5;
                break;
            case Alignment::RIGHT:
                shift = letter->rowWidth;
                break;
            case Alignment::LEFT:
                break;
        }
        // The earlier shift is taken back first, so repeated calls do not add up. For a row 200
        // wide, centred gives 100 and a change to right gives 200, not 300.
        letter->offset.x -= letter->alignOffset;
        letter->offset.x += shift;
        letter->alignOffset = shift;
    }
}

Alignment Alphabet::set_alignment(Alignment value) {
    alignment_ = value;
    updateAlignment();
    return value;
}

double Alphabet::set_scaleX(double value) {
    if (value == letterScale_.x)
        return value;
    setScale(value, scale.y);
    for (const auto& letter : letters) {
        if (!letter)
            continue;
        letter->updateHitbox();
        // Scales from the layout values, not the current position, so repeated changes gather no
        // rounding error and a pass through scale 0 can be undone.
        letter->x = x + rescaled(letter->spawnPos.x - layoutOrigin_.x, value, letter->spawnScale.x);
    }
    letterScale_.x = value;
    return value;
}

double Alphabet::set_scaleY(double value) {
    if (value == letterScale_.y)
        return value;
    setScale(scale.x, value);
    for (const auto& letter : letters) {
        if (!letter)
            continue;
        letter->updateHitbox();
        // Needs the height that updateHitbox has just computed.
        letter->updateLetterOffset();
        letter->y = y + rescaled(letter->spawnPos.y - layoutOrigin_.y, value, letter->spawnScale.y);
    }
    letterScale_.y = value;
    return value;
}

// An offset of 255 pushes each colour channel to its maximum, so the glyphs turn white while their
// alpha stays.
void Alphabet::lighten() {
    for (auto& letter : letters) {
        letter->colorTransform.redOffset = 255;
        letter->colorTransform.greenOffset = 255;
        letter->colorTransform.blueOffset = 255;
    }
}

// Jumps straight to the place that update() would otherwise approach gradually.
void Alphabet::snapToPosition() {
    if (!isMenuItem)
        return;
    if (changeX)
        setX(menuTargetX());
    if (changeY)
        setY(menuTargetY());
}

void Alphabet::update(double elapsed) {
    if (isMenuItem) {
        // At 60 updates a second each step covers about 0.16 of the remaining distance. The clamp
        // makes a long frame, above roughly 0.104 seconds, land on the target instead of passing
        // it.
        const double lerp = std::clamp(elapsed * 9.6, 0.0, 1.0);
        if (changeX)
            setX(x + (menuTargetX() - x) * lerp);
        if (changeY)
            setY(y + (menuTargetY() - y) * lerp);
    }
    FlxTypedSpriteGroup<AlphaCharacter>::update(elapsed);
}
