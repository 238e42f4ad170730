#pragma once
// A dialog program run beside the frame loop: started from an argument vector (never through a
// shell, as suggested names come from typed text), its standard output read from a
// non-blocking pipe and its exit checked without waiting, each time it is polled. The outcome
// follows the dialog programs' convention: exit 0 with one path on one line is a selection,
// exit 1 a cancel, anything else an error. A path that holds a line break is an error too: the
// program's answer cannot be told apart from two lines, and half of it is no file the user
// chose. Exit 1 after the program said on its error output that it could not show itself (one
// of `failureSigns`, such as no display to open) is an error, not a cancel. Dropping it while
// the program runs kills that one process.

#include <openfl/net/FileDialogBackend.h>

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace openfl::net {

class DialogProcess : public PendingDialog {
public:
    // The program started, or an outcome of ioError saying why it could not be.
    static std::unique_ptr<PendingDialog> start(const std::vector<std::string>& argv,
                                                const std::vector<std::string>& failureSigns = {});
    // The full path of an executable found on PATH.
    static std::optional<std::string> findProgram(const std::string& name);

    ~DialogProcess() override;
    std::optional<DialogOutcome> poll() override;

    // The most a dialog may print; more is an error, not a path.
    static constexpr std::size_t maxOutput = 64 * 1024;

private:
    DialogProcess(std::string program, pid_t pid, int readFd, int errorFd,
                  std::vector<std::string> failureSigns);
    void drain();
    DialogOutcome outcomeOf(int status) const;
    // The line of the error output that shows one of the failure signs, or "".
    std::string failureLine() const;

    std::string program_;
    pid_t pid_ = -1;
    int readFd_ = -1;
    int errorFd_ = -1;
    std::vector<std::string> failureSigns_;
    std::string output_;
    std::string errors_;
    bool overflow_ = false;
};

}  // namespace openfl::net
