#pragma once
// Bytes read in order, a piece at a time: a registry file.

#include <cstddef>

namespace platform::registry {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 at the end.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

} // namespace platform::registry
