/*
 * Turns a dialog request into a zenity command line and hands it to DialogProcess. The argument
 * list is built from the request and a folder alone; start supplies the current directory as that
 * folder, which goes into the command only for a save.
 */
#include <openfl/net/ZenityDialogBackend.h>

#include <StringTools.h>
#include <openfl/net/DialogProcess.h>

#include <filesystem>

namespace openfl::net {

std::vector<std::string> ZenityDialogBackend::arguments(const DialogRequest& request,
                                                        const std::string& folder) {
    std::vector<std::string> argv{"zenity", "--file-selection"};
    if (request.kind == DialogRequest::Kind::Save) {
        argv.push_back("--save");
        argv.push_back("--confirm-overwrite");
        argv.push_back("--filename=" + folder + "/" + request.suggestedName);
    }
    for (const FileFilter& filter : request.filters) {
        std::string patterns;
        for (const std::string& ext : filter.extensions()) {
            // The files' own extensions may be in either case.
            for (const std::string& form : {ext, strings::upperCase(ext)}) {
                // Extension png gives "*.png *.PNG". One whose upper case is the same, such as
                // 001, is already in the list on the second pass and is added once.
                const std::string pattern = "*." + form;
                if (patterns.find(pattern) == std::string::npos)
                    patterns += (patterns.empty() ? "" : " ") + pattern;
            }
        }
        // Each filter is an argument of its own, so the spaces and the bar in it need no quoting.
        // A filter without extensions adds none.
        if (!patterns.empty())
            argv.push_back("--file-filter=" + filter.description + " | " + patterns);
    }
    return argv;
}

std::unique_ptr<PendingDialog> ZenityDialogBackend::start(const DialogRequest& request) {
    std::error_code ignored;
    // Without a display to open, zenity exits 1 as for a cancel, after GTK's warning.
    return DialogProcess::start(arguments(request, std::filesystem::current_path(ignored).string()),
                                {"cannot open display"});
}

}  // namespace openfl::net
