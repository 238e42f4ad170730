// The large panel's "Animations" page: the character's animation records loaded into fields,
// added, replaced and removed, and the ghost, a tinted copy of the character behind it that
// holds a chosen pose as a reference.

#include "editors/CharacterEditorState.h"

#include "Character.h"
#include "FlxUIDropDownMenuCustom.h"

#include <Dynamic.h>
#include <Log.h>
#include <StringTools.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxButton.h>
#include <flixel/ui/FlxUI.h>
#include <flixel/ui/FlxUICheckBox.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <flixel/ui/FlxUITabMenu.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace editors {

using flixel::ui::FlxButton;
using flixel::ui::FlxUI;
using flixel::ui::FlxUICheckBox;
using flixel::ui::FlxUIInputText;
using flixel::ui::FlxUINumericStepper;

namespace {

// Red and green at 0x66, blue at 0x88: the ghost comes out darker than the character and slightly
// blue, so the two poses can be told apart where they overlap.
constexpr std::uint32_t kGhostTint = 0x666688;

// A typed integer the lenient way: white space first, a sign, then decimal digits or "0x" and
// hex digits, anything after them ignored; no digits at all read 0.
int leadingInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && strings::isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int base = 10;
    // A hex digit must follow the prefix before base 16 is chosen. A bare "0x" therefore stays
    // decimal: its 0 is read and the x ends the number.
    if (i + 2 < text.size() && text.compare(i, 2, "0x") == 0 &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
        base = 16;
        i += 2;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        // The character class functions take an int in the range of unsigned char; a negative
        // char, such as a byte of a UTF-8 sequence, would be undefined behaviour without this
        // cast.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int digit;
        if (std::isdigit(c))
            digit = c - '0';
        else if (base == 16 && std::isxdigit(c))
            digit = std::tolower(c) - 'a' + 10;
        else
            break;
        // Capped after each digit, so value * base stays far inside a long long however many
        // digits follow. "99999999999" ends at INT_MAX, and its negative still fits an int.
        value = std::min<long long>(value * base + digit, INT_MAX);
    }
    return int(negative ? -value : value);
}

// Tells an animation that can be shown from one that is missing or was registered without frames,
// for example because its prefix matches nothing in the sheet.
bool hasFrames(const Character& character, const std::string& key) {
    const auto animation = character.animation.getByName(key);
    return animation && animation->numFrames() > 0;
}

// The label sits 18 pixels above its control, so a control at y 85 has its label at 67. The field
// width of 0 lets the text take the width it needs.
std::shared_ptr<flixel::text::FlxText> label(double x, double y, const std::string& text) {
    return std::make_shared<flixel::text::FlxText>(x, y - 18, 0, text);
}

}  // namespace

// Positions chain from animationInputText at (15, 85): the name field lands at y 120, the indices
// at 160, the buttons at 190 and both choosers at 30. Moving the first field moves the rest with
// it. UI_characterbox has to exist before this runs, since the page is added to it at the end.
void CharacterEditorState::addAnimationsUI() {
    auto page = std::make_shared<FlxUI>();
    page->name = "Animations";

    animationInputText = std::make_shared<FlxUIInputText>(15, 85, 80, "", 8);
    animationNameInputText = std::make_shared<FlxUIInputText>(
        animationInputText->x, animationInputText->y + 35, 150, "", 8);
    animationIndicesInputText = std::make_shared<FlxUIInputText>(
        animationNameInputText->x, animationNameInputText->y + 40, 250, "", 8);
    animationNameFramerate = std::make_shared<FlxUINumericStepper>(
        animationInputText->x + 170, animationInputText->y, 1, 24, 0, 240, 0);
    animationNameFramerate->name = "animation_fps";
    animationLoopCheckBox = std::make_shared<FlxUICheckBox>(animationNameInputText->x + 170,
                                                            animationNameInputText->y - 1, nullptr,
                                                            nullptr, "Should it Loop?", 100);

    // Both choosers start with one blank entry, as there are no records to list yet at this point;
    // reloadAnimationDropDown puts the real entries in.
    animationDropDown = std::make_shared<FlxUIDropDownMenuCustom>(
        15, animationInputText->y - 55, FlxUIDropDownMenuCustom::makeStrIdLabelArray({""}, true),
        [this](const std::string& id) { chooseAnimation(id); });
    ghostDropDown = std::make_shared<FlxUIDropDownMenuCustom>(
        animationDropDown->x + 150, animationDropDown->y,
        FlxUIDropDownMenuCustom::makeStrIdLabelArray({""}, true),
        [this](const std::string& id) { chooseGhost(id); });

    const double buttonsY = animationIndicesInputText->y + 30;
    auto addUpdate =
        std::make_shared<FlxButton>(70, buttonsY, "Add/Update", [this] { addOrUpdateAnimation(); });
    auto remove =
        std::make_shared<FlxButton>(180, buttonsY, "Remove", [this] { removeAnimation(); });

    page->add(label(animationDropDown->x, animationDropDown->y, "Animations:"));
    page->add(label(ghostDropDown->x, ghostDropDown->y, "Animation Ghost:"));
    page->add(label(animationInputText->x, animationInputText->y, "Animation name:"));
    page->add(label(animationNameFramerate->x, animationNameFramerate->y, "Framerate:"));
    page->add(label(animationNameInputText->x, animationNameInputText->y,
                    "Animation on .XML/.TXT file:"));
    page->add(label(animationIndicesInputText->x, animationIndicesInputText->y,
                    "ADVANCED - Animation Indices:"));
    page->add(animationInputText);
    page->add(animationNameInputText);
    page->add(animationIndicesInputText);
    page->add(animationNameFramerate);
    page->add(animationLoopCheckBox);
    page->add(addUpdate);
    page->add(remove);
    // The choosers last: their open lists lie over everything else, the animations' over the
    // ghost's.
    page->add(ghostDropDown);
    page->add(animationDropDown);
    UI_characterbox->addGroup(page);
}

// "0, 1,,3" gives 0, 1, 3, and "4,-2,x" gives 4, 0. A single index needs a comma to count: "5"
// gives an empty list, which makes the record a prefix animation, while "5," gives just 5.
std::vector<int> CharacterEditorState::indicesFromText(const std::string& text) {
    std::vector<std::string> pieces;
    const std::string trimmed = strings::trim(text);
    std::size_t start = 0;
    for (std::size_t cut; (cut = trimmed.find(',', start)) != std::string::npos; start = cut + 1)
        pieces.push_back(trimmed.substr(start, cut - start));
    // The text after the last comma. With a trailing comma start equals the length, where substr
    // returns an empty string rather than throwing.
    pieces.push_back(trimmed.substr(start));

    std::vector<int> indices;
    if (pieces.size() <= 1)
        return indices;
    for (const std::string& piece : pieces) {
        // Two commas in a row or a trailing one leave an empty piece; leadingInteger would turn it
        // into 0 and add frame 0 to the animation.
        if (piece.empty())
            continue;
        const int index = leadingInteger(piece);
        if (index >= 0)
            indices.push_back(index);
    }
    return indices;
}

// The pointer leads into char_->animationsArray, so adding or erasing records can leave it
// dangling. Use it at once and look it up again after a change to the list.
CharacterAnimation* CharacterEditorState::findAnimationByName(const std::string& key) {
    for (CharacterAnimation& record : char_->animationsArray)
        if (record.anim() == key)
            return &record;
    return nullptr;
}

// Only loads the record into the fields; neither the character nor curAnim changes until
// Add/Update is pressed. The indices are joined with commas, the form indicesFromText reads back:
// 0, 1, 2 becomes "0,1,2".
void CharacterEditorState::chooseAnimation(const std::string& id) {
    const auto index = chosenIndex(id);
    // The placeholder of an empty list stands for no record.
    if (!index || *index >= char_->animationsArray.size())
        return;
    const CharacterAnimation& record = char_->animationsArray[*index];
    animationInputText->setText(record.anim());
    animationNameInputText->setText(record.name());
    animationLoopCheckBox->setChecked(record.loop());
    animationNameFramerate->setValue(record.fps());
    std::string indices;
    for (const int frame : record.indices())
        indices += (indices.empty() ? "" : ",") + std::to_string(frame);
    animationIndicesInputText->setText(indices);
}

void CharacterEditorState::chooseGhost(const std::string& id) {
    // Back to the plain view first, so that the early return below amounts to "no ghost": ghost
    // hidden, character opaque.
    ghostChar->visible = false;
    char_->alpha = 1;
    const auto index = chosenIndex(id);
    // Entry k stands for the ghost's own record k - 1; entry 0 is "no ghost".
    if (!index || *index == 0 || *index > ghostChar->animationsArray.size())
        return;
    ghostChar->visible = true;
    ghostChar->playAnim(ghostChar->animationsArray[*index - 1].anim(), true);
    char_->alpha = 0.85;
}

// An update is a removal followed by an append: the new record goes to the end of the list,
// whatever place the old one had. The character's animation, its offsets and the record list are
// changed together, then the choosers and the offsets list are rebuilt from them.
void CharacterEditorState::addOrUpdateAnimation() {
    const std::string key = animationInputText->text();
    const std::vector<int> indices = indicesFromText(animationIndicesInputText->text());

    auto& records = char_->animationsArray;
    // Taken before the loop below erases records, because erasing shifts the later ones and
    // curAnim could then index another record.
    const std::string previousKey = curAnim >= 0 && std::size_t(curAnim) < records.size()
                                        ? records[std::size_t(curAnim)].anim()
                                        : "";

    // Every record of this key goes (a file may hold it twice); the offsets of the last one
    // stay with the animation.
    Dynamic offsets = Dynamic::array({0, 0});
    // The index stands still after an erase, since the next record has moved into its slot. With
    // keys a, b, a and key a: slot 0 is erased, b is passed at 0, then the second a is erased at
    // 1, leaving b.
    for (std::size_t i = 0; i < records.size();) {
        if (records[i].anim() != key) {
            ++i;
            continue;
        }
        const Dynamic old = records[i].data["offsets"];
        if (old.isArray()) {
            offsets = Dynamic::array();
            for (const Dynamic& value : old.items())
                offsets.push(value.asInt());
        }
        // The check matters for a key held twice: the animation is already gone when the second
        // record is reached.
        if (char_->animation.exists(key))
            char_->animation.remove(key);
        records.erase(records.begin() + std::ptrdiff_t(i));
    }

    Dynamic indexList = Dynamic::array();
    for (const int frame : indices)
        indexList.push(frame);
    const CharacterAnimation record(Dynamic::object({
        {"offsets", offsets},
        {"indices", indexList},
        {"fps", int(std::floor(animationNameFramerate->value() + 0.5))},
        {"anim", key},
        {"loop", animationLoopCheckBox->checked()},
        {"name", animationNameInputText->text()},
    }));
    addRecordAnimation(*char_, record);
    // An existing entry in animOffsets is kept, so updating an animation does not move it on
    // screen; only a new key starts at 0, 0.
    if (!char_->animOffsets.count(key))
        char_->addOffset(key, 0, 0);
    records.push_back(record);

    // Replacing the current animation took it away from the character, so something has to be
    // played again. Updating another record leaves the current pose alone.
    if (previousKey == key) {
        if (hasFrames(*char_, key)) {
            char_->playAnim(key, true);
        } else {
            // The new record has no frames to show, as with a mistyped prefix. The first record
            // that has some is played instead and curAnim follows it; when none has, nothing is
            // played.
            for (std::size_t i = 0; i < records.size(); ++i) {
                if (!hasFrames(*char_, records[i].anim()))
                    continue;
                char_->playAnim(records[i].anim(), true);
                curAnim = int(i);
                break;
            }
        }
    }

    reloadAnimationDropDown();
    genBoyOffsets();
    TRACE("Added/Updated animation: " + key);
}

void CharacterEditorState::removeAnimation() {
    const std::string key = animationInputText->text();
    auto& records = char_->animationsArray;
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const CharacterAnimation& r) { return r.anim() == key; });
    if (found == records.end())
        return;

    // Asked before the removal, which takes away the animation this test looks at.
    const bool wasPlaying = char_->animation.curAnim && char_->animation.name() == key;
    if (char_->animation.exists(key))
        char_->animation.remove(key);
    char_->animOffsets.erase(key);
    // The iterator is still valid here: the two removals above touch the character's animation and
    // animOffsets, not the record list.
    records.erase(found);

    // With the last record gone there is nothing to fall back on, and front() on an empty vector
    // would be undefined.
    if (wasPlaying && !records.empty())
        char_->playAnim(records.front().anim(), true);

    reloadAnimationDropDown();
    genBoyOffsets();
    TRACE("Removed animation: " + key);
}

void CharacterEditorState::reloadAnimationDropDown() {
    std::vector<std::string> animations;
    // The ghost list has a blank entry in front, so its entries run one ahead of the records. For
    // idle and singLEFT the animation chooser numbers them 0 and 1, the ghost chooser 1 and 2;
    // chooseGhost takes the 1 off again.
    std::vector<std::string> ghosts{""};
    for (const CharacterAnimation& record : char_->animationsArray) {
        animations.push_back(record.anim());
        ghosts.push_back(record.anim());
    }
    if (animations.empty())
        animations.push_back("NO ANIMATIONS");

    animationDropDown->setData(FlxUIDropDownMenuCustom::makeStrIdLabelArray(animations, true));
    ghostDropDown->setData(FlxUIDropDownMenuCustom::makeStrIdLabelArray(ghosts, true));
    reloadGhost();
}

void CharacterEditorState::reloadGhost() {
    // New frames forget the animations; the ghost takes up its pose again when it still can.
    const std::string pose = ghostChar->animation.name();
    // Has to come before the records are added: animations belong to the frames they were built
    // on, so adding them first would lose them. ghostDropDown must exist by now, as its label is
    // read below.
    ghostChar->setFrames(char_->frames);
    for (const CharacterAnimation& record : char_->animationsArray) {
        addRecordAnimation(*ghostChar, record);
        if (const auto offsets = record.offsets())
            ghostChar->addOffset(record.anim(), (*offsets)[0], (*offsets)[1]);
    }
    if (!pose.empty() && ghostChar->animation.exists(pose))
        ghostChar->playAnim(pose, true);

    char_->alpha = 0.85;
    ghostChar->visible = true;
    // No selection and the blank entry both mean "no ghost", which undoes the visible ghost and
    // the faded character set just above.
    if (ghostDropDown->selectedLabel().value_or("").empty()) {
        ghostChar->visible = false;
        char_->alpha = 1;
    }
    ghostChar->color = kGhostTint;
    ghostChar->antialiasing = char_->antialiasing;
}

}  // namespace editors
