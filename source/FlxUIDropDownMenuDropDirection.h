#pragma once
// Which way a drop-down's list opens from its header.

enum class FlxUIDropDownMenuDropDirection {
    Automatic,  // upwards when the list would run off the bottom of the game area
    Down,
    Up,
};
