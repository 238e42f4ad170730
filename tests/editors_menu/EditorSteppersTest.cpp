// Every numeric stepper of every editor, on every page of every tab box, over the built game:
// both of its buttons lie on the screen, no other widget of the page covers them, and a click
// on each steps that stepper and no other.

#include "Character.h"
#include "editors/CharacterEditorState.h"
#include "editors/ChartingState.h"
#include "editors/DialogueCharacterEditorState.h"
#include "editors/DialogueEditorState.h"
#include "editors/MenuCharacterEditorState.h"
#include "editors/WeekEditorFreeplayState.h"
#include "editors/WeekEditorState.h"

#include "editors_menu/EditorTabMenus.h"
#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxG.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <flixel/ui/FlxUITabMenu.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using flixel::FlxBasic;
using flixel::FlxG;
using flixel::FlxSprite;
using flixel::ui::FlxUINumericStepper;
using flixel::ui::FlxUITabMenu;

namespace {

// Plain rectangle with its top left corner at x, y. Sprites and buttons are both turned into this
// form so that one overlap test serves for both.
struct Box {
    double x, y, w, h;
    // The comparisons are strict, so boxes that merely touch do not count as overlapping. A box 20
    // wide at x 100 and a neighbour at x 120 fail the second comparison, 120 < 120, and pass as
    // clear of each other.
    bool overlaps(const Box& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    // The far edges may lie exactly on the border: a box 20 wide at x 1260 ends at 1280 and is on
    // the screen, while one at 1261 is not.
    bool onScreen() const { return x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 720; }
};

Box boxOf(const FlxSprite& s) {
    return {s.x, s.y, s.width, s.height};
}

using SpriteGroup = flixel::group::FlxSpriteGroup;

// The boxes of what a widget shows: its own, or its visible parts' for a group (a closed
// drop-down's list is a hidden part and covers nothing).
void shownBoxes(const FlxSprite& widget, std::vector<Box>& out) {
    // Checked before anything else, so a hidden group drops out with its whole subtree, and a
    // hidden part drops out when the recursion reaches it. Results are appended to out, which the
    // caller hands in empty.
    if (!widget.exists || !widget.visible)
        return;
    // A plain text takes no clicks and shows no background: a label 15 above its stepper
    // reaches two pixels into the buttons' row with the empty gap under its letters.
    if (dynamic_cast<const flixel::text::FlxText*>(&widget))
        return;
    // A group adds its parts and not its own bounds. Those bounds also span the gaps between the
    // parts, and a button sitting in such a gap would be reported as covered.
    if (const auto* group = dynamic_cast<const SpriteGroup*>(&widget)) {
        for (const auto& part : group->group.members)
            if (part)
                shownBoxes(*part, out);
        return;
    }
    out.push_back(boxOf(widget));
}

using editors_test::collectTabMenus;

// Test parameter. It has to stay an aggregate, because the list at the end builds it with braces
// and leaves out hasSteppers wherever the default holds.
struct Editor {
    const char* name;
    flixel::FlxGame::StateFactory make;
    bool hasSteppers = true;  // the week editor's pages hold none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Editor. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Editor& editor, std::ostream* out) {
    *out << editor.name;
}

class EditorSteppers : public testing_support::BuiltAssetsTest,
                       public testing::WithParamInterface<Editor> {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        useGameSize();
        FlxG::mouse.setVisible(true);
        // A static flag, set before the game is built so that it is already in place when the
        // factory creates the first state.
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        game = std::make_unique<HeadlessGame>(GetParam().make);
        // The test body reads FlxG::state straight away, so the editor has to be up by the end of
        // these frames.
        game->frames(3);
    }
    // Ends the game while the rest of the fixture is still whole, since GoogleTest calls this
    // before it destroys the fixture.
    void TearDown() override { game.reset(); }

    std::unique_ptr<HeadlessGame> game;
};

TEST_P(EditorSteppers, EveryButtonIsUncoveredOnScreenAndStepsItsOwnStepper) {
    // These pointers own nothing. They stay good as long as the editor remains the current state,
    // which holds here because the test just selects tabs and clicks steppers.
    std::vector<FlxUITabMenu*> menus;
    collectTabMenus(FlxG::state->members, menus);
    ASSERT_FALSE(menus.empty());
    int steppers = 0;
    for (FlxUITabMenu* menu : menus) {
        for (int tab = 0; tab < int(menu->tabs().size()); ++tab) {
            // Pages are checked one tab at a time, and the frame after the selection lets the menu
            // take it up before page visibility is read.
            menu->set_selected_tab(tab);
            game->frames(1);
            for (const auto& member : menu->group.members) {
                auto* page = dynamic_cast<flixel::ui::FlxUI*>(member.get());
                // Leaves out members that are not pages, and pages that are hidden because another
                // tab is selected.
                if (!page || !page->visible)
                    continue;
                // Gathered before any click, because each click is checked against the values of
                // the whole page.
                std::vector<FlxUINumericStepper*> onPage;
                for (const auto& widget : page->group.members)
                    if (auto* stepper = dynamic_cast<FlxUINumericStepper*>(widget.get()))
                        onPage.push_back(stepper);
                for (FlxUINumericStepper* stepper : onPage) {
                    ++steppers;
                    const std::string where = menu->tabs()[size_t(tab)].name + " page, stepper \"" +
                                              stepper->name + "\" at (" +
                                              std::to_string(stepper->x) + ", " +
                                              std::to_string(stepper->y) + ")";
                    for (const auto* button :
                         {stepper->button_plus.get(), stepper->button_minus.get()}) {
                        const Box own = boxOf(*button);
                        EXPECT_TRUE(own.onScreen()) << where;
                        for (const auto& other : page->group.members) {
                            // The stepper itself is skipped: its buttons are among its own parts
                            // and would count as covering themselves.
                            if (!other || other.get() == stepper)
                                continue;
                            std::vector<Box> covers;
                            shownBoxes(*other, covers);
                            for (const Box& cover : covers) {
                                EXPECT_FALSE(own.overlaps(cover))
                                    << where << ": its " << button->label->text()
                                    << " button lies under the widget at (" << cover.x << ", "
                                    << cover.y << ", " << cover.w << " x " << cover.h << ")";
                            }
                        }
                    }
                    // A click on each button moves this stepper's value, and only this one's.
                    for (const int direction : {1, -1}) {
                        const auto* button = direction > 0 ? stepper->button_plus.get()
                                                           : stepper->button_minus.get();
                        // Starting halfway leaves room to move both ways. With a range of 0 to 10
                        // the value starts at 5, whereas at 10 a working plus button could not
                        // raise it.
                        stepper->setValue((stepper->min() + stepper->max()) / 2);
                        // Taken after the stepper is set to its midpoint, so any later difference
                        // comes from the click.
                        std::vector<double> before;
                        for (const auto* s : onPage)
                            before.push_back(s->value());
                        const double was = stepper->value();
                        // The click goes through the game's input at the centre of the button
                        // instead of calling the stepper, so it also proves that the button
                        // receives it.
                        game->click(button->x + button->width / 2, button->y + button->height / 2);
                        // The two comparisons together demand a move in the right direction. For
                        // plus, going from 5 to 6 gives true and false as expected; a value that
                        // stays at 5 fails the first check, and one that drops fails both.
                        EXPECT_EQ(stepper->value() > was, direction > 0) << where;
                        EXPECT_EQ(stepper->value() < was, direction < 0) << where;
                        // Compared exactly, without a tolerance, because a stepper that was not
                        // clicked has no reason to change at all.
                        for (size_t i = 0; i < onPage.size(); ++i)
                            if (onPage[i] != stepper) {
                                EXPECT_EQ(onPage[i]->value(), before[i])
                                    << where << " also stepped \"" << onPage[i]->name << "\"";
                            }
                    }
                }
            }
        }
    }
    // Keeps the loops from passing without having checked anything, and works both ways: an editor
    // marked as having no steppers fails as soon as one is found on its pages.
    EXPECT_EQ(steppers > 0, GetParam().hasSteppers);
}

// The names end up in the test names, where GoogleTest accepts letters, digits and underscores,
// hence "menu_character" without a space.
INSTANTIATE_TEST_SUITE_P(
    EveryEditor, EditorSteppers,
    testing::Values(
        Editor{"chart", [] { return std::make_shared<editors::ChartingState>(); }},
        Editor{"character",
               [] {
                   return std::make_shared<editors::CharacterEditorState>(
                       Character::DEFAULT_CHARACTER, false);
               }},
        Editor{"dialogue", [] { return std::make_shared<editors::DialogueEditorState>(); }},
        Editor{"portrait",
               [] { return std::make_shared<editors::DialogueCharacterEditorState>(); }},
        Editor{"menu_character",
               [] { return std::make_shared<editors::MenuCharacterEditorState>(); }},
        Editor{"week", [] { return std::make_shared<editors::WeekEditorState>(); }, false},
        Editor{"freeplay", [] { return std::make_shared<editors::WeekEditorFreeplayState>(); }}),
    [](const testing::TestParamInfo<Editor>& info) { return std::string(info.param.name); });

}  // namespace
