// The clipboard's text: in memory while no SDL video is up, SDL's own once it is, and in both
// an empty clipboard reads as no text.

#include "support/GameTest.h"

#include <lime/system/Clipboard.h>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using lime::system::Clipboard;
using ClipboardTest = testing_support::GameTest;

// Copies, reads back, then empties whichever clipboard is in use.
void expectRoundTrip() {
    EXPECT_EQ(Clipboard::text(), std::nullopt);
    Clipboard::setText("Week 1\tsongs: \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(Clipboard::text(), "Week 1\tsongs: \xC3\xA9t\xC3\xA9");
    Clipboard::setText("");
    EXPECT_EQ(Clipboard::text(), std::nullopt);
}

TEST_F(ClipboardTest, HeadlessTheClipboardIsKeptInMemoryUntilTheNextReset) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    expectRoundTrip();
    Clipboard::setText("kept");
    testing_support::resetAll();
    EXPECT_EQ(Clipboard::text(), std::nullopt);
}

TEST_F(ClipboardTest, WithSdlVideoUpTheSystemClipboardIsUsed) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_SetClipboardText("");
    expectRoundTrip();
    SDL_SetClipboardText("from another program");
    EXPECT_EQ(Clipboard::text(), "from another program");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
