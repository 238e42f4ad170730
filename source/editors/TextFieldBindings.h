#pragma once
// A content editor's text inputs, each bound once to what it edits: the text it shows from
// the record, and what a typed text does there (and to the preview). The typing rule comes
// with the bindings: while one of the inputs has the keyboard, the editor's keys and the
// volume keys wait (TypingRule), and ENTER lets go of the input.
//
//   fields.bindKey(backgroundInputText, [this] { return weekFile.data; }, "weekBackground",
//                  {.trimmed = true, .then = [this] { reloadBG(); }});  // in create
//   ...
//   if (id == "change_input_text" && fields.take(sender)) return;    // in getEvent
//   if (fields.keysFree()) { ...the editor's keys... }                // in update
//   fields.showAll();                                                 // a record was loaded

#include <Dynamic.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flixel {
class FlxBasic;
}
namespace flixel::ui {
class FlxUIInputText;
}

namespace editors {

// A value as an input shows it: a string as it is, nothing as "", any other value in its
// printed form.
std::string printedText(const Dynamic& value);
// A string as it is, anything else as "".
std::string stringText(const Dynamic& value);

// How a record key's text shows in its input and how a typed text reaches the key.
struct KeyRule {
    std::function<std::string(const Dynamic&)> shows = printedText;  // the key's value as text
    bool trimmed = false;          // a typed text loses its surrounding spaces first
    std::function<void()> then{};  // runs after the record took the text
};

class TextFieldBindings {
public:
    using Input = std::shared_ptr<flixel::ui::FlxUIInputText>;
    // The record the editor edits now: a handle, so writes through it reach the record.
    using Record = std::function<Dynamic()>;
    using Shows = std::function<std::string()>;
    using Takes = std::function<void(const std::string& typed)>;

    // The input shows shows() and hands every typed text to takes.
    void bind(const Input& input, Shows shows, Takes takes);
    // The input shows the value under `key` of the record, and a typed text is written there.
    void bindKey(const Input& input, Record record, std::string key, KeyRule rule = {});
    // An input that edits no record by itself (a form read by a button): the typing rule only.
    void hold(const Input& input);
    // ENTER in this input runs `action` instead of letting go of it.
    void onEnter(const Input& input, std::function<void()> action);

    // A typed text in `sender`: true when it is one of the inputs, whose takes then ran.
    bool take(const flixel::FlxBasic* sender) const;
    // Every bound input shows its value again (a record was loaded, or another part chosen).
    void showAll() const;
    // The input that has the keyboard, or null.
    flixel::ui::FlxUIInputText* focused() const;
    /**
     * The typing rule, run first in the editor's update: with an input (or `also`, another
     * field such as a stepper's own) holding the keyboard, TypingRule holds the keys back,
     * ENTER lets go of that field (or runs its enter action), and the result is false; with
     * none, the keys are back and the result is true.
     */
    bool keysFree(flixel::ui::FlxUIInputText* also = nullptr) const;

private:
    struct Binding {
        Input input;
        Shows shows;
        Takes takes;
        std::function<void()> enter;
    };
    Binding* find(const flixel::FlxBasic* sender);
    const Binding* find(const flixel::FlxBasic* sender) const;

    std::vector<Binding> bindings_;
};

}  // namespace editors
