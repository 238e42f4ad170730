/*
 * Writes a JSON record through a file dialog and reads one back, checking it before the owning
 * editor hears of it. Each save or load makes a new FileReference and listens to it; the outcome
 * arrives through those listeners, not as a return value. A chosen file is read, parsed by
 * readRecord and put to the owner's optional recordProblem check. Only a record that passes is
 * kept for onLoaded, whose handler collects it with takeLoaded. A refused file leaves no record
 * behind and does not call onLoaded.
 */
#include "editors/EditorFileDialog.h"

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <haxe/Json.h>
#include <openfl/events/IOErrorEvent.h>
#include <sys/io/File.h>

namespace editors {

using flixel::FlxG;

using openfl::events::Event;
using openfl::events::IOErrorEvent;
using openfl::net::FileFilter;
using openfl::net::FileReference;

EditorFileDialog::EditorFileDialog(std::string editor, std::vector<std::string> keyFields,
                                   std::string fileName, SaveMessages messages)
    : editor_("editor " + std::move(editor)),
      keyFields_(std::move(keyFields)),
      fileName_(std::move(fileName)),
      messages_(std::move(messages)) {}

// The listeners hold a pointer to this object, so they are dropped before it goes away.
EditorFileDialog::~EditorFileDialog() {
    stopListening();
}

void EditorFileDialog::stopListening() {
    listeners_.clear();
}

std::string EditorFileDialog::serialise(const Dynamic& record) {
    return haxe::Json::stringify(record, "\t");
}

// The five characters are the length of ".json": "intro.json" gives "intro", while a name of five
// characters or fewer gives an empty string.
std::string EditorFileDialog::nameWithoutExtension(const std::string& name) {
    // Cut by length, not by matching: "WEEK7.JSON" gives "WEEK7" too.
    return name.size() > 5 ? name.substr(0, name.size() - 5) : "";
}

// The text is made before any dialog opens, so a record that cannot be written ends with an error
// message and no file chosen.
void EditorFileDialog::save(const Dynamic& record, const std::string& suggestedName) {
    std::string text;
    try {
        text = serialise(record);
    } catch (const haxe::JsonError& e) {
        FlxG::log.error(messages_.failed);
        TRACE(std::string("The record cannot be written as JSON: ") + e.what());
        return;
    }
    saveText(text, suggestedName);
}

// Empty text opens no dialog and logs nothing. Otherwise the old listeners go before file_ is
// replaced, so an earlier dialog cannot report into this one. Success and failure are logged;
// cancelling is silent.
void EditorFileDialog::saveText(const std::string& text, const std::string& suggestedName) {
    if (text.empty())
        return;
    stopListening();
    file_ = std::make_unique<FileReference>(editor_);
    auto done = [this](bool ok) {
        stopListening();
        file_.reset();
        if (ok)
            FlxG::log.notice(messages_.saved);
        else
            FlxG::log.error(messages_.failed);
    };
    listeners_.push_back(file_->addEventListener(Event::COMPLETE, [done](Event&) { done(true); }));
    listeners_.push_back(file_->addEventListener(Event::CANCEL, [this](Event&) {
        stopListening();
        file_.reset();
    }));
    listeners_.push_back(
        file_->addEventListener(IOErrorEvent::IO_ERROR, [done](Event&) { done(false); }));
    file_->save(text, suggestedName);
}

void EditorFileDialog::load() {
    stopListening();
    file_ = std::make_unique<FileReference>(editor_);
    listeners_.push_back(
        file_->addEventListener(Event::SELECT, [this](Event&) { onLoadSelect(); }));
    listeners_.push_back(file_->addEventListener(Event::CANCEL, [this](Event&) {
        stopListening();
        file_.reset();
        TRACE("Cancelled file loading.");
    }));
    listeners_.push_back(file_->addEventListener(IOErrorEvent::IO_ERROR, [this](Event&) {
        stopListening();
        file_.reset();
        TRACE("Problem loading file");
    }));
    file_->browse({FileFilter("JSON", "json")});
}

// Clearing the record makes a later takeLoaded return null instead of an earlier file's data.
// fileName_ keeps its value.
void EditorFileDialog::refuseLoad() {
    loaded_ = Dynamic();
    file_.reset();
}

void EditorFileDialog::onLoadSelect() {
    stopListening();
    const std::optional<std::string> path = file_->path();
    if (!path)
        return refuseLoad();
    const std::optional<std::string> text = sys::io::File::getContent(*path);
    if (!text)
        return refuseLoad();
    ReadResult read = readRecord(*text, keyFields_);
    // Unreadable JSON is traced, but a file that only lacks a key field is refused without a
    // trace.
    if (read.reading != Reading::Accepted) {
        if (read.reading == Reading::Malformed) {
            TRACE(*path + ": " + read.problem);
            TRACE("Problem loading file");
        }
        return refuseLoad();
    }
    if (recordProblem) {
        const std::string problem = recordProblem(read.record);
        if (!problem.empty()) {
            TRACE(*path + ": " + problem);
            return refuseLoad();
        }
    }
    loaded_ = read.record;
    fileName_ = nameWithoutExtension(file_->name());
    TRACE("Successfully loaded file: " + fileName_);
    // The name has been read from file_ by now, and letting it go before the callback means a
    // handler may open a new dialog without losing its reference here.
    file_.reset();
    if (onLoaded)
        onLoaded();
}

// The record is handed over once; a second call returns null until another file is accepted.
Dynamic EditorFileDialog::takeLoaded() {
    Dynamic record = loaded_;
    loaded_ = Dynamic();
    return record;
}

EditorFileDialog::ReadResult EditorFileDialog::readRecord(
    std::string_view text, const std::vector<std::string>& keyFields) {
    // A UTF-8 byte order mark is not part of the JSON: EF BB BF 7B becomes 7B, the opening brace.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    ReadResult result;
    Dynamic parsed;
    try {
        parsed = haxe::Json::parse(text);
    } catch (const haxe::JsonError& e) {
        result.problem = std::string("not valid JSON: ") + e.what();
        return result;
    }
    if (!parsed.isObject()) {
        result.problem = "not a JSON object";
        return result;
    }
    // A key set to null counts as missing, so {"dialogue": null} is refused. The first such key
    // ends the check and is the one named.
    for (const std::string& key : keyFields) {
        if (!parsed.has(key) || parsed[key].isNull()) {
            result.reading = Reading::MissingKeyField;
            result.problem = "no \"" + key + "\"";
            return result;
        }
    }
    result.reading = Reading::Accepted;
    result.record = parsed;
    return result;
}

}  // namespace editors
