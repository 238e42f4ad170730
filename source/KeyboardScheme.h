#pragma once
// Keyboard layouts of a Controls set: Solo binds the saved key bindings, Duo one half of a
// shared keyboard (the left half when `first`, the arrow half otherwise), None and Custom bind
// no keys.

class KeyboardScheme {
public:
    enum class Kind { Solo, Duo, None, Custom };

    static const KeyboardScheme Solo;
    static const KeyboardScheme None;
    static const KeyboardScheme Custom;
    static constexpr KeyboardScheme Duo(bool first) { return {Kind::Duo, first}; }

    Kind kind = Kind::None;
    /** Only meaningful for Duo. */
    bool first = false;

    constexpr bool operator==(const KeyboardScheme& other) const {
        return kind == other.kind && (kind != Kind::Duo || first == other.first);
    }
};

inline const KeyboardScheme KeyboardScheme::Solo{KeyboardScheme::Kind::Solo, false};
inline const KeyboardScheme KeyboardScheme::None{KeyboardScheme::Kind::None, false};
inline const KeyboardScheme KeyboardScheme::Custom{KeyboardScheme::Kind::Custom, false};
