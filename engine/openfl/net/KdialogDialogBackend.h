#pragma once
// Dialogs through kdialog (KDE):
//   save:  kdialog --getsavefilename <folder>/<name> "<patterns>|<description>"
//   open:  kdialog --getopenfilename <folder> "<patterns>|<description>"
// The start place is an absolute path, so a name starting with "-" cannot read as an option.

#include <openfl/net/FileDialogBackend.h>

namespace openfl::net {

class KdialogDialogBackend : public FileDialogBackend {
public:
    std::unique_ptr<PendingDialog> start(const DialogRequest& request) override;
    static std::vector<std::string> arguments(const DialogRequest& request,
                                              const std::string& folder);
};

}  // namespace openfl::net
