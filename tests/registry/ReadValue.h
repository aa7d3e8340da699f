#pragma once
// One value read from a registry file through the three calls, whole: its size first, then its bytes.

#include "tests/support/ScratchFolder.h"

#include "platform/registry/FileRegistry.h"

#include <cstdint>
#include <string>

namespace registry_tests {

struct Read {
    platform::registry::Status openStatus;
    platform::registry::Status queryStatus = -1; // only when the open succeeded
    std::uint32_t type = 0;
    std::string bytes;
};

// `value` of `key` below HKEY_LOCAL_MACHINE in `registry`; the key is closed again.
inline Read readValue(platform::registry::Registry& registry, const std::string& key,
                      const std::string& value) {
    namespace reg = platform::registry;
    reg::KeyHandle handle = 0;
    Read read{registry.openKey(reg::rootKey(reg::HKEY_LOCAL_MACHINE), key, 0, reg::KEY_READ, &handle)};
    if (read.openStatus != reg::status::success) {
        return read;
    }
    std::uint32_t size = 0;
    read.queryStatus = registry.queryValue(handle, value, &read.type, nullptr, &size);
    if (read.queryStatus == reg::status::success) {
        read.bytes.resize(size);
        read.queryStatus = registry.queryValue(handle, value, nullptr,
                                               reinterpret_cast<std::uint8_t*>(read.bytes.data()), &size);
    }
    registry.closeKey(handle);
    return read;
}

// `value` of `key` below HKEY_LOCAL_MACHINE, in a registry file that holds `fileBytes`.
inline Read readValue(const std::string& fileBytes, const std::string& key, const std::string& value) {
    testing_support::ScratchFolder folder;
    platform::registry::FileRegistry registry(folder.write("registry.reg", fileBytes));
    return readValue(registry, key, value);
}

} // namespace registry_tests
