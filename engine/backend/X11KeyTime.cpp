/*
 * Reads the time the X server gave a key from the raw window events that enableServerKeyTimes must
 * first switch on, since SDL leaves them off by default.
 */
#include <backend/X11KeyTime.h>

#ifdef BVP_HAVE_X11
#include <SDL_syswm.h>
#endif

namespace backend {

bool enableServerKeyTimes() {
#if defined(BVP_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcasecmp(driver, "x11") != 0)
        return false;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return true;
#else
    return false;
#endif
}

std::optional<ServerKey> serverKeyOf(const SDL_Event& event) {
#if defined(BVP_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type != KeyPress && x.type != KeyRelease)
        return std::nullopt;
    // Xlib's time is an unsigned long, often 64 bits wide; the cast keeps the server's 32-bit
    // count.
    return ServerKey{x.type == KeyPress, uint32_t(x.xkey.time)};
#else
    (void)event;
    return std::nullopt;
#endif
}

}  // namespace backend
