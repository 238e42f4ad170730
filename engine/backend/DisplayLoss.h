#pragma once
// When the window system goes away under a running game (the X server stops, the session
// ends), Xlib's default answer is exit(), called from inside whatever drawing or event call
// noticed it: the process's static objects are then torn down while the frame, the audio thread
// and the window are still using them, which corrupts memory and ends in a crash report. Saves
// are written as they change, so leaving at once loses nothing.

namespace backend {

// On the X11 video driver: a lost display connection logs one line and ends the process at
// once with status 1. Elsewhere it does nothing.
void leaveAtOnceWhenTheDisplayIsLost(const char* videoDriver);

}  // namespace backend
