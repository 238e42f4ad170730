#pragma once
// Trace output: every log line of the game reads "<file>:<line>: <message>", where <file> is the
// source path relative to the repository root. TRACE(message) takes a std::string, a string
// literal or anything with an operator<<.
//
//   TRACE("Settings saved!");
//   TRACE("Song: " + name);
//   TRACE(42);
//
// The sink is replaceable so tests can capture lines (see haxe::Log::Capture).

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace haxe::Log {

/** Receives one finished line, without the trailing newline. */
using Sink = std::function<void(const std::string& line)>;

/** Replaces the sink; an empty function restores the default (stdout). Returns the previous one. */
Sink setSink(Sink sink);

/** The source path relative to the repository root ("source/ClientPrefs.cpp"). */
std::string relativePath(std::string_view file);

/** "<relative file>:<line>: <message>". */
std::string format(std::string_view file, int line, std::string_view message);

/** Formats and hands the line to the sink. */
void trace(std::string_view file, int line, std::string_view message);

/** Turns the argument of TRACE into text. */
template <class T>
std::string toText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

/** Collects every line traced while it lives (and hides them from stdout). Not thread-safe. */
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    /** True when some captured line contains the text. */
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    Sink previous_;
};

}  // namespace haxe::Log

#define TRACE(message) ::haxe::Log::trace(__FILE__, __LINE__, ::haxe::Log::toText(message))
