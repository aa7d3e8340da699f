#pragma once
// One key of a registry file, looked up in a single reading of it: whether the key is there once the
// whole file has been applied, and its values. Only that key's values are kept, whatever the size of the
// file; the repeated sections of the key and the deletions of it, of a key above it and of its values all
// apply in the file's order.

#include "platform/registry/RegistryFile.h"

#include <map>
#include <string>

namespace platform::registry {

class KeyLookup : public RegistryImport {
public:
    KeyLookup(std::uint32_t root, std::string foldedPath);

    // A root is always there; another key once a section made it or a key below it, until a deletion of
    // it or of a key above it.
    bool exists() const { return exists_; }
    std::map<std::string, RegistryValue>& values() { return values_; } // by folded name

    const Focus* focus() const override { return &focus_; }
    bool section(std::uint32_t root, const std::string& foldedPath) override;
    void removeKey(std::uint32_t root, const std::string& foldedPath) override;
    void setValue(RegistryValue value) override;
    void removeValue(const std::string& name) override;

private:
    // Whether `above` is `below` or a key above it.
    static bool isAtOrAbove(const std::string& above, const std::string& below);

    std::string path_;
    Focus focus_;
    bool exists_;
    std::map<std::string, RegistryValue> values_;
};

} // namespace platform::registry
