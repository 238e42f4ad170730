#pragma once
// Whether a bitmap is moved to whole pixels when drawn: AUTO snaps it when it is shown unscaled
// and unrotated, which keeps an untransformed piece sharp.

namespace openfl::display {

enum class PixelSnapping { NEVER, AUTO, ALWAYS };

}  // namespace openfl::display
