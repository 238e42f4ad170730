#include <openfl/net/FileReference.h>

#include <Log.h>
#include <openfl/events/IOErrorEvent.h>
#include <process/ProcessReset.h>
#include <sys/io/FileReplacement.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace openfl::net {

// A dialog on screen, until its outcome has been handled.
struct OpenDialog {
    DialogRequest::Kind kind;
    std::string data;
    std::unique_ptr<PendingDialog> dialog;
    std::weak_ptr<FileReference::Link> link;
    std::string group;
    bool closed = false;
};

namespace {

std::vector<std::shared_ptr<OpenDialog>>& openDialogs() {
    // Never destroyed, as a reference kept in another file's static may go after this file's
    // statics; the dialogs still open when the program exits are closed (their programs killed).
    static auto* dialogs = [] {
        std::atexit([] { FileReference::closeAllDialogs(); });
        return new std::vector<std::shared_ptr<OpenDialog>>();
    }();
    return *dialogs;
}

std::shared_ptr<FileDialogBackend>& chosenBackend() {
    static std::shared_ptr<FileDialogBackend> backend;
    return backend;
}

void closeDialog(const std::shared_ptr<OpenDialog>& dialog) {
    dialog->closed = true;
    // Its program ends now, even while a walk over the dialogs still holds it.
    dialog->dialog.reset();
    std::erase(openDialogs(), dialog);
}

}  // namespace

FileReference::FileReference(std::string group)
    : link_(std::make_shared<Link>(Link{this})), group_(std::move(group)) {}

FileReference::~FileReference() {
    link_.reset();
    // An open dialog that nobody will hear is closed now; a save dialog stays, as the user may
    // still confirm it and then expects the file written.
    const auto dialogs = openDialogs();
    for (const auto& dialog : dialogs) {
        if (dialog->link.expired() && dialog->kind == DialogRequest::Kind::Open)
            closeDialog(dialog);
    }
}

bool FileReference::dialogOpen() const {
    const auto& dialogs = openDialogs();
    return std::any_of(dialogs.begin(), dialogs.end(),
                       [&](const auto& d) { return d->link.lock() == link_; });
}

bool FileReference::browse(const std::vector<FileFilter>& typeFilter) {
    DialogRequest request;
    request.kind = DialogRequest::Kind::Open;
    request.filters = typeFilter;
    return start(std::move(request));
}

bool FileReference::save(const std::string& data, const std::string& defaultFileName) {
    DialogRequest request;
    request.kind = DialogRequest::Kind::Save;
    request.suggestedName = safeFileName(defaultFileName);
    request.data = data;
    return start(std::move(request));
}

bool FileReference::start(DialogRequest request) {
    if (dialogOpen()) {
        TRACE("FileReference: a dialog of this file is already open; the new one is not shown");
        return false;
    }
    if (!group_.empty()) {
        // The newer dialog of a group supersedes the older ones: their answers, a save
        // confirmed late included, would undo what the user asked for last.
        const auto dialogs = openDialogs();
        for (const auto& dialog : dialogs) {
            if (dialog->group == group_)
                closeDialog(dialog);
        }
    }
    std::shared_ptr<FileDialogBackend> backend = chosenBackend();
    if (!backend)
        backend = FileDialogBackend::detect();
    auto dialog = std::make_shared<OpenDialog>();
    dialog->kind = request.kind;
    dialog->link = link_;
    dialog->group = group_;
    dialog->dialog = backend->start(request);
    dialog->data = std::move(request.data);
    openDialogs().push_back(std::move(dialog));
    return true;
}

void FileReference::deliverOutcomes() {
    // A listener may open the next dialog or close others: walk a copy, and leave a dialog
    // opened during the walk to the next step.
    const auto dialogs = openDialogs();
    for (const auto& dialog : dialogs) {
        if (dialog->closed)
            continue;
        std::optional<DialogOutcome> outcome = dialog->dialog->poll();
        if (!outcome)
            continue;
        closeDialog(dialog);
        if (dialog->kind == DialogRequest::Kind::Save &&
            outcome->kind == DialogOutcome::Kind::Select) {
            std::string reason;
            if (!writeFile(outcome->path, dialog->data, reason)) {
                TRACE(reason);
                outcome = DialogOutcome{DialogOutcome::Kind::IoError, outcome->path, reason};
            }
        }
        if (auto link = dialog->link.lock())
            link->owner->finish(dialog->kind, *outcome);
    }
}

void FileReference::finish(DialogRequest::Kind kind, const DialogOutcome& outcome) {
    if (outcome.kind == DialogOutcome::Kind::Select) {
        path_ = outcome.path;
        name_ = std::filesystem::path(outcome.path).filename().string();
    }
    // A listener may destroy this reference: nothing here touches it after the dispatch.
    switch (outcome.kind) {
        case DialogOutcome::Kind::Select: {
            events::Event event(kind == DialogRequest::Kind::Save ? events::Event::COMPLETE
                                                                  : events::Event::SELECT);
            dispatchEvent(event);
            break;
        }
        case DialogOutcome::Kind::Cancel: {
            events::Event event(events::Event::CANCEL);
            dispatchEvent(event);
            break;
        }
        case DialogOutcome::Kind::IoError: {
            events::IOErrorEvent event(events::IOErrorEvent::IO_ERROR, outcome.reason);
            dispatchEvent(event);
            break;
        }
    }
}

void FileReference::setDialogBackend(std::shared_ptr<FileDialogBackend> backend) {
    chosenBackend() = std::move(backend);
}

void FileReference::closeAllDialogs() {
    // Dropping them kills their programs.
    auto dialogs = std::move(openDialogs());
    openDialogs().clear();
    for (const auto& dialog : dialogs) {
        dialog->closed = true;
        dialog->dialog.reset();
    }
}

std::string FileReference::safeFileName(const std::string& name) {
    std::string safe;
    for (char c : name) {
        if (c != '/' && c != '\0')
            safe += c;
    }
    return safe;
}

bool FileReference::writeFile(const std::string& path, const std::string& data,
                              std::string& reason) {
    if (sys::io::FileReplacement::write(path, data, reason))
        return true;
    reason = "cannot write " + path + ": " + reason;
    return false;
}

BVP_ENGINE_RESET(FileReference, [] {
    FileReference::closeAllDialogs();
    FileReference::setDialogBackend(nullptr);
});

}  // namespace openfl::net
