#include "FPS.h"

namespace openfl::display {

FPS::FPS(double x, double y) {
    this->x = x;
    this->y = y;
}

}  // namespace openfl::display
