#include "platform/registry/FileRegistry.h"

#include "platform/registry/KeyLookup.h"
#include "platform/registry/RegularFile.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace platform::registry {

namespace {

// Compares against the sign-extended handle: with 64-bit pointers HKEY_LOCAL_MACHINE is
// 0xFFFFFFFF80000002, and a plain 0x80000002 is no root.
std::optional<std::uint32_t> predefinedRoot(KeyHandle handle) {
    for (const std::uint32_t root :
         {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS, HKEY_CURRENT_CONFIG}) {
        if (handle == rootKey(root)) {
            return root;
        }
    }
    return std::nullopt;
}

// The folded path of `subKey` below `base`; nullopt when `subKey` names no key.
std::optional<std::string> joinPath(const std::string& base, const std::string& subKey) {
    if (subKey.empty()) {
        return base;
    }
    if (hasEmptyPart(subKey)) {
        return std::nullopt;
    }
    // `base` is folded already and "" stands for the root itself, so no backslash is put before
    // the first part: "A" gives "a" below the root and "x\a" below "x".
    return base.empty() ? foldAsciiCase(subKey) : base + '\\' + foldAsciiCase(subKey);
}

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

std::filesystem::path registryFilePath() {
    if (const char* file = environment("FROBBI_REGISTRY")) {
        return file;
    }
    if (const char* config = environment("XDG_CONFIG_HOME");
        config && std::filesystem::path(config).is_absolute()) {
        // A relative XDG_CONFIG_HOME is passed over, and HOME is tried next.
        return std::filesystem::path(config) / "frobbi" / "registry.reg";
    }
    if (const char* home = environment("HOME")) {
        return std::filesystem::path(home) / ".config" / "frobbi" / "registry.reg";
    }
    return {};
}

FileRegistry::FileRegistry(std::filesystem::path file) : file_(std::move(file)) {}

Status FileRegistry::openKey(KeyHandle root, const std::string& subKey, std::uint32_t /*options*/,
                             std::uint32_t access, KeyHandle* key) {
    if (!key) {
        return status::invalidParameter;
    }
    *key = 0;
    std::uint32_t rootValue = 0;
    std::string basePath;
    if (const auto predefined = predefinedRoot(root)) {
        rootValue = *predefined;
    } else if (const auto it = openKeys_.find(root); it != openKeys_.end()) {
        rootValue = it->second.root;
        basePath = it->second.foldedPath;
    } else {
        return status::invalidHandle;
    }

    const auto path = joinPath(basePath, subKey);
    if (!path) {
        return status::fileNotFound;
    }
    KeyLookup lookup(rootValue, *path);
    if (RegularFile file(file_); file.isOpen()) {
        readRegistryFile(file, lookup);
    }
    if (!lookup.exists()) {
        return status::fileNotFound;
    }
    if ((access & ~KEY_READ) != 0) {
        return status::accessDenied;
    }
    OpenKey opened{rootValue, *path, std::move(lookup.values())};
    *key = nextHandle_;
    nextHandle_ += 4;
    openKeys_.emplace(*key, std::move(opened));
    return status::success;
}

Status FileRegistry::queryValue(KeyHandle key, const std::string& valueName, std::uint32_t* type,
                                std::uint8_t* data, std::uint32_t* byteCount) {
    const auto it = openKeys_.find(key);
    // The predefined roots are not in the table; to read a root's own values, open it first with
    // an empty `subKey`.
    if (it == openKeys_.end()) {
        return status::invalidHandle;
    }
    if (data && !byteCount) {
        return status::invalidParameter;
    }
    const auto value = it->second.values.find(foldAsciiCase(valueName));
    if (value == it->second.values.end()) {
        return status::fileNotFound;
    }
    const std::vector<std::uint8_t>& bytes = value->second.data;
    if (type) {
        *type = value->second.type;
    }
    if (!byteCount) {
        return status::success;
    }
    // The capacity is saved before the size overwrites it. A 6-byte value asked for with a 4-byte
    // buffer gives moreData and a count of 6, so the caller can retry with enough room.
    const std::uint32_t capacity = *byteCount;
    *byteCount = static_cast<std::uint32_t>(bytes.size());
    if (!data) {
        return status::success;
    }
    if (bytes.size() > capacity) {
        return status::moreData;
    }
    std::copy(bytes.begin(), bytes.end(), data);
    return status::success;
}

Status FileRegistry::closeKey(KeyHandle key) {
    if (predefinedRoot(key)) {
        return status::success;
    }
    // A second close of the same handle erases nothing and gives invalidHandle.
    return openKeys_.erase(key) == 1 ? status::success : status::invalidHandle;
}

} // namespace platform::registry
