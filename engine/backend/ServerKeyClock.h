#pragma once
// A display server's key times on our steady clock. An X server stamps each key event with
// its own clock in whole milliseconds (a 32-bit count that wraps every 49.7 days); on the
// machine the game runs on that clock is the monotonic clock our steady clock also reads, so
// the key went down within the millisecond named. A server on another clock (a display over
// the network) is placed by the smallest delay yet seen between a key's server time and its
// arrival: that key came through at once, later ones are placed relative to it.

#include <cstdint>
#include <limits>

namespace backend {

class ServerKeyClock {
public:
    // The moment (monotonic clock, ms) a key stamped `serverMs` by the server went down,
    // given that it arrived at `arrivalMs` (monotonic clock, ms). Never after the arrival.
    double toMonotonicMs(uint32_t serverMs, double arrivalMs);

private:
    // The smallest lag (arrival minus server time, ms) seen yet.
    double smallestLag_ = std::numeric_limits<double>::infinity();
};

}  // namespace backend
