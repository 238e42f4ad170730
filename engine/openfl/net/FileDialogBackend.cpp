/*
 * Chooses the dialog back end from the environment: first a display must be named, then zenity is
 * looked up on PATH, then kdialog. Each dead end yields a NoDialogBackend carrying its reason, so
 * detect() never returns null and FileReference can call start() on the result unchecked.
 */
#include <openfl/net/FileDialogBackend.h>

#include <openfl/net/DialogProcess.h>
#include <openfl/net/KdialogDialogBackend.h>
#include <openfl/net/NoDialogBackend.h>
#include <openfl/net/ZenityDialogBackend.h>

#include <cstdlib>

namespace openfl::net {

namespace {
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset.
        if (value && *value)
            return true;
    }
    return false;
}
}  // namespace

std::shared_ptr<FileDialogBackend> FileDialogBackend::detect() {
    // Without a display the dialog programs exit 1 at once, which would read as a cancel.
    if (!hasDisplay())
        return std::make_shared<NoDialogBackend>("no display to show a file dialog on");
    if (DialogProcess::findProgram("zenity"))
        return std::make_shared<ZenityDialogBackend>();
    if (DialogProcess::findProgram("kdialog"))
        return std::make_shared<KdialogDialogBackend>();
    return std::make_shared<NoDialogBackend>("no file dialog program found; install zenity");
}

}  // namespace openfl::net
