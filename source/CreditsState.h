#pragma once
// The credits: the people who made the edition, its engine and the base game, in sections
// under headers, each with an icon and a box that describes the selected person. Accept opens
// the person's page; back returns to the main menu.

#include "MusicBeatState.h"

#include <memory>
#include <string>
#include <vector>

class Alphabet;
class AttachedSprite;

namespace flixel {
class FlxSprite;
namespace text {
class FlxText;
}
namespace tweens {
class FlxTween;
}
}  // namespace flixel

class CreditsState : public MusicBeatState {
public:
    // A row: one string is a header, an empty string a spacer; a person has their name, icon
    // key ("credits/<key>"), short description, link and long description.
    using Row = std::vector<std::string>;
    // The table, in its order.
    static std::vector<Row> table();

    void create() override;
    void update(double elapsed) override;

    // Moves the selection by `change`, over headers and spacers.
    void changeSelection(int change = 0);
    // Headers and spacers cannot be selected.
    bool unselectableCheck(int row) const;

    int curSelected = -1;
    std::vector<std::shared_ptr<Alphabet>> grpOptions;
    std::vector<std::shared_ptr<AttachedSprite>> iconArray;
    std::vector<Row> creditsStuff;
    std::shared_ptr<flixel::text::FlxText> descText;
    // The picture shown only while its row is selected.
    std::shared_ptr<flixel::FlxSprite> why;
    std::shared_ptr<AttachedSprite> descBox;
    bool quitting = false;
    double holdTime = 0;
    std::shared_ptr<flixel::tweens::FlxTween> moveTween;

    // The row whose picture is `why`.
    static constexpr int kWhyRow = 9;
};
