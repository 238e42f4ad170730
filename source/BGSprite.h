#pragma once
// A piece of stage scenery: a still image with a scroll factor (parallax), or an animated
// sheet whose first animation is its idle, restarted on the beat by dance(true). Still props
// are inactive (never updated, still drawn); so is a prop whose sheet or animations are
// missing, which shows what it can and logs why.

#include <flixel/FlxSprite.h>

#include <optional>
#include <string>
#include <vector>

class BGSprite : public flixel::FlxSprite {
public:
    // With animArray: the sparrow sheet of image, one animation per name from the prefix of
    // the same name (24 fps, looping when loop), the first played at once as the idle.
    BGSprite(const std::optional<std::string>& image, double x = 0, double y = 0,
             double scrollX = 1, double scrollY = 1,
             const std::optional<std::vector<std::string>>& animArray = std::nullopt,
             bool loop = false);

    // The animation dance restarts; unset for still props.
    std::optional<std::string> idleAnim;

    // Plays the idle; while it runs, only a forced play restarts it.
    void dance(bool forceplay = false);
};
