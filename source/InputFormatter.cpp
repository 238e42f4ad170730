/*
 * Tries three sources in order and returns the first label found: a table of fixed labels, a digit
 * worked out from the code's place in its range, and last the engine's own name with its case
 * changed.
 */
#include "InputFormatter.h"

#include <StringTools.h>
#include <flixel/input/keyboard/FlxKey.h>

using flixel::input::keyboard::FlxKey;

namespace {

// Keys whose engine name is too long or not what the key shows.
const char* fixedLabel(int key) {
    switch (key) {
        case FlxKey::NONE:
            return "---";
        case FlxKey::BACKSPACE:
            return "BckSpc";
        case FlxKey::CONTROL:
            return "Ctrl";
        case FlxKey::ALT:
            return "Alt";
        case FlxKey::CAPSLOCK:
            return "Caps";
        case FlxKey::PAGEUP:
            return "PgUp";
        case FlxKey::PAGEDOWN:
            return "PgDown";
        case FlxKey::NUMPADMULTIPLY:
            return "#*";
        case FlxKey::NUMPADPLUS:
            return "#+";
        case FlxKey::NUMPADMINUS:
            return "#-";
        case FlxKey::NUMPADPERIOD:
            return "#.";
        case FlxKey::SEMICOLON:
            return ";";
        case FlxKey::COMMA:
            return ",";
        case FlxKey::PERIOD:
            return ".";
        case FlxKey::GRAVEACCENT:
            return "`";
        case FlxKey::LBRACKET:
            return "[";
        case FlxKey::RBRACKET:
            return "]";
        case FlxKey::QUOTE:
            return "'";
        case FlxKey::PRINTSCREEN:
            return "PrtScrn";
        default:
            // Null is no label: it sends getKeyName on to its digit ranges and the engine name.
            return nullptr;
    }
}

}  // namespace

std::string InputFormatter::getKeyName(int key) {
    if (const char* label = fixedLabel(key))
        return label;
    // Relies on the digit codes being consecutive: ZERO + 7 gives "7".
    if (key >= FlxKey::ZERO && key <= FlxKey::NINE)
        return std::string(1, static_cast<char>('0' + (key - FlxKey::ZERO)));
    // The leading # keeps keypad digits apart from the top row: NUMPADZERO + 7 gives "#7", not
    // "7".
    if (key >= FlxKey::NUMPADZERO && key <= FlxKey::NUMPADNINE)
        return {'#', static_cast<char>('0' + (key - FlxKey::NUMPADZERO))};

    std::string name(FlxKey::toString(key));
    // Without this an unnamed code would yield an empty label.
    if (name.empty())
        return "---";
    std::string label;
    label.reserve(name.size());
    // Only the first character is raised and the rest are lowered, so "ENTER" becomes "Enter".
    for (std::size_t i = 0; i < name.size(); ++i) {
        label += i == 0 ? strings::upperAscii(name[i]) : strings::lowerAscii(name[i]);
    }
    return label;
}
