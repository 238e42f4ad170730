/*
 * Turns SDL keys into the engine's own key codes in two tries. engineKeyCode first searches the
 * table by keycode, so the keyboard layout decides; when the symbol is not there, it goes by the
 * scancode, the key's physical place. Nothing here changes at run time, so the functions can be
 * called in any order.
 */
#include <backend/SdlKeyTable.h>

#include <iterator>

namespace backend {

namespace {

// Several SDL keys may share one engine code (either Shift gives 16, either Enter 13), so a code
// does not lead back to a single key. An SDL key should stand here once, since lookUp stops at its
// first match.
constexpr SdlKeyMapping kTable[] = {
    // control keys
    {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},
    {SDLK_RETURN, 13},
    {SDLK_RETURN2, 13},
    {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},
    {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},
    {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},
    {SDLK_RALT, 18},
    {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},
    {SDLK_SPACE, 32},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},
    {SDLK_HOME, 36},
    {SDLK_LEFT, 37},
    {SDLK_UP, 38},
    {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},
    {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},
    {SDLK_LGUI, 15},
    {SDLK_RGUI, 15},
    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
    {SDLK_PRINTSCREEN, 301},
    {SDLK_APPLICATION, 302},
    {SDLK_MENU, 302},
    // digits row
    {SDLK_0, 48},
    {SDLK_1, 49},
    {SDLK_2, 50},
    {SDLK_3, 51},
    {SDLK_4, 52},
    {SDLK_5, 53},
    {SDLK_6, 54},
    {SDLK_7, 55},
    {SDLK_8, 56},
    {SDLK_9, 57},
    // letters
    {SDLK_a, 65},
    {SDLK_b, 66},
    {SDLK_c, 67},
    {SDLK_d, 68},
    {SDLK_e, 69},
    {SDLK_f, 70},
    {SDLK_g, 71},
    {SDLK_h, 72},
    {SDLK_i, 73},
    {SDLK_j, 74},
    {SDLK_k, 75},
    {SDLK_l, 76},
    {SDLK_m, 77},
    {SDLK_n, 78},
    {SDLK_o, 79},
    {SDLK_p, 80},
    {SDLK_q, 81},
    {SDLK_r, 82},
    {SDLK_s, 83},
    {SDLK_t, 84},
    {SDLK_u, 85},
    {SDLK_v, 86},
    {SDLK_w, 87},
    {SDLK_x, 88},
    {SDLK_y, 89},
    {SDLK_z, 90},
    // numeric keypad
    {SDLK_KP_0, 96},
    {SDLK_KP_1, 97},
    {SDLK_KP_2, 98},
    {SDLK_KP_3, 99},
    {SDLK_KP_4, 100},
    {SDLK_KP_5, 101},
    {SDLK_KP_6, 102},
    {SDLK_KP_7, 103},
    {SDLK_KP_8, 104},
    {SDLK_KP_9, 105},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},
    // function keys
    {SDLK_F1, 112},
    {SDLK_F2, 113},
    {SDLK_F3, 114},
    {SDLK_F4, 115},
    {SDLK_F5, 116},
    {SDLK_F6, 117},
    {SDLK_F7, 118},
    {SDLK_F8, 119},
    {SDLK_F9, 120},
    {SDLK_F10, 121},
    {SDLK_F11, 122},
    {SDLK_F12, 123},
    // punctuation
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},
    {SDLK_PLUS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

// A plain scan in table order. KEY_NONE is -1, which no row uses as its code, so it can only mean
// that nothing matched.
int lookUp(SDL_Keycode key) {
    for (const auto& m : kTable) {
        if (m.key == key)
            return m.engineCode;
    }
    return KEY_NONE;
}

}  // namespace

const SdlKeyMapping* sdlKeyTable(std::size_t& count) {
    // The array has no end marker, so a caller must stop at count.
    count = std::size(kTable);
    return kTable;
}

int engineKeyCode(SDL_Keycode key, SDL_Scancode scancode) {
    const int code = lookUp(key);
    if (code != KEY_NONE)
        return code;
    // The key's place on a US keyboard: SDL's default keymap for that scancode.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        // SDL numbers the letter scancodes in a row from A to Z, so the offset gives the code: the
        // key in the US D position is 65 + 3 = 68, even where the layout puts a Cyrillic letter on
        // it.
        return 65 + (scancode - SDL_SCANCODE_A);
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return 49 + (scancode - SDL_SCANCODE_1);
    }
    // SDL places the 0 scancode after 9, so it cannot join the range above and gets its own case.
    // The codes below must equal the table's for the same keys, or a binding would change with the
    // layout.
    switch (scancode) {
        case SDL_SCANCODE_0:
            return 48;
        case SDL_SCANCODE_SEMICOLON:
            return 186;
        case SDL_SCANCODE_EQUALS:
            return 187;
        case SDL_SCANCODE_COMMA:
            return 188;
        case SDL_SCANCODE_MINUS:
            return 189;
        case SDL_SCANCODE_PERIOD:
            return 190;
        case SDL_SCANCODE_SLASH:
            return 191;
        case SDL_SCANCODE_GRAVE:
            return 192;
        case SDL_SCANCODE_LEFTBRACKET:
            return 219;
        case SDL_SCANCODE_BACKSLASH:
            return 220;
        case SDL_SCANCODE_RIGHTBRACKET:
            return 221;
        case SDL_SCANCODE_APOSTROPHE:
            return 222;
        default:
            return KEY_NONE;
    }
}

}  // namespace backend
