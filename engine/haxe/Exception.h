#pragma once
// The project's base class for errors that are meant to reach the crash handler with a
// message. Its stack is recorded when it is thrown (as for every C++ throw, see CallStack.h),
// so code that throws it needs to do nothing more.
//
//   throw haxe::Exception("Unexpected null gamepad. id:" + std::to_string(id));

#include <stdexcept>
#include <string>

namespace haxe {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    explicit Exception(const char* message) : std::runtime_error(message) {}

    /** The text the error was made with. */
    std::string message() const { return what(); }
};

}  // namespace haxe
