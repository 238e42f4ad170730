// The character editor's two panels and the small one's "Settings" page: which character is
// edited, on which side, reloading it, and the built-in template.

#include "editors/CharacterEditorState.h"

#include "Character.h"
#include "CharacterDefinition.h"
#include "CoolUtil.h"
#include "FlxUIDropDownMenuCustom.h"
#include "Paths.h"

#include <Dynamic.h>
#include <flixel/FlxG.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUITabMenu.h>
#include <haxe/Json.h>
#include <openfl/utils/Assets.h>

#include <charconv>

namespace editors {

using flixel::FlxG;
using flixel::ui::FlxButton;
using flixel::ui::FlxUI;
using flixel::ui::FlxUICheckBox;
using flixel::ui::FlxUITabMenu;

namespace {

// A name starting with "hero" is one of the player's characters.
bool playersCharacter(const std::string& name) {
    // The test is case-sensitive and looks at the start only: "hero-car" passes, "Hero" does not.
    return name.starts_with("hero");
}

}  // namespace

// The small box is placed first because the large one takes its position from it. The pages come
// after both boxes, since each page is added to a box that must already exist, and the shown tab
// is chosen once the pages are in.
void CharacterEditorState::addPanels() {
    UI_box = std::make_shared<FlxUITabMenu>(
        nullptr, std::vector<FlxUITabMenu::Tab>{{"Settings", "Settings"}}, true);
    UI_box->cameras = {camMenu};
    UI_box->resize(250, 120);
    UI_box->setPosition(FlxG::width - 275, 25);
    UI_box->scrollFactor.set(0, 0);

    UI_characterbox = std::make_shared<FlxUITabMenu>(
        nullptr,
        std::vector<FlxUITabMenu::Tab>{{"Character", "Character"}, {"Animations", "Animations"}},
        true);
    UI_characterbox->cameras = {camMenu};
    UI_characterbox->resize(350, 250);
    // On a screen 1280 wide the small box is at x 1005 and this one at 905, so with widths of 250
    // and 350 both end at 1255.
    UI_characterbox->setPosition(UI_box->x - 100, UI_box->y + UI_box->height);
    UI_characterbox->scrollFactor.set(0, 0);

    // Later members are drawn on top, so the small box lies above the large one where they meet.
    add(UI_characterbox);
    add(UI_box);
    add(changeBGbutton);

    addSettingsUI();
    addCharacterUI();
    addAnimationsUI();
    UI_characterbox->set_selected_tab_id("Character");
}

void CharacterEditorState::addSettingsUI() {
    auto page = std::make_shared<FlxUI>();
    page->name = "Settings";

    auto label = std::make_shared<flixel::text::FlxText>(10, 30 - 18, 0, "Character:");
    playableCheckBox =
        std::make_shared<FlxUICheckBox>(10, 60, nullptr, nullptr, "Playable Character", 100);
    playableCheckBox->setChecked(playersCharacter(daAnim));
    playableCheckBox->callback = [this] { togglePlayable(); };

    // The menu starts with one empty entry and gets the real names from the call below, which
    // skips the menu until charDropDown is set.
    charDropDown = std::make_shared<FlxUIDropDownMenuCustom>(
        10, 30, FlxUIDropDownMenuCustom::makeStrIdLabelArray({""}, true),
        [this](const std::string& id) { chooseCharacter(id); });
    reloadCharacterDropDown();

    auto reloadCharacter = std::make_shared<FlxButton>(140, 20, "Reload Char", [this] {
        // The side comes from the check box, not from the name, so a side picked by hand survives
        // a reload.
        loadChar(!playableCheckBox->checked());
        reloadCharacterDropDown();
    });
    auto templateCharacter =
        std::make_shared<FlxButton>(140, 50, "Load Template", [this] { loadTemplate(); });
    templateCharacter->color = 0xFF0000;
    templateCharacter->label->setColor(0xFFFFFF);

    page->add(label);
    page->add(playableCheckBox);
    page->add(reloadCharacter);
    // Added after the check box, so the opened list is drawn over it.
    page->add(charDropDown);
    page->add(templateCharacter);
    UI_box->addGroup(page);
}

void CharacterEditorState::reloadCharacterDropDown() {
    // The list is read even without a menu. Once there is one, both must change together, because
    // the ids the menu hands back are used as positions in characterList.
    characterList = CoolUtil::coolTextFile(
        Paths::getPath("data/characterList.txt", openfl::utils::AssetType::TEXT));
    if (!charDropDown)
        return;
    charDropDown->setData(FlxUIDropDownMenuCustom::makeStrIdLabelArray(characterList, true));
    charDropDown->setSelectedLabel(daAnim);
}

std::optional<std::size_t> CharacterEditorState::chosenIndex(const std::string& id) {
    std::size_t index = 0;
    // The whole text must be a number: "12" gives 12, while "", "-1" and "12a" give nothing.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), index);
    if (error != std::errc() || end != id.data() + id.size())
        return std::nullopt;
    return index;
}

void CharacterEditorState::chooseCharacter(const std::string& id) {
    const auto index = chosenIndex(id);
    if (!index || *index >= characterList.size())
        return;
    // The order matters: the check box is set from the new name, and loadChar then takes the side
    // from the check box. An id outside the list returns earlier and changes nothing.
    daAnim = characterList[*index];
    playableCheckBox->setChecked(playersCharacter(daAnim));
    loadChar(!playableCheckBox->checked());
    updatePresence();
    reloadCharacterDropDown();
}

void CharacterEditorState::togglePlayable() {
    // Both values are inverted, so a second click restores them. originalFlipX stays as it is,
    // which keeps the side shown here out of the saved file.
    char_->isPlayer = !char_->isPlayer;
    char_->flipX = !char_->flipX;
    updatePointerPos();
    reloadBGs();
    ghostChar->flipX = char_->flipX;
}

// The template replaces the character's data but not daAnim, so the menu still shows the old name
// and a save still suggests it.
void CharacterEditorState::loadTemplate() {
    const CharacterDefinition json(haxe::Json::parse(TemplateCharacter));
    const std::vector<CharacterAnimation> animations = json.animations();

    for (Character* character : {char_.get(), ghostChar.get()}) {
        // Offsets are added by animation name below, so without this those of animations the
        // template lacks would stay behind.
        character->animOffsets.clear();
        // Both characters hold the same records, so an offset moved on one is the other's.
        character->animationsArray = animations;
        for (const CharacterAnimation& record : animations) {
            const auto offsets = record.offsets();
            // A record without offsets gets an explicit 0, 0.
            character->addOffset(record.anim(), offsets ? (*offsets)[0] : 0,
                                 offsets ? (*offsets)[1] : 0);
        }
        if (!animations.empty())
            character->playAnim(animations.front().anim(), true);

        character->singDuration = json.singDuration();
        character->positionArray = json.position();
        character->cameraPosition = json.cameraPosition();
        character->imageFile = json.image();
        character->jsonScale = json.scale().value_or(1);
        character->noAntialiasing = json.noAntialiasing();
        character->originalFlipX = json.flipX();
        character->healthIcon = json.healthIcon();
        // Without colours in the template the character keeps the ones it had.
        if (const auto colours = json.healthbarColors())
            character->healthColorArray = *colours;

        const auto position = character->positionArray.value_or(std::array<double, 2>{0, 0});
        character->setPosition(position[0] + OFFSET_X + 100, position[1]);
    }

    // The refreshes wait until both characters hold the template's values.
    reloadCharacterImage();
    reloadCharacterDropDown();
    reloadCharacterOptions();
    resetHealthBarColor();
    updatePointerPos();
    genBoyOffsets();
}

}  // namespace editors
