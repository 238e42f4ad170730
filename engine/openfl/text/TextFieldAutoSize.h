#pragma once
// How a text field sizes itself to its text: NONE keeps the size it was given; LEFT, CENTER and
// RIGHT fit it to the text, growing away from the left edge, the centre or the right edge.

namespace openfl::text {

enum class TextFieldAutoSize { NONE, LEFT, CENTER, RIGHT };

}  // namespace openfl::text
