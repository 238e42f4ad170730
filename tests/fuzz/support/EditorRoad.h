#pragma once
// The road a content editor's file takes, for the editors' fuzz targets: the editor runs on the
// headless game (made once per process, over the fuzz asset folder), the input is the file the
// user picks in its open dialog, the user edits a little through the editor's own keys and
// widgets, and the editor's save dialog writes the record to a temporary file, read back here.
//
//   auto& road = fuzz::EditorRoad::instance();
//   auto& editor = road.open<editors::DialogueEditorState>();
//   const auto load = [&] { editor.loadDialogue(); };
//   road.pick(input, editor._file, load);
//   road.tap(FlxKey::P);
//   road.readBack(editor._file, load, [&] { editor.saveDialogue(); });
//
// The scripted dialog answers every dialog. A finding (abort) is an editor whose dialog does not
// take its answer, or whose saved file it will not load again or saves differently after that.

#include "fuzz/support/FuzzSupport.h"

#include "editors/EditorFileDialog.h"

#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <flixel/ui/FlxUI.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace flixel::ui {
class FlxUIInputText;
class FlxUINumericStepper;
}  // namespace flixel::ui

namespace fuzz {

class EditorRoad {
public:
    static EditorRoad& instance();

    // The editor on screen, made by `make` the first time (or when another state took its
    // place) and shown once its first frames have run.
    template <class Editor>
    Editor& open(const std::function<std::shared_ptr<Editor>()>& make = [] {
        return std::make_shared<Editor>();
    }) {
        if (auto* shown = dynamic_cast<Editor*>(flixel::FlxG::state))
            return *shown;
        show(make());
        auto* shown = dynamic_cast<Editor*>(flixel::FlxG::state);
        if (!shown)
            std::abort();  // the editor left by itself on its first frames
        return *shown;
    }
    // Replaces the state on screen with `next` at once.
    void show(std::shared_ptr<flixel::FlxState> next);

    // Frames of the game, each with its dialog outcomes.
    void frames(int n);
    // A key (engine key code) pressed for one frame and let go.
    void tap(int keyCode, bool shift = false);
    // `text` typed into a field, or a value stepped to: the widget shows it and the editor
    // hears the change as the widget tells it, then a frame runs.
    void type(flixel::ui::IEventGetter& editor, flixel::ui::FlxUIInputText& field,
              const std::string& text);
    void step(flixel::ui::IEventGetter& editor, flixel::ui::FlxUINumericStepper& stepper,
              double value);

    // `bytes` as the file the user picks once `startLoad` has opened `dialog`; then the frames
    // run in which the editor takes it. Whether it was taken.
    bool pick(std::string_view bytes, editors::EditorFileDialog& dialog,
              const std::function<void()>& startLoad);
    // What the save dialog opened by `startSave` wrote, read back; nothing when no dialog was
    // opened or it wrote nothing.
    std::optional<std::string> save(const std::function<void()>& startSave);

    // The editor saves, loads what it saved and saves again: the file must be taken and
    // written the same. The first saved text, or nothing when the editor refused to save.
    std::optional<std::string> readBack(editors::EditorFileDialog& dialog,
                                        const std::function<void()>& startLoad,
                                        const std::function<void()>& startSave);

private:
    EditorRoad();
    struct Game;
    std::shared_ptr<Game> game_;
    std::string picked_;
    std::string saved_;
};

}  // namespace fuzz
