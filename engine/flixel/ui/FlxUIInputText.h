#pragma once
// A one-line text field the user types into: a white box with a dark border and black text,
// and a caret while it has the keyboard focus.
//
//   auto name = std::make_shared<FlxUIInputText>(10, 30, 150, "hero", 8);
//   page->add(name);
//   ... name->text()   // what the user typed
//
// Focus: a left click on the field gives it the focus (the caret goes to the clicked spot), a
// click anywhere else takes it away; hasFocus can also be set from code. While any field has
// the focus the platform's text input is on, and anyFocused() says so (the editors hold their
// own keys back then).
//
// Typing: typed text goes in at the caret; BACKSPACE and DELETE remove the character before or
// after it; LEFT, RIGHT, HOME and END move it (key repeats included). ENTER inserts nothing,
// and control characters (line breaks, tabs) that arrive as typed text are dropped: the field
// holds one line. The keys still reach FlxG::keys as usual.
//
// Each user edit that changes the text reports "change_input_text" (sender: this field, data:
// the new text) through FlxUI::event when broadcastToFlxUI is set. Setting the text, the focus
// or the caret from code reports nothing. A field takes no click while another widget holds
// the mouse (FlxUI::forceFocus).
//
// caretIndex counts characters (not bytes) from the start, 0 .. the text's length. Text longer
// than the field scrolls so the caret stays in view; only the part in view is drawn.

#include <flixel/FlxSprite.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUIMouse.h>
#include <flixel/util/FlxSubscription.h>

#include <cstdint>
#include <memory>
#include <string>

namespace flixel::ui {

class FlxUIInputText : public FlxSprite {
public:
    static constexpr uint32_t FIELD_COLOR = 0xFFFFFFFF;
    static constexpr uint32_t BORDER_COLOR = 0xFF202020;
    static constexpr uint32_t TEXT_COLOR = 0x000000;

    FlxUIInputText(double x = 0, double y = 0, double width = 150, const std::string& text = "",
                   int size = 8);
    ~FlxUIInputText() override;

    /** Whether any field alive now has the keyboard focus. */
    static bool anyFocused();

    /** Whether user edits reach the state's getEvent. */
    bool broadcastToFlxUI = true;
    /** The text as drawn (black, the given size); placed and clipped by the field. */
    std::shared_ptr<text::FlxText> textField;

    const std::string& text() const { return text_; }
    /** Replaces the text (reports nothing); the caret stays, or goes to the new end. */
    void setText(const std::string& text);

    bool hasFocus() const { return hasFocus_; }
    void setHasFocus(bool focus);

    int caretIndex() const { return caret_; }
    /** Moves the caret, held within 0 .. the text's length. */
    void setCaretIndex(int index);

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    void typed(const std::string& utf8);
    void keyDown(int keyCode);
    bool clickedOn() const;
    void userEdited();
    void textChanged();
    double caretPixel(int index) const;
    int indexAtPixel(double localX) const;
    void scrollToCaret();
    void showScrolledPart();
    void placeParts();

    std::u32string chars_;
    std::string text_;
    int caret_ = 0;
    bool hasFocus_ = false;
    double scroll_ = 0;  // pixels of text hidden off the field's left edge
    std::shared_ptr<FlxSprite> caretSprite_;
    SeenCameras seen_;
    util::FlxSubscription textListener_, keyListener_, clickAwayListener_;
};

}  // namespace flixel::ui
