#pragma once
// The registry where the system has none: a registry file (RegistryFile.h), read afresh at every openKey,
// so that an open sees the file as it is then; each open reads it once and keeps only the key it opens
// (KeyLookup.h). An open key keeps the values it had when it was opened.
// A missing or unreadable file, or anything but a regular file (RegularFile.h), holds no keys. The file is
// read-only: asking for any right beyond KEY_READ is refused, as the system refuses write rights on
// HKEY_LOCAL_MACHINE to a normal user. The open options mean nothing for a file and are ignored.

#include "platform/registry/Registry.h"
#include "platform/registry/RegistryFile.h"

#include <filesystem>
#include <map>

namespace platform::registry {

// The registry file: $FROBBI_REGISTRY when set and not empty, else $XDG_CONFIG_HOME/frobbi/registry.reg,
// else ~/.config/frobbi/registry.reg.
std::filesystem::path registryFilePath();

class FileRegistry : public Registry {
public:
    explicit FileRegistry(std::filesystem::path file);

    Status openKey(KeyHandle root, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                   KeyHandle* key) override;
    Status queryValue(KeyHandle key, const std::string& valueName, std::uint32_t* type, std::uint8_t* data,
                      std::uint32_t* byteCount) override;
    Status closeKey(KeyHandle key) override;
    std::size_t openKeyCount() const override { return openKeys_.size(); }

private:
    struct OpenKey {
        std::uint32_t root;
        std::string foldedPath;
        std::map<std::string, RegistryValue> values;
    };

    std::filesystem::path file_;
    std::map<KeyHandle, OpenKey> openKeys_;
    KeyHandle nextHandle_ = 0x1000;
};

} // namespace platform::registry
