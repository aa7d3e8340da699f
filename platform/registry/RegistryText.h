#pragma once
// A registry file's text, line by line, read from its bytes as a stream: a version 5 file in UTF-16LE
// with its byte order mark, or a file of 8-bit text (a UTF-8 byte order mark is dropped). Lines end at
// '\n' and come back as UTF-8; a lone surrogate becomes '?', the default character of the ANSI
// conversion, and an odd last byte is no character. Only a piece of the file and the current line are
// held at a time.

#include "platform/registry/ByteSource.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::registry {

// UTF-16LE bytes appended to `out` as UTF-8, by the rules above.
void appendUtf16AsUtf8(std::string& out, const unsigned char* bytes, std::size_t size);

// Lines longer than this many bytes of the file are not read: only their start is kept.
inline constexpr std::size_t maxLineBytes = 1 << 20;

// The unit of `width` bytes (1 or 2, little-endian) that starts at byte `at` of `bytes`.
inline unsigned unitAt(const char* bytes, std::size_t at, std::size_t width) {
    const auto byte = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    return width == 1 ? byte(at) : byte(at) | byte(at + 1) << 8;
}

// A blank: space, tab or carriage return.
inline bool isBlankUnit(unsigned u) {
    return u == ' ' || u == '\t' || u == '\r';
}

// A line as the file holds it; RegistryText::decode gives its text. Valid until the next call.
struct TextLine {
    std::string_view raw;  // its bytes in the file's encoding
    std::size_t width = 1; // bytes to a unit
    bool cut = false;      // longer than maxLineBytes: `raw` is its start

    std::size_t units() const { return raw.size() / width; }
    unsigned unit(std::size_t i) const { return unitAt(raw.data(), i * width, width); }
};

class RegistryText {
public:
    explicit RegistryText(ByteSource& bytes);

    // The next line, without its '\n'; false at the end of the text.
    bool nextLine(TextLine& line);
    // Its text in UTF-8; valid until the next call.
    std::string_view decode(const TextLine& line);

    // Moves past every line up to the next one whose first character other than a blank (space, tab,
    // carriage return) is '['; false when there is none. Nothing in between is decoded or kept.
    bool skipToSection();

private:
    unsigned unit(std::size_t at) const { return unitAt(buffer_.data(), at, width_); }
    // The first unit `wanted` in [from, end_), or npos.
    std::size_t findUnit(char wanted, std::size_t from) const;
    // The end of the whole units in the buffer.
    std::size_t unitsEnd() const { return end_ - (end_ - pos_) % width_; }
    // Reads more after what is left from pos_ on, which moves to the front; false when nothing came.
    bool fill();
    TextLine lineAt(std::size_t from, std::size_t to, bool cut) const;
    void skipRestOfCutLine();

    ByteSource& bytes_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::size_t width_ = 1;
    bool atEnd_ = false;
    bool restToSkip_ = false; // the last line was cut and the rest of it is still to be passed
    std::string decoded_;
};

} // namespace platform::registry
