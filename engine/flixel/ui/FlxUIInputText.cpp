#include <flixel/ui/FlxUIInputText.h>

#include <backend/Backend.h>
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/math/FlxRect.h>
#include <flixel/system/frontEnds/SignalFrontEnd.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUIMouse.h>
#include <openfl/geom/Rectangle.h>
#include <openfl/text/TextLayout.h>

#include <Dynamic.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace flixel::ui {

using input::keyboard::FlxKey;

namespace {

// Every field alive, so the focus can be asked of all of them at once.
std::vector<const FlxUIInputText*>& liveFields() {
    static std::vector<const FlxUIInputText*> fields;
    return fields;
}

// The platform's text input follows whether any field has the focus.
void syncTextInput() {
    if (!backend::hasCurrent())
        return;
    const bool on = FlxUIInputText::anyFocused();
    if (backend::current().textInputOn() != on)
        backend::current().setTextInput(on);
}

// One line: line breaks, tabs and other control characters typed are dropped.
bool typeable(char32_t c) {
    return c >= 0x20 && c != 0x7F;
}

// The text sits this far inside the field's edge (the border, then one pixel of space).
constexpr int kInset = 2;

}  // namespace

FlxUIInputText::FlxUIInputText(double x, double y, double width, const std::string& text, int size)
    : FlxSprite(x, y) {
    liveFields().push_back(this);

    textField = std::make_shared<text::FlxText>(x, y, 0, "", size);
    textField->setFormat("", size, TEXT_COLOR);
    // One line of the font plus the text's gutters: the empty text already measures that.
    const int w = std::max(2 * kInset + 1, int(std::lround(width)));
    const int h = std::max(size + 2 * kInset, int(std::lround(textField->height)));
    makeGraphic(w, h, BORDER_COLOR, true);
    if (auto* bitmap = pixels())
        bitmap->fillRect(openfl::geom::Rectangle(1, 1, w - 2, h - 2), FIELD_COLOR);

    showScrolledPart();  // before the text comes, so no picture of the whole text is made

    const int lineHeight = std::max(1, int(std::lround(textField->textHeight())));
    caretSprite_ = std::make_shared<FlxSprite>();
    caretSprite_->makeGraphic(1, std::min(lineHeight, h - 2), 0xFF000000 | TEXT_COLOR);

    setText(text);
}

FlxUIInputText::~FlxUIInputText() {
    std::erase(liveFields(), this);
    if (hasFocus_) {
        hasFocus_ = false;
        syncTextInput();
    }
}

bool FlxUIInputText::anyFocused() {
    const auto& fields = liveFields();
    return std::any_of(fields.begin(), fields.end(),
                       [](const FlxUIInputText* field) { return field->hasFocus_; });
}

void FlxUIInputText::setText(const std::string& text) {
    chars_ = openfl::text::decodeUtf8(text);
    text_ = text;
    caret_ = std::min(caret_, int(chars_.size()));
    textChanged();
}

void FlxUIInputText::setHasFocus(bool focus) {
    if (focus == hasFocus_)
        return;
    hasFocus_ = focus;
    if (focus) {
        textListener_ = FlxG::keys.addTextListener([this](const std::string& t) { typed(t); });
        keyListener_ = FlxG::keys.addKeyDownListener([this](int code) { keyDown(code); }, true);
        // A click elsewhere takes the focus away also when this field is not updated (a page
        // hidden by that very click), so it never keeps the keys by being out of sight.
        clickAwayListener_ = FlxG::signals.preUpdate.add([this] {
            if (FlxG::mouse.justPressed() && !clickedOn())
                setHasFocus(false);
        });
    } else {
        textListener_.cancel();
        keyListener_.cancel();
        clickAwayListener_.cancel();
    }
    syncTextInput();
}

void FlxUIInputText::setCaretIndex(int index) {
    caret_ = std::clamp(index, 0, int(chars_.size()));
    scrollToCaret();
}

void FlxUIInputText::typed(const std::string& utf8) {
    if (!exists)
        return;
    std::u32string insert = openfl::text::decodeUtf8(utf8);
    std::erase_if(insert, [](char32_t c) { return !typeable(c); });
    if (insert.empty())
        return;
    chars_.insert(std::size_t(caret_), insert);
    caret_ += int(insert.size());
    userEdited();
}

void FlxUIInputText::keyDown(int keyCode) {
    if (!exists)
        return;
    const int length = int(chars_.size());
    switch (keyCode) {
        case FlxKey::BACKSPACE:
            if (caret_ > 0) {
                chars_.erase(std::size_t(caret_ - 1), 1);
                --caret_;
                userEdited();
            }
            break;
        case FlxKey::DELETE:
            if (caret_ < length) {
                chars_.erase(std::size_t(caret_), 1);
                userEdited();
            }
            break;
        case FlxKey::LEFT:
            setCaretIndex(caret_ - 1);
            break;
        case FlxKey::RIGHT:
            setCaretIndex(caret_ + 1);
            break;
        case FlxKey::HOME:
            setCaretIndex(0);
            break;
        case FlxKey::END:
            setCaretIndex(length);
            break;
        default:
            break;
    }
}

void FlxUIInputText::userEdited() {
    text_ = openfl::text::encodeUtf8(chars_);
    textChanged();
    if (broadcastToFlxUI)
        FlxUI::event("change_input_text", this, Dynamic(text_));
}

void FlxUIInputText::textChanged() {
    if (textField)
        textField->setText(text_);
    scrollToCaret();
}

double FlxUIInputText::caretPixel(int index) const {
    if (!textField || textField->layout().lines.empty())
        return 0;
    // Characters past the first line (text set from code with breaks) end it.
    const auto& line = textField->layout().lines.front();
    if (index >= 0 && std::size_t(index) < line.glyphs.size())
        return line.x + line.glyphs[std::size_t(index)].x;
    return line.x + line.width;
}

int FlxUIInputText::indexAtPixel(double localX) const {
    int best = 0;
    double bestDistance = std::abs(caretPixel(0) - localX);
    for (int i = 1; i <= int(chars_.size()); ++i) {
        const double distance = std::abs(caretPixel(i) - localX);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void FlxUIInputText::scrollToCaret() {
    // The caret stays inside the field; the text scrolls back when there is room again.
    const double room = std::max(1.0, width - 2 * kInset - 1);
    const double at = caretPixel(caret_);
    if (at - scroll_ > room)
        scroll_ = at - room;
    if (at < scroll_)
        scroll_ = at;
    const double textEnd = textField ? textField->textWidth() : 0;
    if (textEnd - scroll_ < room)
        scroll_ = textEnd - room;
    scroll_ = std::max(0.0, std::ceil(scroll_));
    showScrolledPart();
}

void FlxUIInputText::showScrolledPart() {
    // Only the part of the text the field shows is drawn, so a text of any length costs one
    // field's worth of pixels.
    if (textField)
        textField->setVisibleArea(math::FlxRect(scroll_, 0, width, height));
}

void FlxUIInputText::placeParts() {
    showScrolledPart();
    // The text's block starts at its gutter; put it kInset inside the field, minus the scroll,
    // and show only what falls inside the border.
    textField->x = x + kInset - textField->textOffsetX() - scroll_;
    textField->y = y + kInset - textField->textOffsetY();
    const double left = x + 1 - textField->x;
    const double top = y + 1 - textField->y;
    textField->clipRect = math::FlxRect(left, top, width - 2, height - 2);
    // One pixel before the pen position: in the gap between two characters.
    caretSprite_->x = x + kInset - 1 + caretPixel(caret_) - scroll_;
    caretSprite_->y = y + kInset;
    for (FlxSprite* part : {static_cast<FlxSprite*>(textField.get()), caretSprite_.get()}) {
        part->scrollFactor = scrollFactor;
        part->cameras = cameras;
        part->alpha = alpha;
        part->visible = visible;
    }
}

bool FlxUIInputText::clickedOn() const {
    return exists && visible && FlxUI::mayTakeMouse(this) && mouseOverlaps(*this, seen_.of(*this));
}

void FlxUIInputText::update(double elapsed) {
    FlxSprite::update(elapsed);
    if (!FlxG::mouse.justPressed() || !clickedOn())
        return;
    setHasFocus(true);
    if (auto point = mouseWorldPoint(*this, seen_.of(*this)))
        setCaretIndex(indexAtPixel(point->x - (x + kInset) + scroll_));
}

void FlxUIInputText::draw() {
    seen_.drawnNow(*this);
    FlxSprite::draw();
    if (!textField || !caretSprite_)
        return;
    placeParts();
    textField->draw();
    if (hasFocus_)
        caretSprite_->draw();
}

void FlxUIInputText::destroy() {
    setHasFocus(false);
    if (textField)
        textField->destroy();
    if (caretSprite_)
        caretSprite_->destroy();
    FlxSprite::destroy();
}

}  // namespace flixel::ui
