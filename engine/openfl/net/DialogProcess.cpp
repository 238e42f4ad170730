/*
 * Runs a dialog program with its output and error output on pipes and turns its end into one
 * DialogOutcome. start() makes the pipes, spawns the program and hands the read ends and pid to a
 * DialogProcess; a failure on the way becomes a FailedStart, so the caller polls both alike. Each
 * poll() empties the pipes into output_ and errors_, then checks for the exit without waiting;
 * after it, outcomeOf() judges the status and the collected text. pid_ is above 0 only while the
 * program still has to be reaped, and poll() and the destructor go by it.
 */
#include <openfl/net/DialogProcess.h>

#include <Log.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace openfl::net {

namespace {

// An outcome that is already known when the dialog is asked for.
class FailedStart : public PendingDialog {
public:
    explicit FailedStart(std::string reason) : reason_(std::move(reason)) {}
    // Repeats the same error on each call; FileReference drops the dialog after the first.
    std::optional<DialogOutcome> poll() override {
        return DialogOutcome{DialogOutcome::Kind::IoError, "", reason_};
    }

private:
    std::string reason_;
};

}  // namespace

std::optional<std::string> DialogProcess::findProgram(const std::string& name) {
    if (name.find('/') != std::string::npos)
        return access(name.c_str(), X_OK) == 0 ? std::optional(name) : std::nullopt;
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // With <=, an empty last entry counts too: for "/a:" the second round starts at 3, the
    // string's size, and tries the current directory, which is what an empty entry means.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

namespace {

// A pipe whose read end, the game's, does not block; false with `reason` set.
bool openPipe(int fds[2], const std::string& program, std::string& reason) {
    // Close-on-exec keeps these descriptors out of the program; the dup2 copies made in start()
    // lose the flag and survive.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        reason = "cannot start " + program + ": " + std::strerror(errno);
        return false;
    }
    fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    return true;
}

// Reads what is there now into `into`, up to `limit` bytes; true when more than that came.
bool drainInto(int fd, std::string& into, std::size_t limit) {
    bool overflow = false;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            // A chunk that does not fit is dropped whole: 65000 bytes held plus 4096 read exceed
            // 65536. Reading goes on regardless, as a full pipe would block the program in its
            // write and it would never exit.
            if (into.size() + std::size_t(got) > limit)
                overflow = true;
            else
                into.append(buffer, std::size_t(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return overflow;  // nothing more for now, or the end of the output
    }
}

}  // namespace

std::unique_ptr<PendingDialog> DialogProcess::start(const std::vector<std::string>& argv,
                                                    const std::vector<std::string>& failureSigns) {
    if (argv.empty())
        return std::make_unique<FailedStart>("no dialog program given");
    const std::string& program = argv.front();
    int out[2], err[2];
    std::string reason;
    if (!openPipe(out, program, reason)) {
        TRACE(reason);
        return std::make_unique<FailedStart>(reason);
    }
    if (!openPipe(err, program, reason)) {
        close(out[0]);
        close(out[1]);
        TRACE(reason);
        return std::make_unique<FailedStart>(reason);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The program finds its input at an end at once, instead of sharing the game's.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The program holds its own copies by now. These are closed whether or not the spawn worked,
    // or each dialog would leave two descriptors open.
    close(out[1]);
    close(err[1]);
    // posix_spawnp returns the error number itself, so the text is made from `error`, not from
    // errno.
    if (error != 0) {
        close(out[0]);
        close(err[0]);
        reason = "cannot start " + program + ": " + std::strerror(error);
        TRACE(reason);
        return std::make_unique<FailedStart>(reason);
    }
    return std::unique_ptr<PendingDialog>(
        new DialogProcess(program, pid, out[0], err[0], failureSigns));
}

DialogProcess::DialogProcess(std::string program, pid_t pid, int readFd, int errorFd,
                             std::vector<std::string> failureSigns)
    : program_(std::move(program)),
      pid_(pid),
      readFd_(readFd),
      errorFd_(errorFd),
      failureSigns_(std::move(failureSigns)) {}

// A program still running is killed and then waited for, so that no zombie stays behind. After
// poll() has seen the end, pid_ is -1 and only the pipes are left to close.
DialogProcess::~DialogProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (readFd_ >= 0)
        close(readFd_);
    if (errorFd_ >= 0)
        close(errorFd_);
}

void DialogProcess::drain() {
    if (drainInto(readFd_, output_, maxOutput))
        overflow_ = true;
    // The error output only tells why; what does not fit is not needed.
    drainInto(errorFd_, errors_, maxOutput);
}

std::optional<DialogOutcome> DialogProcess::poll() {
    if (pid_ <= 0)
        return std::nullopt;
    // Emptied on each poll while the dialog is open, so the program cannot stall on a full pipe.
    drain();
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == 0)
        return std::nullopt;
    if (done < 0) {
        if (errno == EINTR)
            return std::nullopt;
        pid_ = -1;
        const std::string reason = program_ + " was lost: " + std::strerror(errno);
        TRACE(reason);
        return DialogOutcome{DialogOutcome::Kind::IoError, "", reason};
    }
    // Once reaped, the pid may be given to another process; clearing it keeps the destructor from
    // killing that one, and makes later polls return nothing.
    pid_ = -1;
    drain();  // what it wrote just before it ended
    DialogOutcome outcome = outcomeOf(status);
    if (outcome.kind == DialogOutcome::Kind::IoError)
        TRACE(outcome.reason);
    return outcome;
}

DialogOutcome DialogProcess::outcomeOf(int status) const {
    using Kind = DialogOutcome::Kind;
    // Without WUNTRACED, waitpid reports only ended programs, so one that did not exit was ended
    // by a signal.
    if (!WIFEXITED(status))
        return {Kind::IoError, "",
                program_ + " ended by signal " + std::to_string(WTERMSIG(status))};
    const int code = WEXITSTATUS(status);
    if (code == 1) {
        const std::string failure = failureLine();
        if (!failure.empty())
            return {Kind::IoError, "", program_ + " cannot show its dialog: " + failure};
        return {Kind::Cancel, "", ""};
    }
    if (code != 0)
        return {Kind::IoError, "", program_ + " failed with exit code " + std::to_string(code)};
    // Checked before the path is read: output_ lacks the chunks that did not fit, so its text may
    // be a shortened path.
    if (overflow_)
        return {Kind::IoError, "", program_ + " printed more than a path"};
    // One path on one line; the line break it ends with is no part of it. A path with a line
    // break in it is refused whole: cut at the break, it names a file nobody confirmed.
    std::string path = output_;
    // One line break at most is taken off, "\n" before "\r": "/a/b.json\r\n" gives "/a/b.json",
    // while "/a/b.json\n\n" keeps a break and is refused below.
    if (!path.empty() && path.back() == '\n')
        path.pop_back();
    if (!path.empty() && path.back() == '\r')
        path.pop_back();
    if (path.empty())
        return {Kind::IoError, "", program_ + " chose no file"};
    // The length 3 is needed to get the NUL into the set; without it the literal would end before
    // it.
    if (path.find_first_of(std::string("\n\r\0", 3)) != std::string::npos)
        return {Kind::IoError, "", program_ + " chose a path with a line break, which is refused"};
    return {Kind::Select, path, ""};
}

// Returns the first line containing any sign, matched as a case-sensitive substring. With no signs
// given it is "", and exit 1 is then a cancel.
std::string DialogProcess::failureLine() const {
    std::size_t start = 0;
    while (start < errors_.size()) {
        std::size_t end = errors_.find('\n', start);
        if (end == std::string::npos)
            end = errors_.size();
        const std::string line = errors_.substr(start, end - start);
        for (const std::string& sign : failureSigns_) {
            if (line.find(sign) != std::string::npos)
                return line;
        }
        start = end + 1;
    }
    return "";
}

}  // namespace openfl::net
