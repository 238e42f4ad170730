#include "Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace haxe::Log {
namespace {

void writeToStdout(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

Sink& currentSink() {
    static Sink sink;
    return sink;
}

// Lines come from the presence and audio threads too; one line is handed on at a time.
// Recursive, so a sink that itself traces does not deadlock.
std::recursive_mutex& sinkLock() {
    static std::recursive_mutex lock;
    return lock;
}

}  // namespace

Sink setSink(Sink sink) {
    std::lock_guard<std::recursive_mutex> hold(sinkLock());
    return std::exchange(currentSink(), std::move(sink));
}

std::string relativePath(std::string_view file) {
    // __FILE__ is absolute in our builds; the path below the repository root starts at one of
    // the top-level code folders, so cut just before the first of them (a deeper folder may
    // reuse one of these names, as engine/lime/tools/ would).
    static constexpr std::string_view roots[] = {"/source/", "/engine/", "/tools/",
                                                 "/tests/",  "/bench/",  "/entry/"};
    std::size_t best = std::string_view::npos;
    for (std::string_view root : roots) {
        std::size_t at = file.find(root);
        if (at != std::string_view::npos && (best == std::string_view::npos || at < best))
            best = at;
    }
    if (best != std::string_view::npos)
        return std::string(file.substr(best + 1));
    return std::string(file);
}

std::string format(std::string_view file, int line, std::string_view message) {
    std::string out = relativePath(file);
    out += ':';
    out += std::to_string(line);
    out += ": ";
    out += message;
    return out;
}

void trace(std::string_view file, int line, std::string_view message) {
    std::string text = format(file, line, message);
    std::lock_guard<std::recursive_mutex> hold(sinkLock());
    const Sink& sink = currentSink();
    if (sink)
        sink(text);
    else
        writeToStdout(text);
}

Capture::Capture() {
    previous_ = setSink([this](const std::string& line) { lines_.push_back(line); });
}

Capture::~Capture() {
    setSink(std::move(previous_));
}

bool Capture::contains(std::string_view text) const {
    for (const std::string& line : lines_)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

}  // namespace haxe::Log
