/*
 * Turns one character into an animated glyph. The constructor loads the sheet, looks the
 * lower-cased character up in the letter table, builds an animation name from base and style, and
 * falls back to the question mark when nothing plays. Hitbox and vertical offset come last,
 * because they depend on the frame and scale in use. Position offsets are only stored here; the
 * owning text applies them when it lays the letter out.
 */
#include "AlphaCharacter.h"

#include "ClientPrefs.h"
#include "Paths.h"

#include <StringTools.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>

namespace {

using Offsets = std::array<double, 2>;

// Letters and digits get an empty entry, which means their own character as the base name and no
// offsets.
AlphaCharacter::LetterTable makeLetterTable() {
    AlphaCharacter::LetterTable table;
    for (char c = 'a'; c <= 'z'; ++c)
        table[std::string(1, c)] = LetterEntry{};
    for (char c = '0'; c <= '9'; ++c)
        table[std::string(1, c)] = LetterEntry{};
    const std::optional<std::string> none;
    const std::optional<Offsets> no;
    auto entry = [](std::optional<std::string> anim, std::optional<Offsets> normal,
                    std::optional<Offsets> bold) {
        return LetterEntry{anim, normal, bold};
    };
    table["&"] = entry(none, no, Offsets{0, 2});
    table["("] = entry(none, no, Offsets{0, 5});
    table[")"] = entry(none, no, Offsets{0, 5});
    table["*"] = entry(none, Offsets{0, 28}, no);
    table["+"] = entry(none, Offsets{0, 7}, Offsets{0, -12});
    table["-"] = entry(none, Offsets{0, 16}, Offsets{0, -30});
    table["<"] = entry(none, no, Offsets{0, 4});
    table[">"] = entry(none, no, Offsets{0, 4});
    table["'"] = entry("apostrophe", Offsets{0, 32}, no);
    table["\""] = entry("quote", Offsets{0, 32}, Offsets{0, 0});
    table["!"] = entry("exclamation", no, Offsets{0, 10});
    table["?"] = entry("question", no, Offsets{0, 4});
    // The owning text adds the first number to x and subtracts the second from y, so at scale 1
    // this bold glyph sits 44 pixels lower.
    table["."] = entry("period", no, Offsets{0, -44});
    table["\u275D"] = entry("start quote", Offsets{0, 24}, Offsets{0, -5});
    table["\u275E"] = entry("end quote", Offsets{0, 24}, Offsets{0, -5});
    // A key without an entry still counts as drawable, since Alphabet only asks whether the key
    // exists. The constructor then tries the character itself as the base name.
    table["_"] = std::nullopt;
    table["#"] = std::nullopt;
    table["$"] = std::nullopt;
    table["%"] = std::nullopt;
    table[":"] = entry(none, Offsets{0, 2}, no);
    table[";"] = entry(none, Offsets{0, -2}, no);
    table["@"] = std::nullopt;
    table["["] = std::nullopt;
    table["]"] = entry(none, Offsets{0, -1}, no);
    table["^"] = entry(none, Offsets{0, 28}, no);
    table[","] = entry("comma", Offsets{0, -6}, no);
    table["\\"] = entry("back slash", Offsets{0, 0}, no);
    table["/"] = entry("forward slash", Offsets{0, 0}, no);
    table["|"] = std::nullopt;
    table["~"] = entry(none, Offsets{0, 16}, no);
    return table;
}

}  // namespace

const AlphaCharacter::LetterTable AlphaCharacter::allLetters = makeLetterTable();

// Only the first byte is tested, so a multi-byte UTF-8 character is never a letter here.
bool AlphaCharacter::isTypeAlphabet(const std::string& c) {
    if (c.empty())
        return false;
    const unsigned char code = static_cast<unsigned char>(c[0]);
    return (code >= 65 && code <= 90) || (code >= 97 && code <= 122);
}

AlphaCharacter::AlphaCharacter(double x, double y, const std::string& character, bool bold,
                               const LetterScale* textScale)
    : flixel::FlxSprite(x, y), textScale(textScale) {
    set_image("alphabet");
    antialiasing = ClientPrefs::globalAntialiasing;

    const std::string lower = strings::lowerCase(character);
    // A character missing from the table borrows the whole "?" entry, its offsets and its base
    // name "question" included.
    const std::optional<LetterEntry>* entry = &allLetters.at("?");
    if (auto it = allLetters.find(lower); it != allLetters.end())
        entry = &it->second;

    std::string suffix;
    if (bold) {
        suffix = " bold";
        if (*entry && (*entry)->offsetsBold)
            letterOffset = *(*entry)->offsetsBold;
    } else if (isTypeAlphabet(lower)) {
        suffix = character == lower ? " lowercase" : " uppercase";
    } else {
        suffix = " normal";
        if (*entry && (*entry)->offsets)
            letterOffset = *(*entry)->offsets;
    }

    const std::string base = *entry && (*entry)->anim ? *(*entry)->anim : lower;
    addGlyphAnimation(base + suffix);
    // No current animation means the sheet had no such glyph. The table may know a character the
    // sheet lacks, so this second fallback is separate from the lookup above.
    if (!animation.curAnim) {
        if (suffix != " bold")
            suffix = " normal";
        addGlyphAnimation("question" + suffix);
    }
    updateHitbox();
    updateLetterOffset();
}

void AlphaCharacter::addGlyphAnimation(const std::string& name) {
    animation.addByPrefix(name, name, 24);
    if (animation.exists(name))
        animation.play(name, true);
}

// The constructor calls this before any animation exists, so only frames and scale are set then.
// On a later call the name is copied first, as it has to outlast the change of frames.
std::string AlphaCharacter::set_image(const std::string& name) {
    const std::string playing = animation.curAnim ? animation.curAnim->name : std::string();
    image_ = name;
    setFrames(Paths::sparrowFrames(name));
    if (textScale)
        scale.set(textScale->x, textScale->y);
    alignOffset = 0;
    if (!playing.empty()) {
        addGlyphAnimation(playing);
        updateHitbox();
        updateLetterOffset();
    }
    return name;
}

// Reads the current height and subtracts from the current offset, so call it once after each
// updateHitbox, which resets both. With a height of 70, offset.y drops by 40 and the glyph is
// drawn 40 pixels lower.
void AlphaCharacter::updateLetterOffset() {
    if (!animation.curAnim)
        return;
    const std::string& name = animation.curAnim->name;
    if (name.ends_with("bold"))
        return;
    offset.y -= 110 - height;
}
