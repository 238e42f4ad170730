/*
 * Shows a small question box with two buttons, each of which runs its callback and closes the box.
 * The constructor stores the callbacks and makes the buttons; create then lays out the panel and
 * text, or accepts at once without showing anything. The panel's rounded corners are cut and
 * redrawn pixel by pixel.
 */
#include "Prompt.h"

#include <flixel/FlxG.h>
#include <openfl/display/BitmapData.h>
#include <openfl/geom/Rectangle.h>

#include <cmath>
#include <cstdlib>

using flixel::FlxG;
using flixel::FlxSprite;
using openfl::geom::Rectangle;

Prompt::Prompt(const std::string& promptText, int defaultSelected, Callback okCallback,
               Callback cancelCallback, bool acceptOnDefault,
               const std::optional<std::string>& option1, const std::optional<std::string>& option2)
    : selected(defaultSelected),
      okc(std::move(okCallback)),
      cancelc(std::move(cancelCallback)),
      theText(promptText),
      goAnyway(acceptOnDefault) {
    // The owner's callback runs first; the close takes effect at the parent's next update.
    buttonAccept = std::make_shared<flixel::ui::FlxButton>(0, 0, option1.value_or("OK"), [this] {
        if (okc)
            okc();
        close();
    });
    buttonNo = std::make_shared<flixel::ui::FlxButton>(0, 0, option2.value_or("CANCEL"), [this] {
        if (cancelc)
            cancelc();
        close();
    });
}

void Prompt::create() {
    MusicBeatSubstate::create();
    if (goAnyway) {
        if (okc)
            okc();
        close();
        return;
    }

    panel = std::make_shared<FlxSprite>(0, 0);
    panelbg = std::make_shared<FlxSprite>(0, 0);
    makeSelectorGraphic(*panel, 300, 150, 0xFF999999);
    makeSelectorGraphic(*panelbg, 304, 154, 0xFF000000);
    // Both boxes are centred, so the black one, 4 pixels larger each way, shows as a 2-pixel
    // border. It is added first to lie behind the grey one.
    for (const auto& sprite : {panel, panelbg}) {
        sprite->scrollFactor.set(0, 0);
        sprite->x = (FlxG::width - sprite->width) * 0.5;
        sprite->y = (FlxG::height - sprite->height) * 0.5;
    }
    add(panelbg);
    add(panel);
    add(buttonAccept);
    add(buttonNo);

    textshit =
        std::make_shared<flixel::text::FlxText>(buttonNo->width * 2, panel->y, 300, theText, 16);
    textshit->setAlignment("center");
    add(textshit);
    textshit->screenCenter();

    buttonAccept->screenCenter();
    buttonNo->screenCenter();
    // Both buttons start at the centre and move apart by the same amount. At a width of 80 that is
    // 53.3 pixels each, which leaves a gap of about 26.7 between them.
    buttonAccept->x -= buttonNo->width / 1.5;
    buttonAccept->y = panel->y + panel->height - 30;
    buttonNo->x += buttonNo->width / 1.5;
    buttonNo->y = panel->y + panel->height - 30;
    textshit->scrollFactor.set(0, 0);
}

void Prompt::makeSelectorGraphic(FlxSprite& sprite, int width, int height, uint32_t color) {
    // Its own pixels: the corners are cut into them.
    sprite.makeGraphic(width, height, color, true);
    openfl::display::BitmapData* pixels = sprite.pixels();
    if (!pixels)
        return;
    const double c = cornerSize;
    const struct {
        double x, y;
        bool flipX, flipY;
    } corners[] = {{0, 0, false, false},
                   {width - c, 0, true, false},
                   {0, height - c, false, true},
                   {width - c, height - c, true, true}};
    for (const auto& corner : corners) {
        // Clears the square corner to transparent first; the strips then fill back only the part
        // inside the curve.
        pixels->fillRect(Rectangle(corner.x, corner.y, c, c), 0x0);
        drawCircleCornerOnSelector(sprite, corner.flipX, corner.flipY, color);
    }
}

void Prompt::drawCircleCornerOnSelector(FlxSprite& sprite, bool flipX, bool flipY, uint32_t color) {
    openfl::display::BitmapData* pixels = sprite.pixels();
    if (!pixels)
        return;
    const double antiX = sprite.width - cornerSize;
    double antiY = flipY ? sprite.height - 3 : 0;
    // (x, distance from antiY, width, height) of the seven strips, from the widest up.
    const struct {
        double x, fromAnti, width, height;
    } strips[] = {{1, 8, 10, 3}, {2, 6, 9, 2}, {3, 5, 8, 1}, {4, 4, 7, 1},
                  {5, 3, 6, 1},  {6, 2, 5, 1}, {8, 1, 3, 1}};
    for (std::size_t i = 0; i < std::size(strips); ++i) {
        // The first strips are taller than one row, so the bottom corners need two extra steps to
        // stay gapless. At height 150 the strips start at 139, 142, 144, 145, 146, 147 and 148.
        if (flipY && (i == 1 || i == 2))
            antiY += 1;
        const auto& strip = strips[i];
        const double y = std::trunc(std::abs(antiY - strip.fromAnti));
        // On the right side each strip starts at the corner's inner edge and gets shorter from the
        // outside, so only the widths shape the curve there.
        pixels->fillRect(Rectangle(flipX ? antiX : strip.x, y, strip.width, strip.height), color);
    }
    pixels->markDirty();
}
