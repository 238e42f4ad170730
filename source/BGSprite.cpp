/*
 * Sets a prop up as one of two kinds, chosen by whether animArray is given, and leaves idleAnim
 * set only when there is an animation to play. dance relies on that and does nothing for the other
 * props.
 */
#include "BGSprite.h"

#include "ClientPrefs.h"
#include "Paths.h"

#include <Log.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>

BGSprite::BGSprite(const std::optional<std::string>& image, double x, double y, double scrollX,
                   double scrollY, const std::optional<std::vector<std::string>>& animArray,
                   bool loop)
    : flixel::FlxSprite(x, y) {
    if (animArray) {
        // A missing image and a sheet that failed to load both end as null and share the branch
        // below.
        auto sheet = image ? Paths::sparrowFrames(*image, std::nullopt) : nullptr;
        if (!sheet) {
            TRACE("Stage prop \"" + image.value_or("") + "\" has no sheet; left inactive");
            active = false;
        } else if (animArray->empty()) {
            // Without a first name there is no idle to play.
            setFrames(sheet);
            // image is certain to hold a value here, since without it the sheet would be null.
            TRACE("Stage prop \"" + *image + "\" has no animations; left inactive");
            active = false;
        } else {
            setFrames(sheet);
            for (const auto& name : *animArray)
                animation.addByPrefix(name, name, 24, loop);
            idleAnim = animArray->front();
            animation.play(*idleAnim);
        }
    } else {
        if (image)
            loadGraphic(Paths::returnGraphic(*image));
        active = false;
    }
    // Shared by all branches, so inactive props get their parallax too.
    scrollFactor.set(scrollX, scrollY);
    antialiasing = ClientPrefs::globalAntialiasing;
}

void BGSprite::dance(bool forceplay) {
    if (idleAnim)
        animation.play(*idleAnim, forceplay);
}
