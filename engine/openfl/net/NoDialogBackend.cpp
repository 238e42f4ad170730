/*
 * Answers each request with a dialog that has already failed: start logs the reason and copies it
 * into a Refused, whose poll returns it as an IoError.
 */
#include <openfl/net/NoDialogBackend.h>

#include <Log.h>

namespace openfl::net {

namespace {
class Refused : public PendingDialog {
public:
    explicit Refused(std::string reason) : reason_(std::move(reason)) {}
    std::optional<DialogOutcome> poll() override {
        return DialogOutcome{DialogOutcome::Kind::IoError, "", reason_};
    }

private:
    std::string reason_;
};
}  // namespace

std::unique_ptr<PendingDialog> NoDialogBackend::start(const DialogRequest&) {
    TRACE(reason_);
    return std::make_unique<Refused>(reason_);
}

}  // namespace openfl::net
