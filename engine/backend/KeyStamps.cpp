/*
 * Limits a key's time to its arrival, then raises it to the previous key's time if needed.
 */
#include <backend/KeyStamps.h>

#include <algorithm>
#include <cmath>

namespace backend {

double KeyStamps::stamp(double arrival, std::optional<double> own) {
    double time = arrival;
    if (own && std::isfinite(*own))
        time = std::min(*own, arrival);
    time = std::max(time, last_);
    last_ = time;
    return time;
}

}  // namespace backend
