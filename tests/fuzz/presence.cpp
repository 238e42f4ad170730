// Bytes from the desktop client's presence socket: a stand-in client in a temporary runtime
// folder accepts the game's connection, sends the input as it comes, then hangs up.

#include "fuzz/support/FuzzSupport.h"

#include "presence/PresenceIpc.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

// The listening socket "discord-ipc-0" in a runtime folder of this process.
int listener() {
    static const int fd = [] {
        const std::filesystem::path folder = fuzz::AssetFolder::instance().root() / "runtime";
        std::filesystem::create_directories(folder);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        const std::string path = (folder / "discord-ipc-0").string();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        int made = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (made < 0 || ::bind(made, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(made, 4) != 0)
            throw std::runtime_error("cannot listen on " + path);
        return made;
    }();
    return fd;
}

// Reads whatever the game has sent so far, so that closing does not reset the connection.
void drain(int fd) {
    char buffer[4096];
    while (::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    const int server = listener();
    presence::PresenceIpc ipc;
    ipc.start("1234", {});
    ipc.process();  // connects and sends its handshake
    const int client = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return 0;
    std::size_t sent = 0;
    while (sent < size) {
        const ssize_t n = ::send(client, data + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0)
            sent += std::size_t(n);
        else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            break;  // the game hung up first
        drain(client);
        ipc.process();
    }
    ipc.process();
    drain(client);
    ::close(client);
    ipc.process();  // the hang-up, with any whole frames still unread
    ipc.shutdown();
    return 0;
}
