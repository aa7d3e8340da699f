#pragma once
// Every key and value of a registry file, kept whole: what a lookup of any one key must agree with.

#include "platform/registry/RegistryFile.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace fuzz {

class WholeRegistry : public platform::registry::RegistryImport {
public:
    using Values = std::map<std::string, platform::registry::RegistryValue>; // by folded name
    using Keys = std::map<std::pair<std::uint32_t, std::string>, Values>;    // by root and folded path

    const Keys& keys() const { return keys_; }
    // Every key that a section or a deletion named, whether it is still there or not.
    const std::set<std::pair<std::uint32_t, std::string>>& named() const { return named_; }

    bool section(std::uint32_t root, const std::string& foldedPath) override {
        named_.emplace(root, foldedPath);
        // The keys on the way to it are made too.
        for (std::size_t slash = foldedPath.find('\\'); slash != std::string::npos;
             slash = foldedPath.find('\\', slash + 1)) {
            keys_.try_emplace({root, foldedPath.substr(0, slash)});
        }
        current_ = &keys_[{root, foldedPath}];
        return true;
    }

    // The key and the keys below it: from the key to the last name that starts with it and a backslash
    // ('\\' + 1 is ']').
    void removeKey(std::uint32_t root, const std::string& foldedPath) override {
        named_.emplace(root, foldedPath);
        current_ = nullptr;
        if (foldedPath.empty()) {
            keys_.erase(keys_.lower_bound({root, {}}), keys_.lower_bound({root + 1, {}}));
            return;
        }
        keys_.erase({root, foldedPath});
        keys_.erase(keys_.lower_bound({root, foldedPath + '\\'}),
                    keys_.lower_bound({root, foldedPath + ']'}));
    }

    void setValue(platform::registry::RegistryValue value) override {
        if (current_) {
            (*current_)[platform::foldAsciiCase(value.name)] = std::move(value);
        }
    }
    void removeValue(const std::string& name) override {
        if (current_) {
            current_->erase(platform::foldAsciiCase(name));
        }
    }

private:
    Keys keys_;
    std::set<std::pair<std::uint32_t, std::string>> named_;
    Values* current_ = nullptr;
};

} // namespace fuzz
