#pragma once
// The engine log (FlxG::log): notices, warnings and errors as trace lines that name the
// caller's file and line.

#include <source_location>
#include <string>

namespace flixel::system::frontEnds {

class LogFrontEnd {
public:
    // False hides every line.
    bool enabled = true;

    void add(const std::string& text, std::source_location where = std::source_location::current());
    void notice(const std::string& text,
                std::source_location where = std::source_location::current());
    void warn(const std::string& text,
              std::source_location where = std::source_location::current());
    void error(const std::string& text,
               std::source_location where = std::source_location::current());
};

}  // namespace flixel::system::frontEnds
