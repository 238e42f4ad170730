#pragma once
// SDL keys -> the engine's key codes (the Flash-style codes saved key bindings hold).
//
// The table must never change meaning: a saved binding of 37 is the left arrow forever.
// Letters, digits and punctuation follow the keyboard layout (the SDL keycode); a key whose
// layout symbol is not in the table (a non-Latin layout) falls back to its physical position.

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>

#include <cstddef>

namespace backend {

// Engine constants that are not keys.
inline constexpr int KEY_ANY = -2;
inline constexpr int KEY_NONE = -1;

struct SdlKeyMapping {
    SDL_Keycode key;
    int engineCode;
};

// The whole table, for tools and tests.
const SdlKeyMapping* sdlKeyTable(std::size_t& count);

// The engine code of a key, or KEY_NONE when the key has none.
int engineKeyCode(SDL_Keycode key, SDL_Scancode scancode);

}  // namespace backend
