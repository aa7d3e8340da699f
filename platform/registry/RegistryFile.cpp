#include "platform/registry/RegistryFile.h"

#include "platform/registry/Registry.h"
#include "platform/registry/RegistryText.h"

#include <algorithm>
#include <optional>

namespace platform::registry {

namespace {

std::string_view trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    // Blank text has to leave here, because the length below is worked out from a first character
    // that exists.
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// `folded` is folded already.
bool startsWithNoCase(std::string_view s, std::string_view folded) {
    if (s.size() < folded.size()) {
        return false;
    }
    for (std::size_t i = 0; i < folded.size(); ++i) {
        if (foldAsciiCase(s[i]) != folded[i]) {
            return false;
        }
    }
    return true;
}

// Whether one of `path` and `folded`, compared without regard to case, starts with the other: only then
// can a key be the other, above it or below it.
bool onOneLine(std::string_view path, std::string_view folded) {
    const std::size_t shorter = std::min(path.size(), folded.size());
    return startsWithNoCase(path.substr(0, shorter), folded.substr(0, shorter));
}

const std::pair<std::string_view, std::uint32_t> roots[] = {
    {"hkey_classes_root", HKEY_CLASSES_ROOT},     {"hkey_current_user", HKEY_CURRENT_USER},
    {"hkey_local_machine", HKEY_LOCAL_MACHINE},   {"hkey_users", HKEY_USERS},
    {"hkey_current_config", HKEY_CURRENT_CONFIG},
};

std::string_view rootName(std::uint32_t root) {
    for (const auto& [name, value] : roots) {
        if (value == root) {
            return name;
        }
    }
    return {};
}

std::optional<std::uint32_t> rootByName(std::string_view name) {
    for (const auto& [rootName, value] : roots) {
        if (name.size() == rootName.size() && startsWithNoCase(name, rootName)) {
            return value;
        }
    }
    return std::nullopt;
}

// A quoted text at the start of `rest`, with the escapes \\ and \"; `rest` moves past the closing quote.
std::optional<std::string> takeQuoted(std::string_view& rest) {
    // `rest` changes only on success. From "a\"b"=1 the result is a"b and `rest` is left as =1.
    if (rest.empty() || rest.front() != '"') {
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '"') {
            rest.remove_prefix(i + 1);
            return out;
        }
        if (c == '\\') {
            // A backslash before any other character, or as the last one, makes the whole text
            // unreadable, so a path written with single backslashes is refused and not guessed at.
            if (i + 1 == rest.size() || (rest[i + 1] != '\\' && rest[i + 1] != '"')) {
                return std::nullopt;
            }
            out += rest[++i];
            continue;
        }
        out += c;
    }
    return std::nullopt;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Callers pass at most 8 for `maxDigits`, which keeps the shifts within 32 bits. "1f" gives 1 * 16
// + 15 = 31.
std::optional<std::uint32_t> parseHexNumber(std::string_view s, std::size_t maxDigits) {
    if (s.empty() || s.size() > maxDigits) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : s) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// "00,4a,ff": bytes of one or two hex digits, separated by commas; nothing at all is no bytes.
std::optional<std::vector<std::uint8_t>> parseHexBytes(std::string_view s) {
    std::vector<std::uint8_t> bytes;
    if (trim(s).empty()) {
        return bytes;
    }
    while (true) {
        const std::size_t comma = s.find(',');
        // A comma at the end leaves an empty last piece, which parseHexNumber refuses, so "00,4a,"
        // fails as a whole.
        const auto byte = parseHexNumber(trim(s.substr(0, comma)), 2);
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(*byte));
        if (comma == std::string_view::npos) {
            return bytes;
        }
        s.remove_prefix(comma + 1);
    }
}

bool isStringType(std::uint32_t type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

} // namespace

bool hasEmptyPart(std::string_view path) {
    return path.empty() || path.front() == '\\' || path.back() == '\\' || path.find("\\\\") != path.npos;
}

namespace {

class RegistryFileReader {
public:
    RegistryFileReader(RegistryText& text, RegistryImport& import, bool unicode)
        : text_(text), import_(import), focus_(import.focus()), unicode_(unicode) {
        if (focus_) {
            focusName_ = std::string(rootName(focus_->root));
            if (!focus_->foldedPath.empty()) {
                focusName_ += '\\';
                focusName_ += focus_->foldedPath;
            }
        }
    }

    // Outside a wanted section only section headers matter, so everything up to the next is skipped.
    void run() {
        while (true) {
            if (!pending_ && ((!wanted_ && !text_.skipToSection()) || !text_.nextLine(line_))) {
                return;
            }
            pending_ = false;
            if (focus_ && !line_.cut && isOffFocus(line_)) {
                wanted_ = false;
                continue;
            }
            const std::string_view line = trim(text_.decode(line_));
            if (line.empty() || line.front() == ';') {
                continue;
            }
            if (line.front() == '[') {
                wanted_ = !line_.cut && section(line);
            } else if (!line_.cut && (line.front() == '"' || line.front() == '@')) {
                valueLine(line);
            }
        }
    }

private:
    // A section header that is certainly off the focused key's line, told from the file's own units
    // without decoding the line: its name differs from the key's full name in an ASCII character before
    // either ends. Anything else is read in full.
    bool isOffFocus(const TextLine& line) const {
        const std::size_t units = line.units();
        std::size_t i = 0;
        while (i < units && isBlankUnit(line.unit(i))) {
            ++i;
        }
        if (i == units || line.unit(i) != '[') {
            return false;
        }
        if (++i < units && line.unit(i) == '-') {
            ++i;
        }
        const std::size_t differs = line.width == 1 ? firstDifference<1>(line.raw, i, focusName_)
                                                    : firstDifference<2>(line.raw, i, focusName_);
        if (differs == std::string_view::npos) {
            return false;
        }
        // A ']' that ends the header ends a key above the focused one.
        if (line.unit(differs) != ']') {
            return true;
        }
        for (i = differs + 1; i < units && isBlankUnit(line.unit(i)); ++i) {
        }
        return i < units;
    }

    // Where the units of `raw` from `start` on first differ from `name`, without regard to ASCII case;
    // npos when either ends first or a character that is not ASCII comes first.
    template <std::size_t width>
    static std::size_t firstDifference(std::string_view raw, std::size_t start, std::string_view name) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(raw.data());
        const std::size_t units = std::min(raw.size() / width - start, name.size());
        for (std::size_t k = 0; k < units; ++k) {
            const unsigned char low = bytes[(start + k) * width];
            const auto wanted = static_cast<unsigned char>(name[k]);
            if ((width == 2 && bytes[(start + k) * width + 1] != 0) || ((low | wanted) & 0x80)) {
                return std::string_view::npos;
            }
            if (static_cast<unsigned char>(foldAsciiCase(static_cast<char>(low))) != wanted) {
                return start + k;
            }
        }
        return std::string_view::npos;
    }

    bool section(std::string_view line) {
        if (line.back() != ']') {
            return false;
        }
        std::string_view inner = line.substr(1, line.size() - 2);
        const bool remove = inner.starts_with('-');
        if (remove) {
            inner.remove_prefix(1);
        }
        const std::size_t slash = inner.find('\\');
        const auto root = rootByName(inner.substr(0, slash));
        if (!root) {
            return false;
        }
        const std::string_view path = slash == inner.npos ? std::string_view() : inner.substr(slash + 1);
        if (focus_ && (*root != focus_->root || !onOneLine(path, focus_->foldedPath))) {
            return false;
        }
        if (slash != inner.npos && hasEmptyPart(path)) {
            return false;
        }
        const std::string folded = foldAsciiCase(path);
        if (remove) {
            import_.removeKey(*root, folded);
            return false;
        }
        return import_.section(*root, folded);
    }

    void valueLine(std::string_view line) {
        std::string name;
        if (line.front() == '@') {
            line.remove_prefix(1);
        } else {
            auto quoted = takeQuoted(line);
            if (!quoted) {
                return;
            }
            name = std::move(*quoted);
        }
        line = trim(line);
        if (!line.starts_with('=')) {
            return;
        }
        line = trim(line.substr(1));

        if (line == "-") {
            import_.removeValue(name);
            return;
        }
        std::optional<RegistryValue> value;
        if (line.starts_with('"')) {
            value = stringValue(line);
        } else if (startsWithNoCase(line, "dword:")) {
            value = dwordValue(line.substr(6));
        } else if (startsWithNoCase(line, "hex")) {
            value = hexValue(line.substr(3));
        }
        if (value) {
            value->name = std::move(name);
            import_.setValue(std::move(*value));
        }
    }

    static std::optional<RegistryValue> stringValue(std::string_view data) {
        auto text = takeQuoted(data);
        // Anything but blanks after the closing quote spoils the value.
        if (!text || !trim(data).empty()) {
            return std::nullopt;
        }
        RegistryValue value;
        value.type = REG_SZ;
        value.data.assign(text->begin(), text->end());
        value.data.push_back(0);
        return value;
    }

    static std::optional<RegistryValue> dwordValue(std::string_view digits) {
        const auto number = parseHexNumber(digits, 8);
        if (!number) {
            return std::nullopt;
        }
        RegistryValue value;
        value.type = REG_DWORD;
        // Lowest byte first, as a DWORD lies in memory on Windows: dword:00000102 gives 02 01 00
        // 00.
        for (int shift = 0; shift < 32; shift += 8) {
            value.data.push_back(static_cast<std::uint8_t>(*number >> shift));
        }
        return value;
    }

    // After "hex": ":bytes" for raw bytes or "(type):bytes"; a line ending in a backslash goes on in the
    // next, unless that one starts a section. A value cut short by the end of the file or by a section, or
    // longer than a line may be, is no value; the section header is still read as one.
    std::optional<RegistryValue> hexValue(std::string_view rest) {
        RegistryValue value;
        value.type = REG_BINARY;
        if (rest.starts_with('(')) {
            const std::size_t close = rest.find(')');
            const auto type =
                close == rest.npos ? std::nullopt : parseHexNumber(rest.substr(1, close - 1), 8);
            if (!type) {
                return std::nullopt;
            }
            value.type = *type;
            rest.remove_prefix(close + 1);
        }
        if (!rest.starts_with(':')) {
            return std::nullopt;
        }
        std::string joined(rest.substr(1));
        bool readable = true;
        for (bool goesOn = joined.ends_with('\\'); goesOn;) {
            if (!text_.nextLine(line_) || line_.cut) {
                return std::nullopt;
            }
            const std::string_view next = trim(text_.decode(line_));
            if (next.starts_with('[')) {
                pending_ = true;
                return std::nullopt;
            }
            goesOn = next.ends_with('\\');
            // Too long a value is still followed to its end, so that its lines are not read as lines of
            // their own.
            readable = readable && joined.size() + next.size() <= maxLineBytes;
            if (readable) {
                joined.pop_back();
                joined += next;
            }
        }
        auto bytes = readable ? parseHexBytes(joined) : std::nullopt;
        if (!bytes) {
            return std::nullopt;
        }
        if (unicode_ && isStringType(value.type)) {
            std::string text;
            appendUtf16AsUtf8(text, bytes->data(), bytes->size());
            bytes->assign(text.begin(), text.end());
        }
        value.data = std::move(*bytes);
        return value;
    }

    RegistryText& text_;
    RegistryImport& import_;
    const RegistryImport::Focus* focus_;
    bool unicode_;
    std::string focusName_; // the focused key's full name, root included, folded
    TextLine line_;
    bool pending_ = false; // line_ is a section header that ended a value and is still to be read
    bool wanted_ = false;
};

} // namespace

void readRegistryFile(ByteSource& bytes, RegistryImport& import) {
    RegistryText text(bytes);
    TextLine first;
    if (!text.nextLine(first) || first.cut) {
        return;
    }
    const std::string_view header = trim(text.decode(first));
    const bool unicode = header == "Windows Registry Editor Version 5.00";
    if (!unicode && header != "REGEDIT4") {
        return;
    }
    RegistryFileReader(text, import, unicode).run();
}

} // namespace platform::registry
