#pragma once
// The system clipboard's text: SDL's clipboard while SDL's video is up (a real window), else
// one kept in memory (headless runs and tests), so copy and paste behave the same in both.
// An empty clipboard and one holding "" both read as no text.

#include <optional>
#include <string>

namespace lime::system {

class Clipboard {
public:
    static std::optional<std::string> text();
    // Empty text clears the clipboard.
    static void setText(const std::string& text);
};

}  // namespace lime::system
