#include "platform/registry/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::registry {

RegularFile::RegularFile(const std::filesystem::path& path) {
    // Looked at before it is opened, so that no FIFO waits for a writer and no device is touched; looked at
    // again once open, in case the name was pointed elsewhere in between.
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > largestRegistryFile) {
        close(fd);
        return;
    }
    fd_ = fd;
    left_ = static_cast<std::size_t>(status.st_size);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

std::size_t RegularFile::read(char* buffer, std::size_t size) {
    while (fd_ >= 0 && left_ > 0) {
        const ssize_t got = ::read(fd_, buffer, std::min(size, left_));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            left_ = 0;
            return 0;
        }
        left_ -= static_cast<std::size_t>(got);
        return static_cast<std::size_t>(got);
    }
    return 0;
}

} // namespace platform::registry
