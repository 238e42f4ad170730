/*
 * Keeps clipboard text in SDL while its video subsystem is up, else in one string of the process.
 * The choice is made afresh on each call, so text stored in memory is not carried over once video
 * starts.
 */
#include <lime/system/Clipboard.h>

#include <Log.h>
#include <process/ProcessReset.h>

#include <SDL.h>

namespace lime::system {

namespace {
std::string& memoryText() {
    static std::string text;
    return text;
}

bool systemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

std::optional<std::string> Clipboard::text() {
    if (!systemClipboard()) {
        if (memoryText().empty())
            return std::nullopt;
        return memoryText();
    }
    if (!SDL_HasClipboardText())
        return std::nullopt;
    char* raw = SDL_GetClipboardText();
    std::string text = raw ? raw : "";
    // SDL hands over its own allocation, which must go back through SDL_free after the copy.
    SDL_free(raw);
    if (text.empty())
        return std::nullopt;
    return text;
}

void Clipboard::setText(const std::string& text) {
    if (!systemClipboard()) {
        memoryText() = text;
        return;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0)
        TRACE(std::string("Cannot set the clipboard text: ") + SDL_GetError());
}

BVP_ENGINE_RESET(Clipboard, [] { memoryText().clear(); });

}  // namespace lime::system
