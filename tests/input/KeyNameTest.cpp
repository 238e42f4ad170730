/*
 * Checks the label shown for a key code, from special names and numpad keys to codes that have no
 * key.
 */
#include <gtest/gtest.h>

#include "InputFormatter.h"

namespace {

struct Case {
    int key;
    const char* label;
};

// Numpad keys carry a "#" so that they differ from their main-row twins: 96 gives "#0" and 48
// gives "0". Codes without a name give "---", while keys without a short label get their own name
// with only the first letter in upper case, as in "Scroll_lock".
TEST(InputFormatter, LabelsOfKeyCodes) {
    const Case cases[] = {
        {-1, "---"},
        {1000, "---"},
        {3, "---"},
        {-2, "Any"},
        {32, "Space"},
        {111, "Numpadslash"},
        {145, "Scroll_lock"},
        {112, "F1"},
        {123, "F12"},
        {65, "A"},
        {90, "Z"},
        {109, "#-"},
        {189, "Minus"},
        {107, "#+"},
        {187, "Plus"},
        {17, "Ctrl"},
        {16, "Shift"},
        {8, "BckSpc"},
        {18, "Alt"},
        {20, "Caps"},
        {33, "PgUp"},
        {34, "PgDown"},
        {48, "0"},
        {57, "9"},
        {96, "#0"},
        {105, "#9"},
        {106, "#*"},
        {110, "#."},
        {186, ";"},
        {188, ","},
        {190, "."},
        {192, "`"},
        {219, "["},
        {221, "]"},
        {222, "'"},
        {301, "PrtScrn"},
        {302, "Menu"},
        {13, "Enter"},
        {27, "Escape"},
        {220, "Backslash"},
        {15, "Windows"},
        {19, "Break"},
        {144, "Numlock"},
        {191, "Slash"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputFormatter::getKeyName(c.key), c.label) << "key " << c.key;
}

TEST(InputFormatter, NeverEmpty) {
    // The range runs past both ends of the table above, so it also covers negative and unassigned
    // codes.
    for (int key = -5; key < 400; ++key)
        EXPECT_FALSE(InputFormatter::getKeyName(key).empty()) << "key " << key;
}

}  // namespace
