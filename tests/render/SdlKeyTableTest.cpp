/*
 * Checks how SDL keys become engine key codes, from two sides. One test sends pairs of key and
 * scancode through engineKeyCode and compares the results with fixed numbers, including the
 * fallback to the key's position and the keys without a code. The other walks the raw table behind
 * sdlKeyTable and checks its form, whatever the numbers are. Both call free functions, so no
 * backend, window or event queue is involved.
 */
#include <backend/SdlKeyTable.h>

#include <gtest/gtest.h>

#include <set>

namespace {

using backend::engineKeyCode;

// The key is the symbol the layout gives, the scancode the physical position. A case needs both,
// since the position counts when the symbol is not in the table.
struct KeyCase {
    SDL_Keycode key;
    SDL_Scancode scancode;
    int expected;
};

// Saved bindings hold these numbers: any change here breaks players' key settings.
TEST(SdlKeyTable, MapsSdlKeysToTheStableEngineCodes) {
    // Apart from KEY_NONE the expected codes are literals, so changing an engine constant fails
    // here too. Several SDL keys may share a code: both Shifts give 16 and both Enters 13. The
    // keypad digits stay apart from the top row, 96 against 48 for zero. Codes such as 301 do not
    // fit in a byte.
    const KeyCase cases[] = {
        {SDLK_a, SDL_SCANCODE_A, 65},
        {SDLK_z, SDL_SCANCODE_Z, 90},
        {SDLK_d, SDL_SCANCODE_D, 68},
        {SDLK_0, SDL_SCANCODE_0, 48},
        {SDLK_9, SDL_SCANCODE_9, 57},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
        {SDLK_LALT, SDL_SCANCODE_LALT, 18},
        {SDLK_RALT, SDL_SCANCODE_RALT, 18},
        {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 20},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
        {SDLK_END, SDL_SCANCODE_END, 35},
        {SDLK_HOME, SDL_SCANCODE_HOME, 36},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, 45},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
        {SDLK_F1, SDL_SCANCODE_F1, 112},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
        {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107},
        {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110},
        {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, 188},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192},
        {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219},
        {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220},
        {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
        {SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 301},
        {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, 302},
        {SDLK_LGUI, SDL_SCANCODE_LGUI, 15},
        {SDLK_RGUI, SDL_SCANCODE_RGUI, 15},
        {SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, 145},
        {SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 144},
        {SDLK_PAUSE, SDL_SCANCODE_PAUSE, 19},
        // The layout decides letters: an AZERTY "A" sits where QWERTY has "Q".
        {SDLK_a, SDL_SCANCODE_Q, 65},
        // A symbol outside the table falls back to the key's US position.
        {0x0444 /* Cyrillic ef */, SDL_SCANCODE_A, 65},
        {0x00E9 /* e acute on the 2 key */, SDL_SCANCODE_2, 50},
        // Keys the engine has no code for.
        {SDLK_F20, SDL_SCANCODE_F20, backend::KEY_NONE},
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, backend::KEY_NONE},
    };
    // A mismatch does not stop the loop, so one run lists all the wrong keys; the message names
    // the SDL key in hex and the scancode in decimal.
    for (const auto& c : cases) {
        EXPECT_EQ(engineKeyCode(c.key, c.scancode), c.expected)
            << "SDL key 0x" << std::hex << c.key << " scancode " << std::dec << c.scancode;
    }
}

TEST(SdlKeyTable, EverySdlKeyAppearsOnceAndNeverAsTheNonKeyConstants) {
    std::size_t count = 0;
    const backend::SdlKeyMapping* table = backend::sdlKeyTable(count);
    // An empty table would pass the loop below without a single check.
    ASSERT_GT(count, 0u);
    std::set<SDL_Keycode> seen;
    for (std::size_t i = 0; i < count; ++i) {
        // insert reports false in second when the key is already in the set. Only the SDL key must
        // be unique; engine codes may repeat, as with left and right Shift.
        EXPECT_TRUE(seen.insert(table[i].key).second) << "duplicate SDL key " << table[i].key;
        EXPECT_GT(table[i].engineCode, 0) << "ANY and NONE are not keys";
    }
}

}  // namespace
