// Text from a shared file (a week title, a dialogue line, a field's contents) laid out and drawn
// by every kind of text the game has: sprite text sized to itself or wrapped in a field, with a
// border, bold, aligned and through a visible area; typed text; the display list's text field;
// an input field; and sprite-font text in both styles.
//
// The first four bytes pick the parameters, the rest is the text:
//   0: bit 0 fixed width, bits 1-2 border style, bit 3 bold, bits 4-5 alignment,
//      bit 6 sprite-font bold, bit 7 typed text
//   1: size (1 .. 64)    2: field width / 4    3: border size (0 .. 3)
// Whatever the text, no picture may outgrow one bitmap, an input field's picture is no wider
// than the field and sprite-font text stays within its letter bound: each is a finding
// (abort), as is any crash or hang.

#include "fuzz/support/FuzzSupport.h"

#include "Alphabet.h"

#include <flixel/addons/text/FlxTypeText.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUIInputText.h>
#include <openfl/display/BitmapData.h>
#include <openfl/text/Font.h>
#include <openfl/text/TextField.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using flixel::text::FlxText;
using flixel::text::FlxTextAlign;
using flixel::text::FlxTextBorderStyle;
using openfl::display::BitmapData;

constexpr const char* kFont = "assets/fonts/fuzz.ttf";

// A font to lay out with (the system's DejaVu Sans, which the asset build needs anyway) and the
// sprite font's sheet, once per process. Without the font the text still goes through, empty.
void setUpText() {
    static const bool done = [] {
        openfl::text::Font::registerFont(
            openfl::text::Font::fromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", kFont));
        std::vector<std::string> letters;
        for (char c = 'a'; c <= 'z'; ++c)
            for (const char* style : {" bold", " lowercase", " uppercase"})
                letters.push_back(std::string(1, c) + style);
        for (char c = '0'; c <= '9'; ++c)
            for (const char* style : {" bold", " normal"})
                letters.push_back(std::string(1, c) + style);
        for (const char* mark : {"question", "exclamation", "period", "comma", "apostrophe"})
            for (const char* style : {" bold", " normal"})
                letters.push_back(std::string(mark) + style);
        fuzz::writeSparrowSheet(fuzz::AssetFolder::instance(), "alphabet", letters, 1, 10, 12);
        return true;
    }();
    (void)done;
}

void requireWithinOneBitmap(const BitmapData* bitmap) {
    if (bitmap && !BitmapData::sizeAllowed(bitmap->width(), bitmap->height()))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    setUpText();
    if (size < 4)
        return 0;
    const uint8_t flags = data[0];
    const int textSize = 1 + data[1] % 64;
    const double fieldWidth = (flags & 1) ? data[2] * 4.0 : 0.0;
    const auto border = FlxTextBorderStyle(flags >> 1 & 3);
    const double borderSize = data[3] % 4;
    const std::string text = fuzz::text(data + 4, size - 4);

    std::shared_ptr<FlxText> shown;
    if (flags & 0x80) {
        auto typed = std::make_shared<flixel::addons::text::FlxTypeText>(0, 0, int(fieldWidth), "",
                                                                         textSize);
        typed->setFont(kFont);
        typed->resetText(text);
        typed->start(0.04);
        typed->update(0.1);
        typed->skip();
        shown = typed;
    } else {
        shown = std::make_shared<FlxText>(0, 0, fieldWidth, text, textSize);
        shown->setFont(kFont);
    }
    shown->setBorderStyle(border, 0xFF000000, borderSize);
    shown->setBold(flags & 8);
    shown->setAlignment(FlxTextAlign(flags >> 4 & 3));
    shown->drawFrame();
    requireWithinOneBitmap(shown->pixels());
    // A window onto the picture, as a scrolling field asks for.
    shown->setVisibleArea(flixel::math::FlxRect(data[2] * 16.0, data[3] * 4.0, 150, 20));
    shown->drawFrame();
    requireWithinOneBitmap(shown->pixels());
    shown->destroy();

    openfl::text::TextField field;
    field.setDefaultTextFormat(openfl::text::TextFormat(kFont, textSize, 0xFFFFFF));
    field.setAutoSize(openfl::text::TextFieldAutoSize::LEFT);
    field.setWordWrap(flags & 1);
    field.setText(text);
    requireWithinOneBitmap(&field.bitmapData());

    auto input = std::make_shared<flixel::ui::FlxUIInputText>(0, 0, 150, text, textSize);
    input->setCaretIndex(int(text.size()));
    // The field draws only the part it shows.
    if (input->textField->pixels() && input->textField->pixels()->width() > 150)
        std::abort();
    input->destroy();

    Alphabet letters(0, 0, text, flags & 0x40);
    if (letters.letters.size() > Alphabet::MAX_LETTERS)
        std::abort();
    return 0;
}
