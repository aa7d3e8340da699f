#pragma once
// Reading a registry file in the text format of exported registry files ("REGEDIT4" or "Windows Registry
// Editor Version 5.00"): its sections, deletions and values, in the file's order, as an import would
// apply them, handed to a RegistryImport that keeps what it needs. The file is read once, as a stream.
//
// Values are given as the ANSI query functions hand them back: on this side of the port the ANSI code page
// is UTF-8, so a quoted string is its UTF-8 bytes and a 0, and the UTF-16 hex data of a version 5 file's
// string types (hex(1), hex(2), hex(7)) is converted to UTF-8. A REGEDIT4 file's hex data is ANSI already.
// A line that cannot be read, or that is longer than maxLineBytes (RegistryText.h), is skipped, and so is a
// hex value longer than that in all; a line that starts with '[' is always a section header, and ends
// any hex value that was going on in continuation lines, which is then no value; a malformed section header
// makes the values under it unreachable; a file without one of the two headers holds nothing.

#include "platform/FoldCase.h"
#include "platform/registry/ByteSource.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::registry {

struct RegistryValue {
    std::string name; // as the file spells it; "" is the default value
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
};

// Whether `path` has an empty part (a leading, doubled or trailing backslash), which names no key; the
// empty path itself has one.
bool hasEmptyPart(std::string_view path);

// Key paths below a root are folded (FoldCase.h), parts joined by backslashes; "" is the root itself.
class RegistryImport {
public:
    struct Focus {
        std::uint32_t root;
        std::string_view foldedPath;
    };

    virtual ~RegistryImport() = default;

    // The one key that this import is about, or null for all of them. Sections and deletions that can
    // concern no key on its line (the key itself, those above it and those below it) are not reported,
    // and the lines under them are skipped unread.
    virtual const Focus* focus() const { return nullptr; }

    // A section: the key is made, with the keys on the way to it. Returns whether the values that follow,
    // up to the next section, are wanted.
    virtual bool section(std::uint32_t root, const std::string& foldedPath) = 0;
    // A deletion: the key and every key below it are gone. The values that follow go nowhere.
    virtual void removeKey(std::uint32_t root, const std::string& foldedPath) = 0;
    // A value of the current section, or its deletion ("name"=-); only where the section is wanted.
    virtual void setValue(RegistryValue value) = 0;
    virtual void removeValue(const std::string& name) = 0;
};

void readRegistryFile(ByteSource& bytes, RegistryImport& import);

} // namespace platform::registry
