#pragma once
// The bindable controls: the keys of the binding tables. A direction control stands for three
// actions of a Controls set (held, pressed, released), the others for one (pressed).

enum class Control {
    UI_UP,
    UI_LEFT,
    UI_RIGHT,
    UI_DOWN,
    NOTE_UP,
    NOTE_LEFT,
    NOTE_RIGHT,
    NOTE_DOWN,
    RESET,
    ACCEPT,
    BACK,
    PAUSE,
};
