#include <sys/io/FileReplacement.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

namespace sys::io {

namespace {

// The most links followed before calling it a loop, as the system's own limit.
constexpr int maxLinks = 40;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string errorText(int error) {
    return std::strerror(error);
}

bool sameFile(int fd, const std::string& path) {
    struct stat opened {
    }, named{};
    return fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool writeAll(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t wrote = ::write(fd, data.data() + done, data.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += std::size_t(wrote);
    }
    return true;
}

// Opens the temporary file as this save's own: made new and locked. One left by a save that
// was killed is removed first; one that another process is writing right now (it holds the
// lock) fails the save. -1 with `reason` set on failure.
int claimTemporary(const std::string& temporary, mode_t mode, std::string& reason) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            // Another save may have taken it for a stale one between the open and the lock.
            if (flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(fd, temporary))
                return fd;
            close(fd);
            continue;
        }
        if (errno != EEXIST) {
            reason = errorText(errno);
            return -1;
        }
        const int old = open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (old < 0) {
            if (errno == ELOOP)  // a link where the temporary file goes is never ours
                unlink(temporary.c_str());
            else if (errno != ENOENT) {
                reason = errorText(errno);
                return -1;
            }
            continue;
        }
        if (flock(old, LOCK_EX | LOCK_NB) != 0) {
            close(old);
            reason = "another save of it is being written";
            return -1;
        }
        if (sameFile(old, temporary))
            unlink(temporary.c_str());
        close(old);
    }
    reason = "its temporary file " + temporary + " cannot be made";
    return -1;
}

// `path` with every symbolic link of its last part followed; false (with `reason`) when the
// links go round in a loop or cannot be read.
bool followLinks(const std::string& path, std::string& target, std::string& reason) {
    target = path;
    for (int links = 0; links <= maxLinks; ++links) {
        struct stat info {};
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;  // the file itself, or a new one (even at the end of a dangling link)
        std::string link(std::size_t(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t got = readlink(target.c_str(), link.data(), link.size());
        if (got < 0) {
            reason = errorText(errno);
            return false;
        }
        link.resize(std::size_t(got));
        target = link.starts_with('/') ? link : folderOf(target) + "/" + link;
    }
    reason = errorText(ELOOP);
    return false;
}

void syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

}  // namespace

std::string FileReplacement::temporaryPath(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // FNV-1a: short, stable across runs and builds, so the next save finds the same name.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    const std::string file = std::string(".save-") + hex + ".tmp";
    return slash == std::string::npos ? file : target.substr(0, slash + 1) + file;
}

bool FileReplacement::write(const std::string& path, std::string_view data, std::string& reason) {
    std::string target;
    if (!followLinks(path, target, reason))
        return false;
    struct stat existing {};
    const bool replacing = stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    const std::string temporary = temporaryPath(target);
    // A file that is there keeps its rights, so the copy is private until it has them.
    const int fd = claimTemporary(temporary, replacing ? 0600 : 0666, reason);
    if (fd < 0)
        return false;

    int error = 0;
    if (replacing) {
        // The owner first: changing it clears the set-id bits that fchmod then puts back. Only
        // root may give a file away; anyone else keeps being its owner, which is what it was.
        if (existing.st_uid != geteuid() || existing.st_gid != getegid()) {
            if (fchown(fd, existing.st_uid, existing.st_gid) != 0) {
                // Not root: the file stays ours, as it was made by us.
            }
        }
        if (fchmod(fd, existing.st_mode & 07777) != 0)
            error = errno;
    }
    errno = 0;
    if (error == 0 && !(writeAll(fd, data) && fsync(fd) == 0))
        error = errno ? errno : EIO;
    // Renamed while still locked, so no other save takes it for a stale one half way. The data
    // is synced by then: closing cannot lose it any more.
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0)
        unlink(temporary.c_str());
    close(fd);
    if (error != 0) {
        reason = errorText(error);
        return false;
    }
    syncFolder(folderOf(target));
    return true;
}

}  // namespace sys::io
