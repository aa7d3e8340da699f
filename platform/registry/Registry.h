#pragma once
// The registry as the program reads it: three calls shaped like the system's own (open a sub-key, query a
// value into the caller's buffer, close), with the system's numbers for roots, types, rights and results.
// On Windows the calls are the system's; elsewhere a registry file supplies them (FileRegistry.h).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// <windows.h> defines these names as macros; keep them out of the way while ours are declared.
#pragma push_macro("HKEY_CLASSES_ROOT")
#pragma push_macro("HKEY_CURRENT_USER")
#pragma push_macro("HKEY_LOCAL_MACHINE")
#pragma push_macro("HKEY_USERS")
#pragma push_macro("HKEY_CURRENT_CONFIG")
#pragma push_macro("REG_SZ")
#pragma push_macro("REG_EXPAND_SZ")
#pragma push_macro("REG_BINARY")
#pragma push_macro("REG_DWORD")
#pragma push_macro("REG_MULTI_SZ")
#pragma push_macro("KEY_READ")
#undef HKEY_CLASSES_ROOT
#undef HKEY_CURRENT_USER
#undef HKEY_LOCAL_MACHINE
#undef HKEY_USERS
#undef HKEY_CURRENT_CONFIG
#undef REG_SZ
#undef REG_EXPAND_SZ
#undef REG_BINARY
#undef REG_DWORD
#undef REG_MULTI_SZ
#undef KEY_READ

namespace platform::registry {

// A key handle: a predefined root (see rootKey) or a key that openKey opened. 0 is no key.
using KeyHandle = std::uintptr_t;

// The predefined roots, as 32-bit values.
inline constexpr std::uint32_t HKEY_CLASSES_ROOT = 0x80000000;
inline constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001;
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002;
inline constexpr std::uint32_t HKEY_USERS = 0x80000003;
inline constexpr std::uint32_t HKEY_CURRENT_CONFIG = 0x80000005;

// The handle of a 32-bit root value. The system sign-extends the predefined roots to the pointer width.
constexpr KeyHandle rootKey(std::uint32_t root) {
    return static_cast<KeyHandle>(static_cast<std::intptr_t>(static_cast<std::int32_t>(root)));
}

// Value type codes.
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;
inline constexpr std::uint32_t REG_MULTI_SZ = 7;

// Access rights: read control, query value, enumerate sub-keys, notify.
inline constexpr std::uint32_t KEY_READ = 0x20019;

// Results, with the system's error numbers.
using Status = std::int32_t;
namespace status {
inline constexpr Status success = 0;
inline constexpr Status fileNotFound = 2;
inline constexpr Status accessDenied = 5;
inline constexpr Status invalidHandle = 6;
inline constexpr Status invalidParameter = 87;
inline constexpr Status moreData = 234;
} // namespace status

class Registry {
public:
    virtual ~Registry() = default;

    // Opens `subKey` (parts separated by backslashes) below `root` with the rights in `access`. On success
    // *key is the new handle; on any failure it is 0 and nothing was opened.
    virtual Status openKey(KeyHandle root, const std::string& subKey, std::uint32_t options,
                           std::uint32_t access, KeyHandle* key) = 0;

    // Reads the value `valueName` of `key` ("" is the key's default value). *byteCount holds the size of
    // `data` on entry and the value's size on return. A value larger than the buffer gives moreData and
    // writes nothing into `data`. `type`, and `data` with `byteCount`, may be null to ask for less.
    virtual Status queryValue(KeyHandle key, const std::string& valueName, std::uint32_t* type,
                              std::uint8_t* data, std::uint32_t* byteCount) = 0;

    // Closes a key that openKey opened; closing a predefined root does nothing and succeeds.
    virtual Status closeKey(KeyHandle key) = 0;

    // How many keys that openKey opened are not closed yet.
    virtual std::size_t openKeyCount() const = 0;
};

// The system's registry: the Windows registry on Windows, elsewhere the registry file that
// registryFilePath() names at the time of the call.
std::unique_ptr<Registry> systemRegistry();

} // namespace platform::registry

#pragma pop_macro("HKEY_CLASSES_ROOT")
#pragma pop_macro("HKEY_CURRENT_USER")
#pragma pop_macro("HKEY_LOCAL_MACHINE")
#pragma pop_macro("HKEY_USERS")
#pragma pop_macro("HKEY_CURRENT_CONFIG")
#pragma pop_macro("REG_SZ")
#pragma pop_macro("REG_EXPAND_SZ")
#pragma pop_macro("REG_BINARY")
#pragma pop_macro("REG_DWORD")
#pragma pop_macro("REG_MULTI_SZ")
#pragma pop_macro("KEY_READ")
