#pragma once
// The widget set's text: a FlxText (a field width of 0 sizes it to the text).

#include <flixel/text/FlxText.h>

#include <string>

namespace flixel::ui {

class FlxUIText : public text::FlxText {
public:
    FlxUIText(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "",
              int size = 8)
        : text::FlxText(x, y, fieldWidth, text, size) {}
};

}  // namespace flixel::ui
