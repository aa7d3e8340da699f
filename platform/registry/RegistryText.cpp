/*
 * Turns a byte stream into lines through one sliding buffer: the bytes in [pos_, end_) are read
 * but not yet passed, fill() moves them to the front and appends more, and findUnit() searches
 * them. The constructor settles the unit width from the byte order mark, and pos_ then stays on a
 * unit boundary while there is text to search. Lines are views into the buffer, which a later
 * fill() may move or reallocate, so decode() has to come before the next line is asked for.
 */
#include "platform/registry/RegistryText.h"

#include <cstring>

namespace platform::registry {

namespace {

constexpr std::size_t pieceBytes = 1 << 19;
constexpr std::size_t npos = std::string::npos;

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E8 comes here: 0xE8 >> 6 is 3, which gives 0xC3, and 0xE8 & 0x3F is 0x28, which
        // gives 0xA8.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

void appendUtf16AsUtf8(std::string& out, const unsigned char* bytes, std::size_t size) {
    const std::size_t units = size / 2;
    std::size_t ascii = 0; // the common case, written straight into place
    while (ascii < units && bytes[2 * ascii + 1] == 0 && bytes[2 * ascii] < 0x80) {
        ++ascii;
    }
    const std::size_t start = out.size();
    out.resize(start + ascii);
    for (std::size_t i = 0; i < ascii; ++i) {
        out[start + i] = static_cast<char>(bytes[2 * i]);
    }
    auto unit = [bytes](std::size_t i) {
        return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    };
    for (std::size_t i = ascii; i < units; ++i) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of `i`
            // passes the second half, which would otherwise come out as '?'.
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out += '?';
        } else {
            appendUtf8(out, u);
        }
    }
}

RegistryText::RegistryText(ByteSource& bytes) : bytes_(bytes), buffer_(pieceBytes) {
    // The longest mark has three bytes and one read may bring fewer, so this goes on until three
    // are there or the stream ends.
    while (end_ < 3 && fill()) {
    }
    const std::string_view start(buffer_.data(), end_);
    if (start.starts_with("\xFF\xFE")) {
        width_ = 2;
        pos_ = 2;
    } else if (start.starts_with("\xEF\xBB\xBF")) {
        pos_ = 3;
    }
}

std::size_t RegistryText::findUnit(char wanted, std::size_t from) const {
    const char* data = buffer_.data();
    if (width_ == 1) {
        const void* found = from < end_ ? std::memchr(data + from, wanted, end_ - from) : nullptr;
        return found ? static_cast<const char*>(found) - data : npos;
    }
    // The byte counts only as the low byte of a whole unit whose high byte is 0.
    for (std::size_t at = from; at + 1 < end_;) {
        const void* found = std::memchr(data + at, wanted, end_ - 1 - at);
        if (!found) {
            return npos;
        }
        const std::size_t index = static_cast<const char*>(found) - data;
        // With '\n' wanted, U+0A41 (bytes 41 0A) fails on the odd distance from pos_, and U+010A
        // (bytes 0A 01) on its high byte.
        if ((index - pos_) % 2 == 0 && data[index + 1] == 0) {
            return index;
        }
        at = index + 1;
    }
    return npos;
}

bool RegistryText::fill() {
    if (atEnd_) {
        return false;
    }
    if (pos_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    // Without free room the read would ask for 0 bytes, and its 0 would pass for the end of the
    // stream. As nextLine() cuts a line once more than 1 MiB of it is waiting, the buffer grows
    // from 512 KiB to 2 MiB at most.
    if (end_ == buffer_.size()) {
        buffer_.resize(buffer_.size() * 2);
    }
    const std::size_t got = bytes_.read(buffer_.data() + end_, buffer_.size() - end_);
    if (got == 0) {
        atEnd_ = true;
        return false;
    }
    end_ += got;
    return true;
}

TextLine RegistryText::lineAt(std::size_t from, std::size_t to, bool cut) const {
    return {{buffer_.data() + from, to - from}, width_, cut};
}

std::string_view RegistryText::decode(const TextLine& line) {
    if (line.width == 1) {
        return line.raw;
    }
    decoded_.clear();
    appendUtf16AsUtf8(decoded_, reinterpret_cast<const unsigned char*>(line.raw.data()), line.raw.size());
    return decoded_;
}

bool RegistryText::nextLine(TextLine& line) {
    skipRestOfCutLine();
    for (std::size_t scanned = 0;;) { // bytes from pos_ on known to hold no '\n'
        if (const std::size_t newline = findUnit('\n', pos_ + scanned); newline != npos) {
            const bool cut = newline - pos_ > maxLineBytes;
            line = lineAt(pos_, cut ? pos_ + maxLineBytes : newline, cut);
            pos_ = newline + width_;
            return true;
        }
        // Counted from pos_, so it still holds after fill() has moved the text. Half a unit at the
        // end is left out and searched again once its other byte is there.
        scanned = unitsEnd() - pos_;
        if (scanned > maxLineBytes) {
            line = lineAt(pos_, pos_ + maxLineBytes, true);
            restToSkip_ = true; // at the next call, so that a caller who stops here reads no further
            return true;
        }
        if (!fill()) {
            // The stream is over: what is left is a last line without '\n'. Text that ends in '\n'
            // leaves nothing and yields no extra empty line.
            const std::size_t last = unitsEnd();
            if (last == pos_) {
                return false;
            }
            line = lineAt(pos_, last, false);
            pos_ = end_;
            return true;
        }
    }
}

void RegistryText::skipRestOfCutLine() {
    if (!restToSkip_) {
        return;
    }
    restToSkip_ = false;
    while (true) {
        if (const std::size_t newline = findUnit('\n', pos_); newline != npos) {
            pos_ = newline + width_;
            return;
        }
        // Drops what was searched, so that a tail of any length passes through without growing the
        // buffer.
        pos_ = unitsEnd();
        if (!fill()) {
            pos_ = end_;
            return;
        }
    }
}

// Looks for '[' rather than for line ends, as sections are far fewer than lines, and looks back from each
// over blanks for the line end before it.
bool RegistryText::skipToSection() {
    skipRestOfCutLine();
    bool blankRun = true; // pos_ is at a line start, or only blanks lie between it and one
    const auto startsLine = [this, &blankRun](std::size_t at) {
        while (at > pos_ && isBlankUnit(unit(at - width_))) {
            at -= width_;
        }
        return at > pos_ ? unit(at - width_) == '\n' : blankRun;
    };
    while (true) {
        for (std::size_t at = findUnit('[', pos_); at != npos; at = findUnit('[', at + width_)) {
            if (startsLine(at)) {
                // pos_ stays on the '[', so nextLine() returns the section's line from there; a
                // second call without it would stop at the same '['.
                pos_ = at;
                return true;
            }
        }
        const std::size_t last = unitsEnd();
        // Worked out before pos_ moves, as the text looked back over is then dropped. If a piece
        // ends in "\n  " and the next begins with '[', this is what still tells that the '['
        // starts a line.
        blankRun = startsLine(last);
        pos_ = last;
        if (!fill()) {
            return false;
        }
    }
}

} // namespace platform::registry
