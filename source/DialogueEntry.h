#pragma once
// One line of a dialogue file: who speaks, with which expression, what text, in which bubble,
// at which animation speed and with which typing sound. A view over the parsed record; every
// accessor gives the value a missing or unusable key stands for.

#include <Dynamic.h>

#include <optional>
#include <string>

class DialogueEntry {
public:
    static constexpr double DEFAULT_SPEED = 0.05;

    DialogueEntry() : data(Dynamic::object()) {}
    explicit DialogueEntry(Dynamic record) : data(std::move(record)) {}

    Dynamic data;

    // Null when missing or not a string.
    std::optional<std::string> portrait() const;
    std::optional<std::string> expression() const;
    // A missing or empty text is a single space.
    std::string text() const;
    // "normal" or "angry"; any other value (or none) is "normal".
    std::string boxState() const;
    // 0.05 when missing, not a number or NaN.
    double speed() const;
    // The typing sound key; "dialogue" when missing, blank, or naming a path outside the
    // sounds folder.
    std::string sound() const;

    // Writes the text, bubble and speed defaults back into the record, as the box shows it.
    void fillDefaults();
};
