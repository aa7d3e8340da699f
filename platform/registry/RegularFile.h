#pragma once
// A registry file opened for reading, when it is a regular file. Anything else (a folder, a FIFO, a
// device, a dangling link or a loop of links, a file that cannot be opened) opens as no file, and nothing
// here ever blocks: a FIFO is never opened, and the file is read only up to the size it had when it was
// opened, so a file that keeps growing still comes to an end. A file larger than any registry export
// opens as no file too, so that a press of a button never reads for minutes.

#include "platform/registry/ByteSource.h"

#include <cstddef>
#include <filesystem>

namespace platform::registry {

// A whole machine's export is 100 to 300 MB; past this a file is not taken for a registry.
inline constexpr std::size_t largestRegistryFile = std::size_t{512} << 20;

class RegularFile : public ByteSource {
public:
    explicit RegularFile(const std::filesystem::path& path);
    ~RegularFile() override;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // Up to `size` bytes into `buffer`; 0 at the end, on a read error or when no file is open.
    std::size_t read(char* buffer, std::size_t size) override;

private:
    int fd_ = -1;
    std::size_t left_ = 0;
};

} // namespace platform::registry
