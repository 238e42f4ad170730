/*
 * Installs an Xlib I/O error handler that reports the loss and ends the process without returning
 * to Xlib.
 */
#include <backend/DisplayLoss.h>

#include <cstdlib>
#include <cstring>

#ifdef BVP_HAVE_X11
#include <X11/Xlib.h>
#include <unistd.h>
#endif

namespace backend {

#ifdef BVP_HAVE_X11
namespace {

int onDisplayLost(Display*) {
    // Only async-signal-safe calls: the process is in an unknown state.
    static const char message[] = "The connection to the display was lost; the game ends here.\n";
    [[maybe_unused]] const auto written = ::write(2, message, sizeof message - 1);
    // Skips atexit handlers and static destructors, which plain exit() would run while other
    // threads still use those objects.
    std::_Exit(1);
}

}  // namespace
#endif

void leaveAtOnceWhenTheDisplayIsLost(const char* videoDriver) {
#ifdef BVP_HAVE_X11
    if (videoDriver && std::strcmp(videoDriver, "x11") == 0)
        XSetIOErrorHandler(onDisplayLost);
#else
    (void)videoDriver;
#endif
}

}  // namespace backend
