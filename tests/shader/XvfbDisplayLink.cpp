// The private X server helper of the renderer suite, built into this suite as well.
#include "../render/XvfbDisplay.cpp"
