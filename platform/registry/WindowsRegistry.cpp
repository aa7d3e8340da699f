/*
 * Hands each call on to the ANSI registry functions and returns their result code unchanged, so
 * callers see the system's own error numbers. Opening and closing also keep openKeys_ up to date,
 * which is what the count of open keys is taken from.
 */
#include "platform/registry/WindowsRegistry.h"

#include <windows.h>

namespace platform::registry {

namespace {

HKEY toHkey(KeyHandle handle) {
    return reinterpret_cast<HKEY>(handle);
}

} // namespace

Status WindowsRegistry::openKey(KeyHandle root, const std::string& subKey, std::uint32_t options,
                                std::uint32_t access, KeyHandle* key) {
    if (!key) {
        return ERROR_INVALID_PARAMETER;
    }
    // Opened into a local, so that *key is 0 after a failure, whatever it held before.
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExA(toHkey(root), subKey.c_str(), options, access, &opened);
    *key = 0;
    if (result == ERROR_SUCCESS) {
        *key = reinterpret_cast<KeyHandle>(opened);
        openKeys_.insert(*key);
    }
    return result;
}

Status WindowsRegistry::queryValue(KeyHandle key, const std::string& valueName, std::uint32_t* type,
                                   std::uint8_t* data, std::uint32_t* byteCount) {
    DWORD valueType = 0;
    DWORD count = byteCount ? *byteCount : 0;
    const LONG result = RegQueryValueExA(toHkey(key), valueName.c_str(), nullptr, type ? &valueType : nullptr,
                                         data, byteCount ? &count : nullptr);
    if (type) {
        *type = valueType;
    }
    // Written back on failure too: with ERROR_MORE_DATA it tells the caller how many bytes the
    // data needs.
    if (byteCount) {
        *byteCount = count;
    }
    return result;
}

Status WindowsRegistry::closeKey(KeyHandle key) {
    const LONG result = RegCloseKey(toHkey(key));
    if (result == ERROR_SUCCESS) {
        openKeys_.erase(key);
    }
    return result;
}

} // namespace platform::registry
