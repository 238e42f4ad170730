#pragma once
// The small fixed sheets the fuzzed character files are laid on, written once per process into
// the fuzz asset folder: "fuzzsheet" (frames "idle" and "sing") for a character file, and
// "menucharacters/fuzzfig" (frames "idle" and "yay") for a story-menu character file.

#include "fuzz/support/FuzzSupport.h"

namespace fuzz {

inline void writeCharacterSheet() {
    static const bool done = [] {
        writeSparrowSheet(AssetFolder::instance(), "fuzzsheet", {"idle", "sing"}, 4, 40, 30);
        return true;
    }();
    (void)done;
}

inline void writeMenuCharacterSheet() {
    static const bool done = [] {
        writeSparrowSheet(AssetFolder::instance(), "menucharacters/fuzzfig", {"idle", "yay"}, 4, 40,
                          30);
        return true;
    }();
    (void)done;
}

}  // namespace fuzz
