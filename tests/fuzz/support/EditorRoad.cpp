/*
 * Runs one headless game for the whole process and plays the user's part in it: injected keys,
 * widget changes and answers to file dialogs. The constructor builds the game, show() puts an
 * editor on screen, and the input methods each run frames so that the editor reacts before the
 * caller goes on. Files travel through two fixed paths, one that pick() writes for the editor to
 * load and one that save() reads back. readBack() chains these into save, load and save again. A
 * broken expectation ends in abort(), while a refused file or save is an ordinary return value.
 */
#include "fuzz/support/EditorRoad.h"

#include <backend/Backend.h>
#include <backend/HeadlessBackend.h>
#include <flixel/FlxGame.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <lime/app/Application.h>
#include <openfl/Lib.h>
#include <openfl/net/FileReference.h>
#include <openfl/net/ScriptedDialogBackend.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fuzz {

struct EditorRoad::Game {
    // Not owned: the backend belongs to whoever setCurrent() handed it to, and this pointer serves
    // only to inject events.
    backend::HeadlessBackend* backend = nullptr;
    std::unique_ptr<lime::app::Application> app;
    std::shared_ptr<flixel::FlxGame> game;
    std::shared_ptr<openfl::net::ScriptedDialogBackend> script =
        std::make_shared<openfl::net::ScriptedDialogBackend>();
};

EditorRoad& EditorRoad::instance() {
    // Never destroyed: the game's statics may go first at exit.
    static EditorRoad* road = new EditorRoad();
    return *road;
}

EditorRoad::EditorRoad() : game_(std::make_shared<Game>()) {
    setUpProcess();
    const std::filesystem::path root = AssetFolder::instance().root();
    picked_ = (root / "picked.json").string();
    saved_ = (root / "saved.json").string();

    auto owned = std::make_unique<backend::HeadlessBackend>();
    // The pointer has to be taken before the move below, which leaves `owned` empty.
    game_->backend = owned.get();
    backend::setCurrent(std::move(owned));
    game_->app = std::make_unique<lime::app::Application>();
    backend::WindowAttributes attributes;
    attributes.width = 1280;
    attributes.height = 720;
    attributes.title = "fuzz";
    game_->app->createWindow(attributes);
    // Starting on a plain FlxState means the first open() finds no editor on screen and makes one.
    game_->game = std::make_shared<flixel::FlxGame>(
        1280, 720, [] { return std::make_shared<flixel::FlxState>(); }, 60, 60, true, false);
    openfl::Lib::current->addChild(game_->game);
    openfl::net::FileReference::setDialogBackend(game_->script);
    frames(1);
}

void EditorRoad::show(std::shared_ptr<flixel::FlxState> next) {
    // No opening door: the editor takes input from its first frame.
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    flixel::FlxG::switchState(std::move(next));
    // open() looks at FlxG::state right after this and aborts if the editor is not there, so the
    // switch has to be complete within these frames.
    frames(2);
}

void EditorRoad::frames(int n) {
    game_->app->runFrames(n);
}

void EditorRoad::tap(int keyCode, bool shift) {
    using flixel::input::keyboard::FlxKey;
    const auto key = [&](backend::EventType type, int code) {
        backend::Event event;
        event.type = type;
        event.keyCode = code;
        game_->backend->inject(event);
    };
    // SHIFT goes down before the key and comes up after it, so the frame in between sees both
    // held. The last frame lets the game see the release before another tap of the same key.
    if (shift)
        key(backend::EventType::KeyDown, FlxKey::SHIFT);
    key(backend::EventType::KeyDown, keyCode);
    frames(1);
    key(backend::EventType::KeyUp, keyCode);
    if (shift)
        key(backend::EventType::KeyUp, FlxKey::SHIFT);
    frames(1);
}

void EditorRoad::type(flixel::ui::IEventGetter& editor, flixel::ui::FlxUIInputText& field,
                      const std::string& text) {
    field.setText(text);
    editor.getEvent("change_input_text", &field, Dynamic(text), {});
    frames(1);
}

void EditorRoad::step(flixel::ui::IEventGetter& editor, flixel::ui::FlxUINumericStepper& stepper,
                      double value) {
    stepper.setValue(value);
    // Sends the value the stepper holds after setValue(), not the one asked for, so widget and
    // editor agree even if the stepper adjusted it.
    editor.getEvent("change_numeric_stepper", &stepper, Dynamic(stepper.value()), {});
    frames(1);
}

bool EditorRoad::pick(std::string_view bytes, editors::EditorFileDialog& dialog,
                      const std::function<void()>& startLoad) {
    std::ofstream(picked_, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
    // An accepted file names the next save after itself ("picked").
    dialog.setFileName("before");
    // The request list keeps growing over the run, so a new dialog shows only as a difference from
    // this count.
    const std::size_t asked = game_->script->requests().size();
    startLoad();
    if (game_->script->requests().size() != asked + 1)
        std::abort();  // the load button opens one dialog
    game_->script->choosePath(picked_);
    frames(2);
    if (game_->script->queuedAnswers() != 0 || dialog.dialogOpen())
        std::abort();  // the dialog never took its answer
    // False means the editor refused the bytes, which is a normal outcome for fuzzed input; the
    // name is then still something other than "picked", such as the "before" set above.
    return dialog.fileName() == "picked";
}

std::optional<std::string> EditorRoad::save(const std::function<void()>& startSave) {
    std::error_code ignored;
    // Without this, a save that writes nothing would return the text of an earlier one. With the
    // file gone, opening it below fails and the result is empty.
    std::filesystem::remove(saved_, ignored);
    const std::size_t asked = game_->script->requests().size();
    startSave();
    if (game_->script->requests().size() == asked)
        return std::nullopt;  // the editor refused to save, saying why
    game_->script->choosePath(saved_);
    frames(1);
    if (game_->script->queuedAnswers() != 0)
        std::abort();
    std::ifstream in(saved_, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace fuzz

namespace fuzz {

std::optional<std::string> EditorRoad::readBack(editors::EditorFileDialog& dialog,
                                                const std::function<void()>& startLoad,
                                                const std::function<void()>& startSave) {
    // The first save turns fuzzed input into the editor's own form; only that form has to survive
    // the round trip, not the input's exact bytes.
    const std::optional<std::string> saved = save(startSave);
    if (!saved)
        return std::nullopt;
    if (!pick(*saved, dialog, startLoad))
        std::abort();  // the editor refuses its own file
    // Compares optionals, so a second save that is refused or writes nothing counts as a
    // difference too.
    if (save(startSave) != saved)
        std::abort();  // or saves it differently
    return saved;
}

}  // namespace fuzz
