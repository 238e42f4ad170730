#pragma once
// A stand-in for the user at a file dialog, for tests: answers are queued in advance, every
// dialog asked for is recorded, and each dialog takes the next answer on the first poll after
// it opened (the next frame). With no answer queued a dialog stays open, like a user who has not
// chosen yet, and takes the first answer queued later.

#include <openfl/net/FileDialogBackend.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace openfl::net {

class ScriptedDialogBackend : public FileDialogBackend,
                              public std::enable_shared_from_this<ScriptedDialogBackend> {
public:
    // The user picks this file (open) or confirms this place (save).
    void choosePath(const std::string& path);
    void cancel();
    void fail(const std::string& reason = "scripted dialog failure");

    std::unique_ptr<PendingDialog> start(const DialogRequest& request) override;

    // Every dialog asked for, in order.
    const std::vector<DialogRequest>& requests() const { return requests_; }
    std::size_t queuedAnswers() const { return answers_.size(); }

private:
    friend class ScriptedDialog;
    std::deque<DialogOutcome> answers_;
    std::vector<DialogRequest> requests_;
};

}  // namespace openfl::net
