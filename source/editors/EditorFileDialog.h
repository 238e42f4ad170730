#pragma once
// The save and open dialogs every editor runs for the record it edits.
//
// save(record, suggestedName): the record as JSON with one tab per level goes to the save
// dialog; a completed save logs "Successfully saved file." as a notice, a failed one "Problem
// saving file" as an error, a cancelled one nothing. The record and the editor are unchanged.
//
// load(): the open dialog, listing JSON files. The chosen file is read and checked: a file that
// is not JSON or not an object is refused with the line "Problem loading file"; one that lacks
// a key field (missing or null) is refused silently. An accepted file waits in loaded() for
// the editor to take, its name without the last five characters (the ".json") in fileName(),
// and the line "Successfully loaded file: <name>" is traced. A cancel traces "Cancelled file
// loading.", a dialog error "Problem loading file". A refused or cancelled load leaves
// fileName() and the editor as they were.
//
// One dialog at a time per editor: starting another closes the one open (its program ends),
// and an answer it had is neither heard nor written, so a save dialog left open can never
// write an older record over a newer save. Destroying this (the editor leaving) detaches its
// dialog: a save confirmed later is still written, but nothing is logged and a load outcome is
// dropped; the editor's next dialog, in a new instance too, closes it as well.

#include <Dynamic.h>
#include <flixel/util/FlxSubscription.h>
#include <openfl/net/FileReference.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace editors {

// What a save reports on the engine's log.
struct EditorSaveMessages {
    std::string saved = "Successfully saved file.";
    std::string failed = "Problem saving file";
};

class EditorFileDialog {
public:
    using SaveMessages = EditorSaveMessages;

    // `editor`: which editor's dialogs these are ("week", "character", ...): one name, one
    // dialog at a time.
    EditorFileDialog(std::string editor, std::vector<std::string> keyFields, std::string fileName,
                     SaveMessages messages = {});
    ~EditorFileDialog();
    EditorFileDialog(const EditorFileDialog&) = delete;
    EditorFileDialog& operator=(const EditorFileDialog&) = delete;

    void save(const Dynamic& record, const std::string& suggestedName);
    // The same save for a text the editor wrote itself (the chart editor's chart and events).
    void saveText(const std::string& text, const std::string& suggestedName);
    void load();

    // A dialog of this editor is open.
    bool dialogOpen() const { return file_ != nullptr; }
    // The record of the last accepted load, until taken; null when there is none.
    const Dynamic& loaded() const { return loaded_; }
    Dynamic takeLoaded();
    // The file name without ".json": the one given at first, then the last accepted load's.
    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string name) { fileName_ = std::move(name); }
    // Called right after a load is accepted, for an editor that takes the record at once.
    std::function<void()> onLoaded;
    // An editor's own test of a record that holds its key fields (a key field of the right
    // kind, say): why the record will not do, or "" to take it. A record it turns down is
    // refused like one without a key field, with the reason traced.
    std::function<std::string(const Dynamic& record)> recordProblem;

    // The loaded-record reader, for any text from outside: a UTF-8 byte-order mark is skipped,
    // then the text must be a JSON object holding every key field, not null.
    enum class Reading { Accepted, Malformed, MissingKeyField };
    struct ReadResult {
        Reading reading = Reading::Malformed;
        Dynamic record;  // the object when accepted, else null
        std::string problem;
    };
    static ReadResult readRecord(std::string_view text, const std::vector<std::string>& keyFields);
    // The saved form of a record: JSON with one tab per nesting level.
    static std::string serialise(const Dynamic& record);
    // The file name an accepted file gives: its name without the last five characters.
    static std::string nameWithoutExtension(const std::string& name);

private:
    void stopListening();
    void onLoadSelect();
    void refuseLoad();

    std::string editor_;
    std::vector<std::string> keyFields_;
    std::string fileName_;
    SaveMessages messages_;
    std::unique_ptr<openfl::net::FileReference> file_;
    std::vector<flixel::util::FlxSubscription> listeners_;
    Dynamic loaded_;
};

}  // namespace editors
