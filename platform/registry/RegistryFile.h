#pragma once
// The contents of a registry file in the text format of exported registry files ("REGEDIT4" or
// "Windows Registry Editor Version 5.00"), applied in order as an import would apply them.
//
// Values are kept as the ANSI query functions hand them back: on this side of the port the ANSI code page
// is UTF-8, so a quoted string is its UTF-8 bytes and a 0, and the UTF-16 hex data of a version 5 file's
// string types (hex(1), hex(2), hex(7)) is converted to UTF-8. A REGEDIT4 file's hex data is ANSI already.
// A line that cannot be read is skipped; a malformed section header makes the values under it unreachable;
// a file without one of the two headers holds nothing.

#include "platform/FoldCase.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::registry {

struct RegistryValue {
    std::string name; // as the file spells it; "" is the default value
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
};

struct RegistryKey {
    std::string path;                            // below the root, as the file spells it first
    std::map<std::string, RegistryValue> values; // by folded name
};

// Whether `path` has an empty part (a leading, doubled or trailing backslash), which names no key; the
// empty path itself has one.
bool hasEmptyPart(std::string_view path);

class RegistryFile {
public:
    static RegistryFile parse(std::string_view text);

    // The key at `foldedPath` (folded parts joined by backslashes, "" for the root itself), or null when
    // the file gives it no values of its own.
    const RegistryKey* findKey(std::uint32_t root, const std::string& foldedPath) const;

    // Whether the key exists: a root, a key of the file, or a key on the way to one.
    bool keyExists(std::uint32_t root, const std::string& foldedPath) const;

    const std::map<std::pair<std::uint32_t, std::string>, RegistryKey>& keys() const { return keys_; }

private:
    std::map<std::pair<std::uint32_t, std::string>, RegistryKey> keys_;

    friend class RegistryFileParser;
};

} // namespace platform::registry
