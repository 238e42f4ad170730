#pragma once
// Horizontal alignment of a text field's lines.

#include <openfl/text/TextLayout.h>

namespace openfl::text {

using TextFormatAlign = TextAlign;

}  // namespace openfl::text
