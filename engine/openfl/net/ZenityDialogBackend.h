#pragma once
// Dialogs through zenity (GTK):
//   save:  zenity --file-selection --save --confirm-overwrite --filename=<folder>/<name> <filters>
//   open:  zenity --file-selection <filters>
// with one --file-filter=<description> | *.ext *.EXT per filter. The name goes in the joined
// --filename= form, so a name starting with "-" cannot read as an option.

#include <openfl/net/FileDialogBackend.h>

namespace openfl::net {

class ZenityDialogBackend : public FileDialogBackend {
public:
    std::unique_ptr<PendingDialog> start(const DialogRequest& request) override;
    static std::vector<std::string> arguments(const DialogRequest& request,
                                              const std::string& folder);
};

}  // namespace openfl::net
