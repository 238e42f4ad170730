#include <backend/ServerKeyClock.h>

#include <algorithm>
#include <cmath>

namespace backend {

namespace {

// A lag below this means the server counts on our monotonic clock (a key queued for longer
// than a few seconds is a stall, and a later key puts that right).
constexpr double kSameClockLagMs = 5000;

}  // namespace

double ServerKeyClock::toMonotonicMs(uint32_t serverMs, double arrivalMs) {
    // The lag in the server's 32-bit count, so that its wrap does not matter.
    const double whole = std::floor(arrivalMs);
    const auto arrival32 = uint32_t(uint64_t(int64_t(whole)) & 0xFFFFFFFFu);
    const double lag = double(int32_t(arrival32 - serverMs)) + (arrivalMs - whole);
    smallestLag_ = std::min(smallestLag_, lag);
    // On our clock the key went down within the millisecond the server named: its middle is
    // the best guess. On another clock, the fastest key seen came through at once.
    const double base = smallestLag_ >= 0 && smallestLag_ < kSameClockLagMs ? 0.5 : smallestLag_;
    return arrivalMs - std::max(0.0, lag - base);
}

}  // namespace backend
