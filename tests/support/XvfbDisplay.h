#pragma once
// A private X server for tests that need a real window: Xvfb on a free display, with DISPLAY
// pointing at it while the object lives.

#include <sys/types.h>
#include <string>

namespace testing_support {

class XvfbDisplay {
public:
    // Starts Xvfb with one screen of that size; ok() is false when Xvfb is missing or fails.
    explicit XvfbDisplay(int width = 640, int height = 480);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool ok() const { return pid_ > 0 && !display_.empty(); }
    const std::string& display() const { return display_; }
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
    std::string error_;
};

}  // namespace testing_support
