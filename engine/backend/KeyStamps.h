#pragma once
// The times key events carry (Event::time): the moment the key went down (or up) where the
// platform tells it, else the moment the event arrived. A key's time never lies after its
// arrival (a platform clock ahead of ours) nor before the previous key's (keys stay in the
// order they were pressed), so a press is never judged before the one typed ahead of it.

#include <limits>
#include <optional>

namespace backend {

class KeyStamps {
public:
    // The time of a key event that arrived at `arrival` and, where known, went down at `own`
    // (both on the backend's clock).
    double stamp(double arrival, std::optional<double> own = std::nullopt);
    // Forgets the previous key (a new clock).
    void reset() { last_ = -std::numeric_limits<double>::infinity(); }

private:
    double last_ = -std::numeric_limits<double>::infinity();
};

}  // namespace backend
