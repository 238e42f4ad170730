#pragma once
// One system file dialog and its outcome, as events.
//
// save(data, defaultFileName) opens the save dialog with the name filled in; browse(filters)
// opens the open dialog. Both return at once: the frame loop keeps running while the dialog is
// open, and its outcome arrives as exactly one event on the main thread, between two update
// steps (FlxGame calls deliverOutcomes):
//   browse: "select" (path() and name() tell the chosen file), "cancel" or "ioError";
//   save:   "complete" once the data is written to the chosen place (a temporary file beside
//           it, then renamed over it), "cancel", or "ioError" (also for any failed write).
// One dialog at a time per reference. A reference destroyed while its dialog is open hears
// nothing more; a save confirmed after that is still written, unless a newer dialog of its
// group superseded it.
//
// References made with one group name (an editor's) share one dialog: starting a dialog closes
// every other dialog of the group still open, even one whose reference is gone, and its answer
// is never delivered nor written. A reference without a group is a group of its own.
//
// The dialogs are run by a back end (FileDialogBackend::detect() unless one is set: tests set a
// ScriptedDialogBackend).

#include <openfl/events/EventDispatcher.h>
#include <openfl/net/FileDialogBackend.h>
#include <openfl/net/FileFilter.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace openfl::net {

class FileReference : public events::EventDispatcher {
public:
    explicit FileReference(std::string group = "");
    ~FileReference() override;

    // False (with a log line) while this reference already has a dialog open.
    bool browse(const std::vector<FileFilter>& typeFilter = {});
    bool save(const std::string& data, const std::string& defaultFileName = "");

    // After "select" (or "complete"): the chosen file's full path, and its name with its
    // extension and without its folder.
    const std::optional<std::string>& path() const { return path_; }
    const std::string& name() const { return name_; }
    bool dialogOpen() const;

    // The back end for later dialogs; null goes back to detecting one for each dialog.
    static void setDialogBackend(std::shared_ptr<FileDialogBackend> backend);
    // Hands every ended dialog's outcome to its reference. Called once per update step.
    static void deliverOutcomes();
    // Ends every open dialog at once, delivering nothing (the program is leaving).
    static void closeAllDialogs();

    // The name a save dialog is given: `name` without "/" (a song name in path form may hold
    // one) and NUL.
    static std::string safeFileName(const std::string& name);
    // Replaces `path` with `data` (sys::io::FileReplacement: through a temporary file, links
    // followed, rights kept); false with `reason` set on any failure.
    static bool writeFile(const std::string& path, const std::string& data, std::string& reason);

private:
    struct Link {
        FileReference* owner;
    };
    bool start(DialogRequest request);
    void finish(DialogRequest::Kind kind, const DialogOutcome& outcome);

    std::shared_ptr<Link> link_;
    std::string group_;
    std::optional<std::string> path_;
    std::string name_;
    friend struct OpenDialog;
};

}  // namespace openfl::net
