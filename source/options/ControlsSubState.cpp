/*
 * Builds a scrolling list of action rows with two key columns and lets the player rebind either
 * key. Row order ties the parts together: a label's place in its group is its row index, while the
 * key columns hold texts for action rows only, so a row index is converted before it indexes them.
 * Each frame either reads the browsing keys or waits for a new key. A new binding goes into
 * ClientPrefs::keyBinds first, and the key texts are then rebuilt from it.
 */
#include "options/ControlsSubState.h"

#include "Alphabet.h"
#include "AttachedText.h"
#include "ClientPrefs.h"
#include "InputFormatter.h"
#include "Log.h"
#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <process/ProcessReset.h>

#include <sstream>

using flixel::FlxG;

namespace options {

// Row 0 is the NOTES header, so the list starts on row 1, the first action. This must name a
// selectable row: changeSelection() with a step of 0 would otherwise repeat its loop without
// moving.
int ControlsSubState::curSelected = 1;
bool ControlsSubState::curAlt = false;

BVP_PROCESS_RESET(ControlsSubState, [] {
    ControlsSubState::curSelected = 1;
    ControlsSubState::curAlt = false;
});

namespace {

void playSound(const std::string& key) {
    FlxG::sound.play(Paths::sound(key));
}

// How long the page waits for a key before it gives up, in seconds.
constexpr double kBindingTimeout = 5;

// Where a row's key texts sit, from the row's label.
constexpr double kMainKeyX = 400, kAltKeyX = 650, kKeyY = -55;

std::string describe(const ClientPrefs::KeyMap& binds) {
    std::ostringstream out;
    out << "{";
    bool first = true;
    for (const auto& [action, keys] : binds) {
        out << (first ? " " : ", ") << action << " => [";
        for (std::size_t i = 0; i < keys.size(); ++i)
            out << (i ? "," : "") << keys[i];
        out << "]";
        first = false;
    }
    out << " }";
    return out.str();
}

// Ties the text to its row through sprTracker. changeAlt() and highlightSelection() find a row's
// texts by that link and pass over a text that lacks it.
std::shared_ptr<AttachedText> keyText(const std::shared_ptr<Alphabet>& label, int key,
                                      double offsetX) {
    auto text =
        std::make_shared<AttachedText>(InputFormatter::getKeyName(key), offsetX, kKeyY, false, 1);
    text->setPosition(label->x + offsetX, label->y + kKeyY);
    text->lighten();
    text->sprTracker = label;
    return text;
}

// The binding's key in that column, or no key when the binding is shorter.
int keyAt(const std::vector<int>& keys, std::size_t column) {
    return column < keys.size() ? keys[column] : -1;
}

}  // namespace

ControlsSubState::ControlsSubState() {
    optionShit = {{"NOTES"},
                  {"Left", "note_left"},
                  {"Down", "note_down"},
                  {"Up", "note_up"},
                  {"Right", "note_right"},
                  {""},
                  {"UI"},
                  {"Left", "ui_left"},
                  {"Down", "ui_down"},
                  {"Up", "ui_up"},
                  {"Right", "ui_right"},
                  {""},
                  {"Reset", "reset"},
                  {"Accept", "accept"},
                  {"Back", "back"},
                  {"Pause", "pause"},
                  {""},
                  {"VOLUME"},
                  {"Mute", "volume_mute"},
                  {"Up", "volume_up"},
                  {"Down", "volume_down"},
                  {""},
                  {"DEBUG"},
                  {"Key 1", "debug_1"},
                  {"Key 2", "debug_2"}};

    grpOptions = std::make_shared<flixel::group::FlxTypedGroup<Alphabet>>();
    add(grpOptions);
    optionShit.push_back({""});
    optionShit.push_back({defaultKey});

    for (int i = 0; i < int(optionShit.size()); ++i) {
        const bool isCentered = unselectableCheck(i, true);
        const bool isDefaultKey = optionShit[std::size_t(i)][0] == defaultKey;
        auto optionText = std::make_shared<Alphabet>(200, 300, optionShit[std::size_t(i)][0],
                                                     !isCentered || isDefaultKey);
        optionText->isMenuItem = true;
        if (!optionText->bold)
            optionText->lighten();
        if (isCentered) {
            optionText->x = (FlxG::width - optionText->width) / 2;
            optionText->y -= 55;
            optionText->startPosition.y -= 55;
        }
        optionText->changeX = false;
        optionText->distancePerItem.y = 60;
        optionText->targetY = i - curSelected;
        optionText->snapToPosition();
        grpOptions->add(optionText);

        if (!isCentered) {
            addBindTexts(optionText, i);
            if (curSelected < 0)
                curSelected = i;
        }
    }
    changeSelection();
}

void ControlsSubState::update(double elapsed) {
    // The two modes exclude each other within a frame. The accept press that starts a wait is
    // therefore not taken as the new key, and a key that has just been bound, such as an arrow,
    // does not also move the list.
    if (rebindingKey)
        waitForKey(elapsed);
    else
        browse();
    if (nextAccept > 0)
        --nextAccept;
    MusicBeatSubstate::update(elapsed);
}

void ControlsSubState::waitForKey(double elapsed) {
    const int keyPressed = FlxG::keys.firstJustPressed();
    if (keyPressed >= 0) {
        const std::string& action = optionShit[std::size_t(curSelected)][1];
        std::vector<int> keys = ClientPrefs::keyBinds[action];
        // A binding may hold fewer than two keys, so it is padded with -1, the value for no key:
        // [65] becomes [65,-1], and binding 37 in the alternate column then stores [65,37].
        keys.resize(2, -1);
        const std::size_t column = curAlt ? 1 : 0;
        keys[column] = keyPressed;
        // One key in both columns would be the same binding twice: the other column lets go.
        if (keys[0] == keys[1])
            keys[1 - column] = -1;
        ClientPrefs::keyBinds[action] = keys;

        reloadKeys();
        playSound("confirmMenu");
        rebindingKey = false;
    }

    bindingTime += elapsed;
    if (bindingTime > kBindingTimeout) {
        auto& column = currentColumn();
        const int num = getInputTextNum();
        // Undoes the hiding done in browse(), since a timeout does not rebuild the texts.
        if (num >= 0 && num < int(column.size()))
            column[std::size_t(num)]->alpha = 1;
        playSound("scrollMenu");
        rebindingKey = false;
        bindingTime = 0;
    }
}

void ControlsSubState::browse() {
    Controls& keys = controls();
    if (keys._ui_upP.check())
        changeSelection(-1);
    if (keys._ui_downP.check())
        changeSelection(1);
    if (keys._ui_leftP.check() || keys._ui_rightP.check())
        changeAlt();

    if (keys._back.check()) {
        ClientPrefs::reloadControls();
        close();
        playSound("cancelMenu");
    } else if (keys._accept.check() && nextAccept <= 0) {
        const auto& row = optionShit[std::size_t(curSelected)];
        if (row[0] == defaultKey) {
            ClientPrefs::keyBinds = ClientPrefs::defaultKeys;
            reloadKeys();
            changeSelection();
            playSound("confirmMenu");
        } else if (!unselectableCheck(curSelected)) {
            // Each wait starts from zero here, because one that ended with a key press leaves its
            // time behind.
            bindingTime = 0;
            rebindingKey = true;
            auto& column = currentColumn();
            const int num = getInputTextNum();
            if (num >= 0 && num < int(column.size()))
                column[std::size_t(num)]->alpha = 0;
            playSound("scrollMenu");
        }
    }
}

// Keeps stepping the same way past headers and spacers, wrapping at both ends. Down from row 4
// passes 5 and 6 and stops on 7; up from row 1 passes 0, wraps to 26 and stops on the reset row. A
// change of 0 just refreshes the highlight and plays the sound.
void ControlsSubState::changeSelection(int change) {
    const int count = int(optionShit.size());
    do {
        curSelected += change;
        if (curSelected < 0)
            curSelected = count - 1;
        if (curSelected >= count)
            curSelected = 0;
    } while (unselectableCheck(curSelected));

    highlightSelection(false);
    playSound("scrollMenu");
}

void ControlsSubState::changeAlt() {
    curAlt = !curAlt;
    const auto& selected = grpOptions->members[std::size_t(curSelected)];
    for (auto* column : {&grpInputs, &grpInputsAlt}) {
        for (const auto& text : *column) {
            if (text->sprTracker != selected)
                continue;
            text->alpha = 0.6;
            // True for the column in use: the main column makes the left side false, which matches
            // when curAlt is false.
            if ((column == &grpInputsAlt) == curAlt)
                text->alpha = 1;
            break;
        }
    }
    playSound("scrollMenu");
}

bool ControlsSubState::unselectableCheck(int num, bool checkDefaultKey) const {
    if (num < 0 || num >= int(optionShit.size()))
        return true;
    const auto& row = optionShit[std::size_t(num)];
    // Tested before the row's length, since the reset row holds only a label and would otherwise
    // count as a header.
    if (row[0] == defaultKey)
        return checkDefaultKey;
    return row.size() < 2;
}

// Counts the action rows above the selection, which gives the index in either key column. For row
// 7 those are rows 1 to 4, so the result is 4. On the reset row it is 17, one past the last text.
int ControlsSubState::getInputTextNum() const {
    int num = 0;
    for (int i = 0; i < curSelected && i < int(optionShit.size()); ++i)
        if (optionShit[std::size_t(i)].size() > 1)
            ++num;
    return num;
}

void ControlsSubState::addBindTexts(const std::shared_ptr<Alphabet>& optionText, int num) {
    // Looked up with find(), so that showing an action without a binding does not add an entry for
    // it; both columns then get the no-key text.
    const auto found = ClientPrefs::keyBinds.find(optionShit[std::size_t(num)][1]);
    const std::vector<int> keys =
        found != ClientPrefs::keyBinds.end() ? found->second : std::vector<int>{};

    auto main = keyText(optionText, keyAt(keys, 0), kMainKeyX);
    // Both columns gain one text per call, even for an empty binding, so their indices stay equal.
    // Calls must come in row order for getInputTextNum() to match.
    grpInputs.push_back(main);
    add(main);

    auto alt = keyText(optionText, keyAt(keys, 1), kAltKeyX);
    grpInputsAlt.push_back(alt);
    add(alt);
}

void ControlsSubState::reloadKeys() {
    for (auto* column : {&grpInputs, &grpInputsAlt}) {
        for (const auto& text : *column) {
            // The texts were also added to the page itself, so clearing the columns alone would
            // leave the old ones on it.
            text->kill();
            remove(text);
            text->destroy();
        }
        column->clear();
    }
    TRACE("Reloaded keys: " + describe(ClientPrefs::keyBinds));

    for (int i = 0; i < int(grpOptions->members.size()); ++i)
        if (!unselectableCheck(i, true))
            addBindTexts(grpOptions->members[std::size_t(i)], i);

    highlightSelection(true);
}

void ControlsSubState::highlightSelection(bool allKeys) {
    for (auto* column : {&grpInputs, &grpInputsAlt})
        for (const auto& text : *column)
            text->alpha = 0.6;

    for (int j = 0; j < int(grpOptions->members.size()); ++j) {
        const auto& label = grpOptions->members[std::size_t(j)];
        // Set for headers and spacers too, so that they scroll with the list; only the dimming
        // below passes them by.
        label->targetY = j - curSelected;
        if (unselectableCheck(j))
            continue;
        label->alpha = 0.6;
        if (label->targetY != 0)
            continue;
        label->alpha = 1;
        for (const auto& text : currentColumn()) {
            if (text->sprTracker != label)
                continue;
            text->alpha = 1;
            if (!allKeys)
                break;
        }
    }
}

}  // namespace options
