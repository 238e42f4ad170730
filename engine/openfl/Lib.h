#pragma once
// The root display object (Lib::current), a child of the window's stage, and its loader
// information with the uncaught-error events.

#include <openfl/display/LoaderInfo.h>
#include <openfl/display/MovieClip.h>

#include <memory>

namespace openfl {

class Lib {
public:
    // Never destroyed at exit: the display list under it may still be reached by the last
    // handlers that run (a crash handler ending the process from inside a frame).
    static std::shared_ptr<openfl::display::MovieClip>& current;

    // A fresh root with fresh loader information (the window does this when it makes its
    // stage; tests that build several applications get a clean root each time).
    static void resetRoot();
};

}  // namespace openfl
