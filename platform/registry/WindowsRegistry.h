/*
 * Declares the registry that Windows itself answers, together with a record of the keys opened
 * through it, so that a caller can check that each was closed.
 */
#pragma once
// The Windows registry through the system's ANSI functions of advapi32.

#include "platform/registry/Registry.h"

#include <set>

namespace platform::registry {

class WindowsRegistry : public Registry {
public:
    Status openKey(KeyHandle root, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                   KeyHandle* key) override;
    Status queryValue(KeyHandle key, const std::string& valueName, std::uint32_t* type, std::uint8_t* data,
                      std::uint32_t* byteCount) override;
    Status closeKey(KeyHandle key) override;
    std::size_t openKeyCount() const override { return openKeys_.size(); }

private:
    // Changed only after a successful open or close; a failed call leaves it as it was.
    std::set<KeyHandle> openKeys_;
};

} // namespace platform::registry
