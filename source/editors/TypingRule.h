#pragma once
// While the user types into a text input, the keys typed must not act: the editor's own keys
// are off and the volume keys do nothing, so "0", "+" and "-" land in the text instead of
// muting the game or changing its volume. The editor runs this first in its update, before it
// reads any key of its own, and handles its keys only when it returns true.

namespace editors {

class TypingRule {
public:
    // An input with the focus: the mute, volume-down and volume-up key lists are emptied and
    // the result is false. None: the title screen's lists are back and the result is true.
    static bool apply(bool anyInputHasFocus);
};

}  // namespace editors
