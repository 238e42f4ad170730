#pragma once
// The character file "characters/<name>.json": sheet, scale, stage and camera offsets, health
// icon and colour, flip, smoothing, sing hold factor and the animations. A view over the parsed
// record; every accessor gives the value a missing key stands for, and keys this class does not
// name stay in the record for the editor to write back.

#include "CharacterAnimation.h"

#include <Dynamic.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

class CharacterDefinition {
public:
    CharacterDefinition() = default;
    explicit CharacterDefinition(Dynamic record) : data(std::move(record)) {}

    Dynamic data;

    // The sheet's image key under "images/"; null when missing.
    std::optional<std::string> image() const;
    // Null when missing or not a number.
    std::optional<double> scale() const;
    // Null unless an array of at least two numbers.
    std::optional<std::array<double, 2>> position() const;
    std::optional<std::array<double, 2>> cameraPosition() const;
    std::optional<std::string> healthIcon() const;
    double singDuration() const { return data["sing_duration"].asFloat(0); }
    bool flipX() const { return data["flip_x"].asBool(false); }
    bool noAntialiasing() const { return data["no_antialiasing"].asBool(false); }
    // Null unless an array of at least three numbers.
    std::optional<std::array<int, 3>> healthbarColors() const;
    // The animations in file order; empty when missing or not an array.
    std::vector<CharacterAnimation> animations() const;

    // The keys the game cannot do well without, that this record lacks.
    std::vector<std::string> missingMainKeys() const;
};
