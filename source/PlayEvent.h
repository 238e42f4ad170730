#pragma once
// One pending song event of the play: the name, two values as text (empty when the file gave
// none), and the song time in ms at which it fires (its chart time plus the audio delay, less
// its early trigger).

#include <string>

struct PlayEvent {
    double strumTime = 0;
    std::string event;
    std::string value1;
    std::string value2;
};
