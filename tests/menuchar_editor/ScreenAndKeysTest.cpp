// The editor's band and its three places, the type boxes, the record's fields on the preview,
// the offset and confirm keys, the typing rule and the way out.

#include "menuchar_editor/MenuCharEditorFixture.h"

#include "Paths.h"
#include "editors/MasterEditorMenu.h"

#include <flixel/group/FlxGroup.h>
#include <flixel/group/FlxSpriteGroup.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>

#include <gtest/gtest.h>

using namespace menuchar_test;
using flixel::FlxG;

namespace {

// The first button of that label in the group, its pages and widgets included.
flixel::ui::FlxButton* findButton(const flixel::FlxBasic* basic, const std::string& label) {
    // The button test comes before the group tests, so a match ends the search at once and the
    // first hit in depth-first member order wins. A null member fails every cast here and ends as
    // nullptr, so callers need not filter the members.
    if (auto* b = dynamic_cast<const flixel::ui::FlxButton*>(basic); b && b->text() == label)
        return const_cast<flixel::ui::FlxButton*>(b);
    // The two group types hand out their members differently, one through a call and one through a
    // field, hence two branches with the same loop. Both recurse, so a button nested several
    // groups deep is still found.
    if (auto* group = dynamic_cast<const flixel::group::FlxSpriteGroup*>(basic)) {
        for (const auto& member : group->members())
            if (auto* found = findButton(member.get(), label))
                return found;
    } else if (auto* plain = dynamic_cast<const flixel::group::FlxGroup*>(basic)) {
        for (const auto& member : plain->members)
            if (auto* found = findButton(member.get(), label))
                return found;
    }
    return nullptr;
}

flixel::ui::FlxButton& button(const std::string& label) {
    auto* found = findButton(FlxG::state, label);
    // Throwing ends the test with the missing label in the report, where a returned null would be
    // dereferenced by the click that follows.
    if (!found)
        throw std::runtime_error("no button " + label);
    return *found;
}

}  // namespace

TEST_F(MenuCharEditorTest, TheEditedRecordStandsOnTheChosenPlaceAndTheOthersShowTheirDefaults) {
    EXPECT_TRUE(editor->opponentCheckbox->checked());
    EXPECT_FALSE(editor->heroCheckbox->checked());
    EXPECT_FALSE(editor->partnerCheckbox->checked());
    // The places stand 320 pixels apart: 170, then 490, then 810.
    const double xs[] = {170, 490, 810};
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(place(i).x, xs[i]) << i;
    EXPECT_DOUBLE_EQ(place(0).alpha, 1);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "begins with". The frame's number after the prefix does not matter, and the check holds
    // wherever the idle loop has got to.
    EXPECT_EQ(frameName(0).rfind("M Rival Idle", 0), 0u) << frameName(0);
    EXPECT_DOUBLE_EQ(place(0).scale.x, 1);
    // The places not being edited are dimmed to 0.2 but stay visible.
    for (int i : {1, 2}) {
        EXPECT_DOUBLE_EQ(place(i).alpha, 0.2) << i;
        EXPECT_TRUE(place(i).visible) << i;
    }
    EXPECT_EQ(place(1).character, "hero");
    EXPECT_EQ(place(2).character, "partner");
    EXPECT_EQ(editor->txtOffsets->text(), "[0,0]");

    // The boxes act as radio buttons; a type shows the record on its place and the place left
    // behind keeps showing it.
    click(*editor->heroCheckbox);
    EXPECT_EQ(editor->curTypeSelected, MenuCharacterEditorState::HERO);
    EXPECT_FALSE(editor->opponentCheckbox->checked());
    EXPECT_TRUE(editor->heroCheckbox->checked());
    EXPECT_DOUBLE_EQ(place(1).alpha, 1);
    EXPECT_EQ(frameName(1).rfind("M Rival Idle", 0), 0u) << frameName(1);
    EXPECT_DOUBLE_EQ(place(0).alpha, 1);
    EXPECT_EQ(frameName(0).rfind("M Rival Idle", 0), 0u);

    // The first click chooses the type and the second lands on a box already checked. An ordinary
    // checkbox would switch off there and leave no type chosen.
    click(*editor->partnerCheckbox);
    click(*editor->partnerCheckbox);
    EXPECT_EQ(editor->curTypeSelected, MenuCharacterEditorState::PARTNER);
    EXPECT_TRUE(editor->partnerCheckbox->checked()) << "a second click keeps it chosen";
    EXPECT_FALSE(editor->heroCheckbox->checked());
    EXPECT_EQ(frameName(2).rfind("M Rival Idle", 0), 0u);
}

TEST_F(MenuCharEditorTest, TypedFieldsReachTheRecordAndThePreviewOnReload) {
    retype(*editor->imageInputText, "Menu_Hero");
    tap(FlxKey::ENTER);
    EXPECT_FALSE(editor->imageInputText->hasFocus()) << "ENTER drops the focus";
    retype(*editor->idleInputText, "Hero idle");
    tap(FlxKey::ENTER);
    // Typing changes the record straight away, while the figure keeps its old frames until the
    // button is clicked. Checking both sides keeps the two steps apart.
    EXPECT_EQ(editor->characterFile["image"], "Menu_Hero");
    EXPECT_EQ(editor->characterFile["idle_anim"], "Hero idle");
    EXPECT_EQ(frameName(0).rfind("M Rival Idle", 0), 0u) << "nothing changes before a reload";

    click(button("Reload Char"));
    EXPECT_EQ(frameName(0).rfind("Hero idle", 0), 0u) << frameName(0);
    EXPECT_TRUE(place(0).visible);

    // The scale stepper applies at once; Flip X mirrors the place and the record.
    click(*editor->scaleStepper->button_plus);
    // One click is one step of 0.05 above the starting scale of 1. No reload is clicked between
    // this and the check of the place.
    EXPECT_DOUBLE_EQ(editor->characterFile["scale"].asFloat(), 1.05);
    EXPECT_DOUBLE_EQ(place(0).scale.x, 1.05);
    click(*editor->flipXCheckbox);
    EXPECT_TRUE(place(0).flipX);
    EXPECT_EQ(editor->characterFile["flipX"], true);

    // A sheet that does not exist empties the place; the editor goes on.
    retype(*editor->imageInputText, "Menu_Nobody");
    tap(FlxKey::ENTER);
    click(button("Reload Char"));
    EXPECT_FALSE(place(0).visible);
    retype(*editor->imageInputText, "Menu_Rival");
    retype(*editor->idleInputText, "M Rival Idle");
    tap(FlxKey::ENTER);
    // Choosing another type builds the record's figure on the new place, so the corrected sheet
    // and idle name show there without a click on the reload button. It also proves that the
    // missing sheet did not spoil later loads.
    click(*editor->heroCheckbox);
    EXPECT_TRUE(place(1).visible);
    EXPECT_EQ(frameName(1).rfind("M Rival Idle", 0), 0u);
}

TEST_F(MenuCharEditorTest, ArrowKeysMoveTheOffsetByOneOrTenWithShift) {
    // x and y are the running totals after the step, not the amount it adds. The key lists live as
    // long as the steps array, because the braces initialise it directly; a Step copied somewhere
    // that outlives the array would point at keys that are gone.
    struct Step {
        std::initializer_list<int> keys;
        int x, y;
    };
    // Traced along x: LEFT gives 0 + 1 = 1, with SHIFT 1 + 10 = 11, RIGHT 11 - 1 = 10, with SHIFT
    // 10 - 10 = 0. LEFT and UP add because a sprite is drawn at its position minus its offset. The
    // last row goes from 0 to -10, which shows that the offset is not held at zero.
    const Step steps[] = {
        {{FlxKey::LEFT}, 1, 0},
        {{FlxKey::SHIFT, FlxKey::LEFT}, 11, 0},
        {{FlxKey::RIGHT}, 10, 0},
        {{FlxKey::SHIFT, FlxKey::RIGHT}, 0, 0},
        {{FlxKey::UP}, 0, 1},
        {{FlxKey::SHIFT, FlxKey::UP}, 0, 11},
        {{FlxKey::DOWN}, 0, 10},
        {{FlxKey::SHIFT, FlxKey::DOWN}, 0, 0},
        {{FlxKey::SHIFT, FlxKey::DOWN}, 0, -10},
    };
    // Each step starts from the offset the previous one left, so the rows cannot be reordered or
    // run alone.
    for (const Step& step : steps) {
        chord(step.keys);
        std::string shown = "[";
        shown += std::to_string(step.x) + "," + std::to_string(step.y) + "]";
        SCOPED_TRACE(shown);
        EXPECT_EQ(editor->txtOffsets->text(), shown);
        EXPECT_EQ(editor->characterFile["position"][0], step.x);
        EXPECT_EQ(editor->characterFile["position"][1], step.y);
        // The same numbers must show in three places: the text on screen, the record that holds
        // the position, and the sprite's own offset.
        EXPECT_DOUBLE_EQ(place(0).offset.x, step.x);
        EXPECT_DOUBLE_EQ(place(0).offset.y, step.y);
    }

    // While a field has the focus the keys type instead, and the volume keys are off.
    click(*editor->imageInputText);
    tap(FlxKey::LEFT);
    tap(FlxKey::ESCAPE);
    // This is still the total of the last step above. Had LEFT reached the offset, the text would
    // read [1,-10].
    EXPECT_EQ(editor->txtOffsets->text(), "[0,-10]");
    EXPECT_TRUE(FlxG::sound.muteKeys.empty());
    EXPECT_EQ(FlxG::state, editor) << "ESCAPE does not leave while typing";
}

TEST_F(MenuCharEditorTest, SpacePlaysTheConfirmOnceForTheHeroTypeOnly) {
    // The editor starts on the opponent type, so SPACE must leave both that place and the hero's
    // on their idle.
    tap(FlxKey::SPACE);
    EXPECT_EQ(place(0).animation.name(), "idle");
    EXPECT_EQ(place(1).animation.name(), "idle");

    click(*editor->heroCheckbox);
    // Without this check, a missing confirm animation would look the same as a key that was
    // ignored.
    ASSERT_TRUE(place(1).animation.exists("confirm"));
    tap(FlxKey::SPACE);
    EXPECT_EQ(place(1).animation.name(), "confirm");
    // Twelve frames at 24 a second, then back to the bop.
    ASSERT_TRUE(game->runUntil([&] { return place(1).animation.name() == "idle"; }, 60));
    // The confirm lasts 12 / 24 = 0.5 s, well inside the limit above. These further frames show
    // that the bop stays and the confirm is not started again.
    game->frames(60);
    EXPECT_EQ(place(1).animation.name(), "idle");
}

TEST_F(MenuCharEditorTest, EscapeLeavesToTheEditorsMenuWithTheMenuMusic) {
    // No field has been clicked, so nothing has the focus and the key reaches the editor.
    tap(FlxKey::ESCAPE);
    // The change of screen takes some frames, so the current state is polled. Once it has changed,
    // the editor is no longer the running state, and the checks below read only globals.
    ASSERT_TRUE(game->runUntil(
        [] { return dynamic_cast<editors::MasterEditorMenu*>(FlxG::state) != nullptr; }, 120));
    ASSERT_NE(FlxG::sound.music, nullptr);
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::musicSound("menumusic"));
    // The volume is read as soon as the new screen is up, so music still fading in would not pass.
    EXPECT_DOUBLE_EQ(FlxG::sound.music->volume(), 1);
}
