#pragma once
// The text helpers shared by the engine, the game and its tools: case folding, comparing
// without case, trimming and replacing. Prefixes and suffixes need none: std::string's
// starts_with and ends_with serve. Case folding is ASCII only; other bytes (UTF-8 included)
// pass through unchanged.

#include <cstddef>
#include <string>
#include <string_view>

namespace strings {

inline char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

inline char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

inline std::string lowerCase(std::string text) {
    for (char& c : text)
        c = lowerAscii(c);
    return text;
}

inline std::string upperCase(std::string text) {
    for (char& c : text)
        c = upperAscii(c);
    return text;
}

// The same text once ASCII letters are folded to one case ("Space" and "SPACE").
inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

// Space, tab, line feed, vertical tab, form feed and carriage return.
inline bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// `text` without the white space at either end.
inline std::string trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

// Replaces every occurrence of `from` in `text` by `to`, left to right; replacements are not
// searched again. An empty `from` leaves the text as it is.
inline std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty())
        return text;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

}  // namespace strings
