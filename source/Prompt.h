#pragma once
// A small yes-or-no question opened over a state: a message on a grey panel with rounded
// corners and a black rim, and two buttons. Each button runs its callback (when there is one)
// and then closes the prompt. Built with acceptOnDefault, the prompt accepts as soon as it is
// opened and shows nothing.
//
//   openSubState(std::make_shared<Prompt>("This action will clear current progress.\n\nProceed?",
//                                         0, [this] { clearAll(); }, nullptr, false));

#include "MusicBeatSubstate.h"

#include <flixel/FlxSprite.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class Prompt : public MusicBeatSubstate {
public:
    using Callback = std::function<void()>;

    /** No option1 means the accept label "OK"; no option2 means the cancel label "CANCEL". */
    explicit Prompt(const std::string& promptText = "", int defaultSelected = 0,
                    Callback okCallback = nullptr, Callback cancelCallback = nullptr,
                    bool acceptOnDefault = false,
                    const std::optional<std::string>& option1 = std::nullopt,
                    const std::optional<std::string>& option2 = std::nullopt);

    int selected = 0;
    Callback okc;
    Callback cancelc;
    std::string theText;
    bool goAnyway = false;
    std::shared_ptr<flixel::FlxSprite> panel;
    std::shared_ptr<flixel::FlxSprite> panelbg;
    std::shared_ptr<flixel::ui::FlxButton> buttonAccept;
    std::shared_ptr<flixel::ui::FlxButton> buttonNo;
    int cornerSize = 10;
    /** The message (made by create). */
    std::shared_ptr<flixel::text::FlxText> textshit;

    void create() override;

    /** A width x height picture in `color` (ARGB) with the four corners rounded off. */
    void makeSelectorGraphic(flixel::FlxSprite& sprite, int width, int height, uint32_t color);
    /** Redraws one rounded corner into the sprite's pixels. */
    void drawCircleCornerOnSelector(flixel::FlxSprite& sprite, bool flipX, bool flipY,
                                    uint32_t color);
};
