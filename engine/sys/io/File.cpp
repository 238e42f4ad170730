/*
 * Reads a whole file into memory in binary, refusing anything but a regular file and stopping once
 * a size limit is passed; each failure is logged and gives nullopt.
 */
#include <sys/io/File.h>

#include <Log.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace sys::io {

std::optional<std::string> File::getContent(const std::string& path, std::size_t limit) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) {
        TRACE("Cannot read " + path + ": " + error.message());
        return std::nullopt;
    }
    // Checked before opening, since opening a pipe could block until a writer appears.
    if (!std::filesystem::is_regular_file(status)) {
        TRACE("Cannot read " + path + ": not a file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        TRACE("Cannot read " + path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    // Read in pieces and stop past the limit, whatever size the folder reports.
    std::string content;
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last, short read sets the fail bit too, but gcount still counts its bytes, so they
        // are appended before the loop ends.
        content.append(buffer, std::size_t(in.gcount()));
        // A file of exactly `limit` bytes passes; content overshoots by at most one buffer.
        if (content.size() > limit) {
            TRACE("Cannot read " + path + ": larger than " + std::to_string(limit) + " bytes");
            return std::nullopt;
        }
    }
    // Reaching the end sets only eof and fail, so bad means a real read error.
    if (in.bad()) {
        TRACE("Cannot read " + path + ": read failed");
        return std::nullopt;
    }
    return content;
}

}  // namespace sys::io
