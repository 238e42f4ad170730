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

std::unique_ptr<PendingDialog> DialogProcess::start(const std::vector<std::string>& argv) {
    if (argv.empty())
        return std::make_unique<FailedStart>("no dialog program given");
    const std::string& program = argv.front();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        const std::string reason = "cannot start " + program + ": " + std::strerror(errno);
        TRACE(reason);
        return std::make_unique<FailedStart>(reason);
    }
    // Only the game's end is non-blocking: the dialog writes its path as usual.
    fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (error != 0) {
        close(fds[0]);
        const std::string reason = "cannot start " + program + ": " + std::strerror(error);
        TRACE(reason);
        return std::make_unique<FailedStart>(reason);
    }
    return std::unique_ptr<PendingDialog>(new DialogProcess(program, pid, fds[0]));
}

DialogProcess::DialogProcess(std::string program, pid_t pid, int readFd)
    : program_(std::move(program)), pid_(pid), readFd_(readFd) {}

DialogProcess::~DialogProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (readFd_ >= 0)
        close(readFd_);
}

void DialogProcess::drain() {
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(readFd_, buffer, sizeof buffer);
        if (got > 0) {
            if (output_.size() + std::size_t(got) > maxOutput)
                overflow_ = true;
            else
                output_.append(buffer, std::size_t(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return;  // nothing more for now, or the end of the output
    }
}

std::optional<DialogOutcome> DialogProcess::poll() {
    if (pid_ <= 0)
        return std::nullopt;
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
    pid_ = -1;
    drain();  // what it wrote just before it ended
    DialogOutcome outcome = outcomeOf(status);
    if (outcome.kind == DialogOutcome::Kind::IoError)
        TRACE(outcome.reason);
    return outcome;
}

DialogOutcome DialogProcess::outcomeOf(int status) const {
    using Kind = DialogOutcome::Kind;
    if (!WIFEXITED(status))
        return {Kind::IoError, "",
                program_ + " ended by signal " + std::to_string(WTERMSIG(status))};
    const int code = WEXITSTATUS(status);
    if (code == 1)
        return {Kind::Cancel, "", ""};
    if (code != 0)
        return {Kind::IoError, "", program_ + " failed with exit code " + std::to_string(code)};
    if (overflow_)
        return {Kind::IoError, "", program_ + " printed more than a path"};
    // One path on the first line; the line break it ends with is no part of it.
    std::string path = output_.substr(0, output_.find('\n'));
    if (!path.empty() && path.back() == '\r')
        path.pop_back();
    if (path.empty())
        return {Kind::IoError, "", program_ + " chose no file"};
    return {Kind::Select, path, ""};
}

}  // namespace openfl::net
