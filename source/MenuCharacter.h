#pragma once
// One of the three figures above the story menu's week list, drawn from a story-menu
// character file "images/menucharacters/<name>.json": its sheet, the prefixes of its idle and
// confirm animations, a scale, a drawing offset and a mirror flag. An unknown name shows the
// default character; an empty name hides the figure.

#include <flixel/FlxSprite.h>

#include <string>

class MenuCharacter : public flixel::FlxSprite {
public:
    static inline const std::string DEFAULT_CHARACTER = "hero";

    explicit MenuCharacter(double x, const std::string& character = DEFAULT_CHARACTER);

    // Loads the figure of that name; the name already shown changes nothing.
    void changeCharacter(const std::string& character = DEFAULT_CHARACTER);

    // The name asked for last, even when its file was missing.
    std::string character;
    // The figure has a usable "confirm" animation.
    bool hasConfirmAnimation = false;

private:
    // No name has been shown yet, so even an empty first name is applied.
    bool named_ = false;
};
