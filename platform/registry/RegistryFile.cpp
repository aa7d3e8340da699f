#include "RegistryFile.h"

#include "Registry.h"

#include <optional>

namespace platform::registry {

namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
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

// UTF-16LE to UTF-8. An odd last byte is no character and is dropped; a lone surrogate becomes '?', the
// default character of the ANSI conversion.
std::string utf16ToUtf8(const unsigned char* bytes, std::size_t size) {
    std::string out;
    const std::size_t units = size / 2;
    auto unit = [bytes](std::size_t i) {
        return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out += '?';
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

// Version 5 files are written in UTF-16LE with a byte order mark; files made by hand are UTF-8.
std::string decodeFileText(std::string_view raw) {
    if (raw.starts_with("\xFF\xFE")) {
        return utf16ToUtf8(reinterpret_cast<const unsigned char*>(raw.data()) + 2, raw.size() - 2);
    }
    if (raw.starts_with("\xEF\xBB\xBF")) {
        raw.remove_prefix(3);
    }
    return std::string(raw);
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::string_view trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && foldAsciiCase(s.substr(0, prefix.size())) == prefix;
}

std::optional<std::uint32_t> rootByName(std::string_view name) {
    static const std::pair<std::string_view, std::uint32_t> roots[] = {
        {"hkey_classes_root", HKEY_CLASSES_ROOT},     {"hkey_current_user", HKEY_CURRENT_USER},
        {"hkey_local_machine", HKEY_LOCAL_MACHINE},   {"hkey_users", HKEY_USERS},
        {"hkey_current_config", HKEY_CURRENT_CONFIG},
    };
    const std::string folded = foldAsciiCase(name);
    for (const auto& [rootName, value] : roots) {
        if (folded == rootName) {
            return value;
        }
    }
    return std::nullopt;
}

struct KeyPath {
    std::uint32_t root;
    std::string path;
};

// "HKEY_LOCAL_MACHINE\SOFTWARE\x": a root and parts that are not empty.
std::optional<KeyPath> parseKeyPath(std::string_view text) {
    const std::size_t slash = text.find('\\');
    const auto root = rootByName(text.substr(0, slash));
    if (!root) {
        return std::nullopt;
    }
    if (slash == std::string_view::npos) {
        return KeyPath{*root, {}};
    }
    const std::string_view path = text.substr(slash + 1);
    if (hasEmptyPart(path)) {
        return std::nullopt;
    }
    return KeyPath{*root, std::string(path)};
}

// A quoted text at the start of `rest`, with the escapes \\ and \"; `rest` moves past the closing quote.
std::optional<std::string> takeQuoted(std::string_view& rest) {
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

class RegistryFileParser {
public:
    RegistryFileParser(RegistryFile& file, std::vector<std::string_view> lines, bool unicode)
        : file_(file), lines_(std::move(lines)), unicode_(unicode) {}

    void run() {
        for (next_ = 1; next_ < lines_.size();) {
            const std::string_view line = trim(lines_[next_++]);
            if (line.empty() || line.front() == ';') {
                continue;
            }
            if (line.front() == '[') {
                current_ = section(line);
            } else if (line.front() == '"' || line.front() == '@') {
                valueLine(line);
            }
        }
    }

private:
    RegistryKey* section(std::string_view line) {
        if (line.back() != ']') {
            return nullptr;
        }
        std::string_view inner = line.substr(1, line.size() - 2);
        const bool remove = inner.starts_with('-');
        if (remove) {
            inner.remove_prefix(1);
        }
        const auto keyPath = parseKeyPath(inner);
        if (!keyPath) {
            return nullptr;
        }
        const std::string folded = foldAsciiCase(keyPath->path);
        if (remove) {
            removeTree(keyPath->root, folded);
            return nullptr;
        }
        auto [it, inserted] = file_.keys_.try_emplace({keyPath->root, folded});
        if (inserted) {
            it->second.path = keyPath->path;
        }
        return &it->second;
    }

    // The key and every key below it: one range in name order, from the key itself to the last name that
    // starts with the key and a backslash ('\\' + 1 is ']'). Keys that only start with the same letters
    // lie outside it and are never visited.
    void removeTree(std::uint32_t root, const std::string& folded) {
        auto& keys = file_.keys_;
        if (folded.empty()) {
            keys.erase(keys.lower_bound({root, {}}), keys.lower_bound({root + 1, {}}));
            return;
        }
        keys.erase({root, folded});
        keys.erase(keys.lower_bound({root, folded + '\\'}), keys.lower_bound({root, folded + ']'}));
    }

    // A value line is read (continuation lines included) even under an unreachable section, so that its
    // continuation lines are not taken for lines of their own.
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
            if (current_) {
                current_->values.erase(foldAsciiCase(name));
            }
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
        if (value && current_) {
            value->name = name;
            current_->values[foldAsciiCase(name)] = std::move(*value);
        }
    }

    static std::optional<RegistryValue> stringValue(std::string_view data) {
        auto text = takeQuoted(data);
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
        for (int shift = 0; shift < 32; shift += 8) {
            value.data.push_back(static_cast<std::uint8_t>(*number >> shift));
        }
        return value;
    }

    // After "hex": ":bytes" for raw bytes or "(type):bytes"; a line ending in a backslash goes on in the
    // next, unless that one starts a section.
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
        while (!joined.empty() && joined.back() == '\\') {
            joined.pop_back();
            // A value cut short by the end of the file or by a section header is no value; the header
            // is still read as one.
            if (next_ == lines_.size() || trim(lines_[next_]).starts_with('[')) {
                return std::nullopt;
            }
            joined += trim(lines_[next_++]);
        }
        auto bytes = parseHexBytes(joined);
        if (!bytes) {
            return std::nullopt;
        }
        if (unicode_ && isStringType(value.type)) {
            const std::string text = utf16ToUtf8(bytes->data(), bytes->size());
            bytes->assign(text.begin(), text.end());
        }
        value.data = std::move(*bytes);
        return value;
    }

    RegistryFile& file_;
    std::vector<std::string_view> lines_;
    bool unicode_;
    std::size_t next_ = 0;
    RegistryKey* current_ = nullptr;
};

RegistryFile RegistryFile::parse(std::string_view raw) {
    RegistryFile file;
    const std::string text = decodeFileText(raw);
    std::vector<std::string_view> lines = splitLines(text);
    if (lines.empty()) {
        return file;
    }
    const std::string_view header = trim(lines.front());
    const bool unicode = header == "Windows Registry Editor Version 5.00";
    if (!unicode && header != "REGEDIT4") {
        return file;
    }
    RegistryFileParser(file, std::move(lines), unicode).run();
    return file;
}

const RegistryKey* RegistryFile::findKey(std::uint32_t root, const std::string& foldedPath) const {
    const auto it = keys_.find({root, foldedPath});
    return it == keys_.end() ? nullptr : &it->second;
}

bool RegistryFile::keyExists(std::uint32_t root, const std::string& foldedPath) const {
    if (foldedPath.empty() || findKey(root, foldedPath)) {
        return true;
    }
    const std::string below = foldedPath + '\\';
    const auto it = keys_.lower_bound({root, below});
    return it != keys_.end() && it->first.first == root && it->first.second.starts_with(below);
}

} // namespace platform::registry
