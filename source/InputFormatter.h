#pragma once
// Short labels for bound keys, as the key-binding screen shows them.

#include <string>

class InputFormatter {
public:
    /** The label of an engine key code; "---" for no key (-1) and for codes without a name. */
    static std::string getKeyName(int key);
};
