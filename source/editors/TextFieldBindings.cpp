/*
 * Ties text inputs to the values they edit. Each binding holds an input with one function that
 * supplies its text and one that receives what is typed; bindKey builds both for a key of a
 * record. The owner calls showAll to fill the inputs, take with the sender of a text change, and
 * keysFree before reading its shortcuts. Inputs are matched by pointer, and the first binding of
 * an input is the one found.
 */
#include "editors/TextFieldBindings.h"

#include "editors/TypingRule.h"

#include <StringTools.h>
#include <flixel/FlxG.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/ui/FlxUIInputText.h>

namespace editors {

std::string printedText(const Dynamic& value) {
    if (value.isString())
        return value.asString();
    return value.isNull() ? std::string() : value.toString();
}

// Unlike printedText, this does not print other values: a number gives an empty text.
std::string stringText(const Dynamic& value) {
    return value.isString() ? value.asString() : std::string();
}

void TextFieldBindings::bind(const Input& input, Shows shows, Takes takes) {
    bindings_.push_back({input, std::move(shows), std::move(takes), {}});
}

void TextFieldBindings::bindKey(const Input& input, Record record, std::string key, KeyRule rule) {
    bind(
        input, [record, key, shows = rule.shows] { return shows(record()[key]); },
        [record, key, trimmed = rule.trimmed, then = rule.then](const std::string& typed) {
            // Trimming affects the stored value only; the input keeps the spaces typed. The
            // follow-up runs after the write, so it sees the new value.
            record().set(key, trimmed ? strings::trim(typed) : typed);
            if (then)
                then();
        });
}

// With both functions empty, showAll skips the input and take writes nothing, yet its focus still
// blocks the shortcuts.
void TextFieldBindings::hold(const Input& input) {
    bind(input, {}, {});
}

void TextFieldBindings::onEnter(const Input& input, std::function<void()> action) {
    // The action is dropped if the input has no binding yet, so bind or hold comes first.
    if (Binding* binding = find(input.get()))
        binding->enter = std::move(action);
}

TextFieldBindings::Binding* TextFieldBindings::find(const flixel::FlxBasic* sender) {
    for (Binding& binding : bindings_)
        if (sender && binding.input.get() == sender)
            return &binding;
    return nullptr;
}

const TextFieldBindings::Binding* TextFieldBindings::find(const flixel::FlxBasic* sender) const {
    return const_cast<TextFieldBindings*>(this)->find(sender);
}

bool TextFieldBindings::take(const flixel::FlxBasic* sender) const {
    const Binding* binding = find(sender);
    if (!binding)
        return false;
    if (binding->takes)
        binding->takes(binding->input->text());
    // True means the sender is a bound input, even if nothing was written.
    return true;
}

void TextFieldBindings::showAll() const {
    for (const Binding& binding : bindings_)
        if (binding.shows)
            binding.input->setText(binding.shows());
}

flixel::ui::FlxUIInputText* TextFieldBindings::focused() const {
    for (const Binding& binding : bindings_)
        if (binding.input->hasFocus())
            return binding.input.get();
    return nullptr;
}

bool TextFieldBindings::keysFree(flixel::ui::FlxUIInputText* also) const {
    flixel::ui::FlxUIInputText* typing = focused();
    if (!typing && also && also->hasFocus())
        typing = also;
    // The code below uses typing without a null check, so it relies on this returning true when no
    // input has the focus.
    if (TypingRule::apply(typing != nullptr))
        return true;
    if (flixel::FlxG::keys.justPressed(flixel::input::keyboard::FlxKey::ENTER)) {
        const Binding* binding = find(typing);
        // An ENTER action replaces the default of giving up the focus; `also` has no action unless
        // it is bound too.
        if (binding && binding->enter)
            binding->enter();
        else
            typing->setHasFocus(false);
    }
    return false;
}

}  // namespace editors
