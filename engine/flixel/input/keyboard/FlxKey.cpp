/*
 * Translates between key codes and their names through one constant table, read in both
 * directions. Both lookups scan it from the top and return the first match, so codes and names
 * must each stay unique for a name to lead back to its code. A key constant added to the header
 * also needs a row here, or toString() gives an empty view and fromString() cannot find it.
 */
#include <flixel/input/keyboard/FlxKey.h>

#include <StringTools.h>

#include <array>
#include <utility>

namespace flixel::input::keyboard {
namespace {

using Entry = std::pair<int, std::string_view>;

// Every key the engine names. Codes missing here have no name.
constexpr std::array kNames = {
    Entry{FlxKey::ANY, "ANY"},
    Entry{FlxKey::NONE, "NONE"},
    Entry{FlxKey::BACKSPACE, "BACKSPACE"},
    Entry{FlxKey::TAB, "TAB"},
    Entry{FlxKey::ENTER, "ENTER"},
    Entry{FlxKey::WINDOWS, "WINDOWS"},
    Entry{FlxKey::SHIFT, "SHIFT"},
    Entry{FlxKey::CONTROL, "CONTROL"},
    Entry{FlxKey::ALT, "ALT"},
    Entry{FlxKey::BREAK, "BREAK"},
    Entry{FlxKey::CAPSLOCK, "CAPSLOCK"},
    Entry{FlxKey::ESCAPE, "ESCAPE"},
    Entry{FlxKey::SPACE, "SPACE"},
    Entry{FlxKey::PAGEUP, "PAGEUP"},
    Entry{FlxKey::PAGEDOWN, "PAGEDOWN"},
    Entry{FlxKey::END, "END"},
    Entry{FlxKey::HOME, "HOME"},
    Entry{FlxKey::LEFT, "LEFT"},
    Entry{FlxKey::UP, "UP"},
    Entry{FlxKey::RIGHT, "RIGHT"},
    Entry{FlxKey::DOWN, "DOWN"},
    Entry{FlxKey::INSERT, "INSERT"},
    Entry{FlxKey::DELETE, "DELETE"},
    Entry{FlxKey::ZERO, "ZERO"},
    Entry{FlxKey::ONE, "ONE"},
    Entry{FlxKey::TWO, "TWO"},
    Entry{FlxKey::THREE, "THREE"},
    Entry{FlxKey::FOUR, "FOUR"},
    Entry{FlxKey::FIVE, "FIVE"},
    Entry{FlxKey::SIX, "SIX"},
    Entry{FlxKey::SEVEN, "SEVEN"},
    Entry{FlxKey::EIGHT, "EIGHT"},
    Entry{FlxKey::NINE, "NINE"},
    Entry{FlxKey::A, "A"},
    Entry{FlxKey::B, "B"},
    Entry{FlxKey::C, "C"},
    Entry{FlxKey::D, "D"},
    Entry{FlxKey::E, "E"},
    Entry{FlxKey::F, "F"},
    Entry{FlxKey::G, "G"},
    Entry{FlxKey::H, "H"},
    Entry{FlxKey::I, "I"},
    Entry{FlxKey::J, "J"},
    Entry{FlxKey::K, "K"},
    Entry{FlxKey::L, "L"},
    Entry{FlxKey::M, "M"},
    Entry{FlxKey::N, "N"},
    Entry{FlxKey::O, "O"},
    Entry{FlxKey::P, "P"},
    Entry{FlxKey::Q, "Q"},
    Entry{FlxKey::R, "R"},
    Entry{FlxKey::S, "S"},
    Entry{FlxKey::T, "T"},
    Entry{FlxKey::U, "U"},
    Entry{FlxKey::V, "V"},
    Entry{FlxKey::W, "W"},
    Entry{FlxKey::X, "X"},
    Entry{FlxKey::Y, "Y"},
    Entry{FlxKey::Z, "Z"},
    Entry{FlxKey::NUMPADZERO, "NUMPADZERO"},
    Entry{FlxKey::NUMPADONE, "NUMPADONE"},
    Entry{FlxKey::NUMPADTWO, "NUMPADTWO"},
    Entry{FlxKey::NUMPADTHREE, "NUMPADTHREE"},
    Entry{FlxKey::NUMPADFOUR, "NUMPADFOUR"},
    Entry{FlxKey::NUMPADFIVE, "NUMPADFIVE"},
    Entry{FlxKey::NUMPADSIX, "NUMPADSIX"},
    Entry{FlxKey::NUMPADSEVEN, "NUMPADSEVEN"},
    Entry{FlxKey::NUMPADEIGHT, "NUMPADEIGHT"},
    Entry{FlxKey::NUMPADNINE, "NUMPADNINE"},
    Entry{FlxKey::NUMPADMULTIPLY, "NUMPADMULTIPLY"},
    Entry{FlxKey::NUMPADPLUS, "NUMPADPLUS"},
    Entry{FlxKey::NUMPADMINUS, "NUMPADMINUS"},
    Entry{FlxKey::NUMPADPERIOD, "NUMPADPERIOD"},
    Entry{FlxKey::NUMPADSLASH, "NUMPADSLASH"},
    Entry{FlxKey::F1, "F1"},
    Entry{FlxKey::F2, "F2"},
    Entry{FlxKey::F3, "F3"},
    Entry{FlxKey::F4, "F4"},
    Entry{FlxKey::F5, "F5"},
    Entry{FlxKey::F6, "F6"},
    Entry{FlxKey::F7, "F7"},
    Entry{FlxKey::F8, "F8"},
    Entry{FlxKey::F9, "F9"},
    Entry{FlxKey::F10, "F10"},
    Entry{FlxKey::F11, "F11"},
    Entry{FlxKey::F12, "F12"},
    Entry{FlxKey::NUMLOCK, "NUMLOCK"},
    Entry{FlxKey::SCROLL_LOCK, "SCROLL_LOCK"},
    Entry{FlxKey::SEMICOLON, "SEMICOLON"},
    Entry{FlxKey::PLUS, "PLUS"},
    Entry{FlxKey::COMMA, "COMMA"},
    Entry{FlxKey::MINUS, "MINUS"},
    Entry{FlxKey::PERIOD, "PERIOD"},
    Entry{FlxKey::SLASH, "SLASH"},
    Entry{FlxKey::GRAVEACCENT, "GRAVEACCENT"},
    Entry{FlxKey::LBRACKET, "LBRACKET"},
    Entry{FlxKey::BACKSLASH, "BACKSLASH"},
    Entry{FlxKey::RBRACKET, "RBRACKET"},
    Entry{FlxKey::QUOTE, "QUOTE"},
    Entry{FlxKey::PRINTSCREEN, "PRINTSCREEN"},
    Entry{FlxKey::MENU, "MENU"},
};

}  // namespace

// The view points at a string literal in the table, so it stays valid for the whole run and the
// caller frees nothing. The two special codes have rows as well: -1 gives "NONE" and -2 gives
// "ANY". Numpad keys keep names of their own, so 187 gives "PLUS" but 107 gives "NUMPADPLUS".
std::string_view FlxKey::toString(int code) {
    for (const Entry& entry : kNames)
        if (entry.first == code)
            return entry.second;
    // Reached for codes between the named ones, such as 10, so a caller that shows the name must
    // cope with an empty view.
    return {};
}

// Names are the table's spellings, so "space" gives 32 and "one" gives 49, but "1" matches no row
// and gives NONE. "any" gives -2, so a result can be negative without being NONE; check the range
// before using it as an array index.
int FlxKey::fromString(std::string_view name) {
    for (const Entry& entry : kNames)
        if (strings::sameIgnoringCase(entry.second, name))
            return entry.first;
    // The same value comes back for the name "NONE" itself, so the result alone does not tell an
    // empty binding from an unknown name.
    return NONE;
}

}  // namespace flixel::input::keyboard
