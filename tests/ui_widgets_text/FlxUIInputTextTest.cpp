// The one-line text field: focus by clicking it (and losing it by clicking elsewhere), typing
// at the caret with the editing keys, and the change event for user edits only.

#include "TextWidgetFixture.h"

#include <flixel/FlxCamera.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/ui/FlxUIInputText.h>

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using flixel::ui::FlxUI;
using flixel::ui::FlxUIInputText;

namespace {

using FlxUIInputTextTest = TextWidgetFixture;

TEST_F(FlxUIInputTextTest, AClickFocusesTheFieldAndAClickElsewhereTakesTheFocusAway) {
    std::shared_ptr<FlxUIInputText> a, b;
    startListening([&](flixel::FlxState& state) {
        a = std::make_shared<FlxUIInputText>(100, 100, 150, "first");
        b = std::make_shared<FlxUIInputText>(100, 200, 150, "second");
        state.add(a);
        state.add(b);
    });
    EXPECT_EQ(a->width, 150);
    EXPECT_GT(a->height, 8);
    EXPECT_FALSE(FlxUIInputText::anyFocused());
    EXPECT_FALSE(game->backend->textInputOn());

    click(110, 105);
    EXPECT_TRUE(a->hasFocus());
    EXPECT_FALSE(b->hasFocus());
    EXPECT_TRUE(FlxUIInputText::anyFocused());
    EXPECT_TRUE(game->backend->textInputOn());

    click(110, 205);
    EXPECT_FALSE(a->hasFocus());
    EXPECT_TRUE(b->hasFocus());

    click(600, 600);
    EXPECT_FALSE(b->hasFocus());
    EXPECT_FALSE(FlxUIInputText::anyFocused());
    EXPECT_FALSE(game->backend->textInputOn());

    // Also a field that is not updated (its page was just hidden) lets go on a click elsewhere.
    click(110, 205);
    b->active = false;
    b->visible = false;
    click(110, 205);
    EXPECT_FALSE(b->hasFocus());
    b->active = b->visible = true;

    // While another widget holds the mouse, a click on the field does not focus it.
    FlxUI::forceFocus(true, b.get());
    click(110, 105);
    EXPECT_FALSE(a->hasFocus());
    FlxUI::forceFocus(false, b.get());

    // Set from code; a destroyed field lets the focus go.
    a->setHasFocus(true);
    EXPECT_TRUE(game->backend->textInputOn());
    a->destroy();
    EXPECT_FALSE(FlxUIInputText::anyFocused());
    EXPECT_FALSE(game->backend->textInputOn());
    EXPECT_TRUE(heard.empty());
}

TEST_F(FlxUIInputTextTest, TypingAndTheEditingKeysChangeTheTextAtTheCaret) {
    std::shared_ptr<FlxUIInputText> field;
    startListening([&](flixel::FlxState& state) {
        field = std::make_shared<FlxUIInputText>(100, 100, 150, "ab");
        state.add(field);
    });
    click(600, 600);
    type("zz");  // not focused: nothing goes in
    EXPECT_EQ(field->text(), "ab");

    field->setHasFocus(true);
    field->setCaretIndex(1);
    type("\xC3\xA9x");  // two characters, one of them two bytes
    EXPECT_EQ(field->text(), "a\xC3\xA9xb");
    EXPECT_EQ(field->caretIndex(), 3);
    tap(FlxKey::LEFT);
    tap(FlxKey::BACKSPACE);  // removes the two-byte character
    EXPECT_EQ(field->text(), "axb");
    EXPECT_EQ(field->caretIndex(), 1);
    tap(FlxKey::DELETE);
    EXPECT_EQ(field->text(), "ab");
    tap(FlxKey::HOME);
    tap(FlxKey::BACKSPACE);  // nothing before the caret: no edit
    type("<");
    tap(FlxKey::END);
    type(">");
    EXPECT_EQ(field->text(), "<ab>");
    EXPECT_EQ(field->caretIndex(), 4);

    // One line: ENTER, line breaks and tabs put nothing in.
    tap(FlxKey::ENTER);
    type("\r");
    type("\n\t");
    EXPECT_EQ(field->text(), "<ab>");

    // Each change by the user was reported once, with the field and its new text.
    const std::vector<std::string> expected{"a\xC3\xA9xb", "axb", "ab", "<ab", "<ab>"};
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].id, "change_input_text");
        EXPECT_EQ(heard[i].sender, field.get());
        EXPECT_EQ(heard[i].data.asString(), expected[i]);
    }

    // The keys still reach the keyboard while typing.
    game->press(FlxKey::BACKSPACE);
    game->frames(1);
    EXPECT_TRUE(FlxG::keys.pressed(FlxKey::BACKSPACE));
    game->release(FlxKey::BACKSPACE);
    game->frames(1);

    // From code: no report; the caret stays inside the new text.
    heard.clear();
    field->setText("q");
    EXPECT_EQ(field->caretIndex(), 1);
    field->setCaretIndex(99);
    EXPECT_EQ(field->caretIndex(), 1);
    field->broadcastToFlxUI = false;
    type("r");
    EXPECT_EQ(field->text(), "qr");
    EXPECT_TRUE(heard.empty());
}

TEST_F(FlxUIInputTextTest, AClickPutsTheCaretAtTheNearestCharacterAndLongTextStaysTyped) {
    std::shared_ptr<FlxUIInputText> field;
    startListening([&](flixel::FlxState& state) {
        field = std::make_shared<FlxUIInputText>(100, 100, 150, "wide words");
        state.add(field);
    });
    click(101, 105);
    EXPECT_EQ(field->caretIndex(), 0);
    click(245, 105);
    EXPECT_EQ(field->caretIndex(), 10);
    // Past the field's width: the text keeps every character and the caret its place.
    const std::string more(60, 'm');
    type(more);
    EXPECT_EQ(field->text(), "wide words" + more);
    EXPECT_EQ(field->caretIndex(), 70);
    tap(FlxKey::HOME);
    type("^");
    EXPECT_EQ(field->text().front(), '^');
}

TEST_F(FlxUIInputTextTest, TheMouseFindsAFieldWhereItsPageAndCameraShowIt) {
    std::shared_ptr<FlxUIInputText> field;
    startListening([&](flixel::FlxState& state) {
        FlxG::camera->scroll.set(400, 400);
        auto hud = std::make_shared<flixel::FlxCamera>(640, 0, 640, 720);
        hud->bgColor = 0;
        FlxG::cameras.add(hud, false);
        // A page on the hud camera, fixed to the screen; the field names no camera itself.
        auto page = std::make_shared<FlxUI>();
        page->cameras = {hud};
        page->scrollFactor.set(0, 0);
        page->setPosition(20, 30);
        field = std::make_shared<FlxUIInputText>(10, 10, 100, "");
        page->add(field);
        state.add(page);
    });
    click(35, 45);  // the spot on the default camera
    EXPECT_FALSE(field->hasFocus());
    click(640 + 35, 45);
    EXPECT_TRUE(field->hasFocus());
}

}  // namespace
