#pragma once
// What runs a system file dialog for FileReference. A back end starts one dialog per request
// and hands back a PendingDialog, which the frame loop polls until it gives its one outcome.
// Dropping a PendingDialog ends its dialog (a dialog program is killed, by its own pid).
//
// detect() picks the back end of this desktop: zenity, else kdialog, else none (every dialog
// fails at once with a log line saying what to install).

#include <openfl/net/FileFilter.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace openfl::net {

struct DialogRequest {
    enum class Kind { Save, Open };
    Kind kind = Kind::Open;
    // Save: the file name filled in, already without "/" and NUL.
    std::string suggestedName;
    std::vector<FileFilter> filters;
    // Save: the text to be written (back ends only record it; FileReference writes it).
    std::string data;
};

struct DialogOutcome {
    enum class Kind { Select, Cancel, IoError };
    Kind kind = Kind::Cancel;
    // Select: the chosen file's full path.
    std::string path;
    // IoError: why, for the log and the event's text.
    std::string reason;
};

class PendingDialog {
public:
    virtual ~PendingDialog() = default;
    // The outcome once the dialog has ended; nothing while it is still open.
    virtual std::optional<DialogOutcome> poll() = 0;
};

class FileDialogBackend {
public:
    virtual ~FileDialogBackend() = default;
    virtual std::unique_ptr<PendingDialog> start(const DialogRequest& request) = 0;

    static std::shared_ptr<FileDialogBackend> detect();
};

}  // namespace openfl::net
