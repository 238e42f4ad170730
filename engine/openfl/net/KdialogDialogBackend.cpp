/*
 * Turns a dialog request into a kdialog command line and hands it to DialogProcess. The argument
 * list is built from the request and a folder alone, and start supplies the current directory as
 * that folder.
 */
#include <openfl/net/KdialogDialogBackend.h>

#include <openfl/net/DialogProcess.h>

#include <filesystem>

namespace openfl::net {

std::vector<std::string> KdialogDialogBackend::arguments(const DialogRequest& request,
                                                         const std::string& folder) {
    std::vector<std::string> argv{"kdialog"};
    if (request.kind == DialogRequest::Kind::Save) {
        argv.push_back("--getsavefilename");
        argv.push_back(folder + "/" + request.suggestedName);
    } else {
        argv.push_back("--getopenfilename");
        argv.push_back(folder);
    }
    // kdialog takes one filter string: "*.a *.b|Description", one filter per line.
    std::string filters;
    // Extensions png and jpg described as Images, then txt described as Text, give "*.png
    // *.jpg|Images", a line break and "*.txt|Text". A filter without extensions is dropped, as its
    // line would hold no pattern before the bar.
    for (const FileFilter& filter : request.filters) {
        std::string patterns;
        for (const std::string& ext : filter.extensions())
            patterns += (patterns.empty() ? "*." : " *.") + ext;
        if (patterns.empty())
            continue;
        filters += (filters.empty() ? "" : "\n") + patterns + "|" + filter.description;
    }
    // With no usable filter the argument is left out altogether, not passed as an empty string.
    if (!filters.empty())
        argv.push_back(filters);
    return argv;
}

std::unique_ptr<PendingDialog> KdialogDialogBackend::start(const DialogRequest& request) {
    std::error_code ignored;
    // Qt's words when the display is not there (it usually aborts after them).
    return DialogProcess::start(arguments(request, std::filesystem::current_path(ignored).string()),
                                {"could not connect to display"});
}

}  // namespace openfl::net
