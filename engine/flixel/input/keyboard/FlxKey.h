#pragma once
// Engine key codes. Saved key bindings hold these numbers, so they never change: letters and
// digits are their ASCII codes, the rest follow the browser-style key codes the bindings were
// first written with (LEFT = 37, ENTER = 13, PLUS = 187, ...). ANY and NONE are not keys:
// ANY asks about every key at once, NONE is an empty binding.

#include <string_view>

namespace flixel::input::keyboard {

struct FlxKey {
    static constexpr int ANY = -2;
    static constexpr int NONE = -1;

    static constexpr int BACKSPACE = 8;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int WINDOWS = 15;
    static constexpr int SHIFT = 16;
    static constexpr int CONTROL = 17;
    static constexpr int ALT = 18;
    static constexpr int BREAK = 19;
    static constexpr int CAPSLOCK = 20;
    static constexpr int ESCAPE = 27;
    static constexpr int SPACE = 32;
    static constexpr int PAGEUP = 33;
    static constexpr int PAGEDOWN = 34;
    static constexpr int END = 35;
    static constexpr int HOME = 36;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int INSERT = 45;
    static constexpr int DELETE = 46;

    static constexpr int ZERO = 48;
    static constexpr int ONE = 49;
    static constexpr int TWO = 50;
    static constexpr int THREE = 51;
    static constexpr int FOUR = 52;
    static constexpr int FIVE = 53;
    static constexpr int SIX = 54;
    static constexpr int SEVEN = 55;
    static constexpr int EIGHT = 56;
    static constexpr int NINE = 57;

    static constexpr int A = 65;
    static constexpr int B = 66;
    static constexpr int C = 67;
    static constexpr int D = 68;
    static constexpr int E = 69;
    static constexpr int F = 70;
    static constexpr int G = 71;
    static constexpr int H = 72;
    static constexpr int I = 73;
    static constexpr int J = 74;
    static constexpr int K = 75;
    static constexpr int L = 76;
    static constexpr int M = 77;
    static constexpr int N = 78;
    static constexpr int O = 79;
    static constexpr int P = 80;
    static constexpr int Q = 81;
    static constexpr int R = 82;
    static constexpr int S = 83;
    static constexpr int T = 84;
    static constexpr int U = 85;
    static constexpr int V = 86;
    static constexpr int W = 87;
    static constexpr int X = 88;
    static constexpr int Y = 89;
    static constexpr int Z = 90;

    static constexpr int NUMPADZERO = 96;
    static constexpr int NUMPADONE = 97;
    static constexpr int NUMPADTWO = 98;
    static constexpr int NUMPADTHREE = 99;
    static constexpr int NUMPADFOUR = 100;
    static constexpr int NUMPADFIVE = 101;
    static constexpr int NUMPADSIX = 102;
    static constexpr int NUMPADSEVEN = 103;
    static constexpr int NUMPADEIGHT = 104;
    static constexpr int NUMPADNINE = 105;
    static constexpr int NUMPADMULTIPLY = 106;
    static constexpr int NUMPADPLUS = 107;
    static constexpr int NUMPADMINUS = 109;
    static constexpr int NUMPADPERIOD = 110;
    static constexpr int NUMPADSLASH = 111;

    static constexpr int F1 = 112;
    static constexpr int F2 = 113;
    static constexpr int F3 = 114;
    static constexpr int F4 = 115;
    static constexpr int F5 = 116;
    static constexpr int F6 = 117;
    static constexpr int F7 = 118;
    static constexpr int F8 = 119;
    static constexpr int F9 = 120;
    static constexpr int F10 = 121;
    static constexpr int F11 = 122;
    static constexpr int F12 = 123;

    static constexpr int NUMLOCK = 144;
    static constexpr int SCROLL_LOCK = 145;
    static constexpr int SEMICOLON = 186;
    static constexpr int PLUS = 187;
    static constexpr int COMMA = 188;
    static constexpr int MINUS = 189;
    static constexpr int PERIOD = 190;
    static constexpr int SLASH = 191;
    static constexpr int GRAVEACCENT = 192;
    static constexpr int LBRACKET = 219;
    static constexpr int BACKSLASH = 220;
    static constexpr int RBRACKET = 221;
    static constexpr int QUOTE = 222;
    static constexpr int PRINTSCREEN = 301;
    static constexpr int MENU = 302;

    /** One above the largest key code; codes 0 .. LIMIT-1 can be pressed. */
    static constexpr int LIMIT = 303;

    /** The upper-case name of a code ("SPACE", "NUMPADSLASH"), or empty when it has none. */
    static std::string_view toString(int code);
    /** The code of a name, case-insensitive; NONE when no key has that name. */
    static int fromString(std::string_view name);
};

}  // namespace flixel::input::keyboard
