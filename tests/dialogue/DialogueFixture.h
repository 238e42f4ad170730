#pragma once
// Portrait files and small sheets for the dialogue suites, in a throw-away asset folder.

#include "support/CharacterFixture.h"

#include <string>

class DialogueFixture : public CharacterFixture {
protected:
    void addPortrait(const std::string& name, const std::string& json) {
        addAsset("default", "images/dialogue/" + name + ".json", json);
    }

    // A portrait with three expressions: "talk" (loop + idle), "calm" (no loop form) and
    // "shout" (loop name equal to its idle name), on the sheet "dialogue/<image>".
    void addThreeFacePortrait(const std::string& name, const std::string& pos = "left") {
        using character_test::numbered;
        using character_test::operator+;
        addSheet("dialogue/" + name + "sheet", numbered(name + " talk", 3) +
                                                   numbered(name + " rest", 2) +
                                                   numbered(name + " shout", 2));
        addPortrait(name, R"({"image": ")" + name + R"(sheet", "dialogue_pos": ")" + pos +
                              R"(", "scale": 1, "position": [5, 7], "animations": [
            {"anim": "talk", "loop_name": ")" +
                              name + R"( talk", "loop_offsets": [1, 2],
             "idle_name": ")" +
                              name + R"( rest", "idle_offsets": [3, 4]},
            {"anim": "calm", "loop_name": "", "loop_offsets": [5, 6],
             "idle_name": ")" +
                              name + R"( rest", "idle_offsets": [7, 8]},
            {"anim": "shout", "loop_name": ")" +
                              name + R"( shout", "loop_offsets": [9, 10],
             "idle_name": ")" +
                              name + R"( shout", "idle_offsets": [11, 12]}]})");
    }
};
