#pragma once
// The optional sprite a single-field tween drives (an angle or a colour), held weakly so the
// tween ends when the sprite goes, with the identity cancelTweensOf matches it by.

#include <flixel/FlxSprite.h>
#include <flixel/tweens/FlxTween.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace flixel::tweens::misc {

class TweenedSprite {
public:
    explicit TweenedSprite(const std::shared_ptr<FlxSprite>& sprite)
        : sprite_(sprite), hasSprite_(sprite != nullptr), key_(tweenIdentityOf(sprite.get())) {}

    // Whether a cancel for this object and these fields (none: all) covers the tweened field.
    bool matches(const void* objectKey, const std::vector<std::string>& fieldPaths,
                 const std::string& field) const {
        return hasSprite_ && objectKey == key_ &&
               (fieldPaths.empty() ||
                std::find(fieldPaths.begin(), fieldPaths.end(), field) != fieldPaths.end());
    }
    // A tween without a sprite only computes its value, so it never loses its target.
    bool alive() const { return !hasSprite_ || !sprite_.expired(); }
    std::shared_ptr<FlxSprite> lock() const { return sprite_.lock(); }

private:
    std::weak_ptr<FlxSprite> sprite_;
    bool hasSprite_;
    const void* key_;
};

}  // namespace flixel::tweens::misc
