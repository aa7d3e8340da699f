#include "platform/registry/KeyLookup.h"

namespace platform::registry {

KeyLookup::KeyLookup(std::uint32_t root, std::string foldedPath)
    : path_(std::move(foldedPath)), focus_{root, path_}, exists_(path_.empty()) {}

bool KeyLookup::isAtOrAbove(const std::string& above, const std::string& below) {
    return above.empty() || below == above || (below.starts_with(above) && below[above.size()] == '\\');
}

bool KeyLookup::section(std::uint32_t root, const std::string& foldedPath) {
    if (root != focus_.root || !isAtOrAbove(path_, foldedPath)) {
        return false;
    }
    exists_ = true;
    return foldedPath == path_;
}

void KeyLookup::removeKey(std::uint32_t root, const std::string& foldedPath) {
    if (root == focus_.root && isAtOrAbove(foldedPath, path_)) {
        exists_ = path_.empty();
        values_.clear();
    }
}

void KeyLookup::setValue(RegistryValue value) {
    values_[foldAsciiCase(value.name)] = std::move(value);
}

void KeyLookup::removeValue(const std::string& name) {
    values_.erase(foldAsciiCase(name));
}

} // namespace platform::registry
