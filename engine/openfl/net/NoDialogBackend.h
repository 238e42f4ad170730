#pragma once
// The back end of a system with no way to show a file dialog: every dialog ends in ioError on
// the next frame, after one log line saying why (and what to install).

#include <openfl/net/FileDialogBackend.h>

namespace openfl::net {

class NoDialogBackend : public FileDialogBackend {
public:
    explicit NoDialogBackend(std::string reason) : reason_(std::move(reason)) {}
    std::unique_ptr<PendingDialog> start(const DialogRequest& request) override;

private:
    std::string reason_;
};

}  // namespace openfl::net
