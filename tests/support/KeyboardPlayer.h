#pragma once
// A first player on the built-in keys in the solo scheme (accept is ENTER, back ESCAPE, the
// arrows move), as a screen under test reads its controls.

namespace testing_support {

void soloKeyboardPlayer();

}  // namespace testing_support
