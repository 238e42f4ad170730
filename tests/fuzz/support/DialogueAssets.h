#pragma once
// The speech bubble sheet and one portrait the dialogue box needs, written once per process into
// the fuzz asset folder, so a fuzzed dialogue or portrait file meets the box it plays in.

#include "fuzz/support/FuzzSupport.h"

#include <string>
#include <vector>

namespace fuzz {

/** Portrait "fuzzface" (sheet "dialogue/fuzzfacesheet" with "fuzzface talk" frames), the
 *  bubble sheet "speech_bubble" with every prefix the box plays, and letters of the alphabet. */
inline void writeDialogueAssets() {
    static const bool done = [] {
        AssetFolder& folder = AssetFolder::instance();
        writeSparrowSheet(
            folder, "speech_bubble",
            {"speech bubble normal", "Speech Bubble Normal Open", "AHH speech bubble",
             "speech bubble loud open", "speech bubble middle", "Speech Bubble Middle Open",
             "AHH Speech Bubble middle", "speech bubble Middle loud open"},
            2, 60, 30);
        // The letters the box types its text with.
        std::vector<std::string> letters;
        for (char c = 'a'; c <= 'z'; ++c) {
            letters.push_back(std::string(1, c) + " lowercase");
            letters.push_back(std::string(1, c) + " uppercase");
        }
        for (const char* mark : {"question", "exclamation", "period", "comma", "apostrophe"})
            letters.push_back(std::string(mark) + " normal");
        writeSparrowSheet(folder, "alphabet", letters, 1, 10, 12);
        writeSparrowSheet(folder, "dialogue/fuzzfacesheet", {"fuzzface talk"}, 3, 30, 40);
        folder.write("images/dialogue/fuzzface.json", R"({"image": "fuzzfacesheet",
            "dialogue_pos": "left", "scale": 1, "position": [0, 0],
            "animations": [{"anim": "talk", "loop_name": "fuzzface talk",
                            "idle_name": "fuzzface talk", "loop_offsets": [0, 0],
                            "idle_offsets": [0, 0]}]})");
        return true;
    }();
    (void)done;
}

}  // namespace fuzz
