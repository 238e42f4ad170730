/*
 * Plays queued answers back to dialogs in place of a user. Dialogs share one queue, so with
 * several open the first to poll takes the front answer.
 */
#include <openfl/net/ScriptedDialogBackend.h>

namespace openfl::net {

class ScriptedDialog : public PendingDialog {
public:
    explicit ScriptedDialog(std::weak_ptr<ScriptedDialogBackend> script)
        : script_(std::move(script)) {}
    std::optional<DialogOutcome> poll() override {
        // The script is held weakly, so a dialog that outlives it stays open and does not touch a
        // dead queue.
        auto script = script_.lock();
        if (!script || script->answers_.empty())
            return std::nullopt;
        DialogOutcome answer = std::move(script->answers_.front());
        script->answers_.pop_front();
        return answer;
    }

private:
    std::weak_ptr<ScriptedDialogBackend> script_;
};

void ScriptedDialogBackend::choosePath(const std::string& path) {
    answers_.push_back({DialogOutcome::Kind::Select, path, ""});
}

void ScriptedDialogBackend::cancel() {
    answers_.push_back({DialogOutcome::Kind::Cancel, "", ""});
}

void ScriptedDialogBackend::fail(const std::string& reason) {
    answers_.push_back({DialogOutcome::Kind::IoError, "", reason});
}

std::unique_ptr<PendingDialog> ScriptedDialogBackend::start(const DialogRequest& request) {
    requests_.push_back(request);
    // weak_from_this needs the back end to be owned by a shared_ptr; otherwise the pointer is
    // empty and the dialog never gets an answer.
    return std::make_unique<ScriptedDialog>(weak_from_this());
}

}  // namespace openfl::net
