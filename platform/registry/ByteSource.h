#pragma once
// Bytes read in order, a piece at a time: a registry file, or text already in memory.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace platform::registry {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 at the end.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

class TextBytes : public ByteSource {
public:
    explicit TextBytes(std::string_view text) : text_(text) {}
    std::size_t read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min(size, text_.size());
        std::memcpy(buffer, text_.data(), n);
        text_.remove_prefix(n);
        return n;
    }

private:
    std::string_view text_;
};

} // namespace platform::registry
