#pragma once
// One animation of a character file: its name in the game, the frame-name prefix in the sheet,
// frame rate, looping, optional frame indices and an optional drawing offset. A view over the
// file's record; a missing key reads as its default.

#include <Dynamic.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

class CharacterAnimation {
public:
    CharacterAnimation() = default;
    explicit CharacterAnimation(Dynamic record) : data(std::move(record)) {}

    Dynamic data;

    // The animation's name in the game ("idle", "singLEFT", ...); "null" when missing.
    std::string anim() const;
    // The frame-name prefix in the sheet; "null" when missing.
    std::string name() const;
    // Frames per second; a fraction is dropped; 0 when missing.
    int fps() const { return data["fps"].asInt(0); }
    // A number counts as true when it is not 0.
    bool loop() const;
    // The frame positions among the prefix's frames; empty when missing or not an array.
    std::vector<int> indices() const;
    // The drawing offset; none unless "offsets" is an array of at least two numbers.
    std::optional<std::array<double, 2>> offsets() const;
};
