#include "about/GetKeyValue.h"

#include <algorithm>
#include <array>
#include <vector>

namespace reg = platform::registry;

namespace {

// The unsigned number that `bytes` store least significant byte first, in decimal digits; no bytes give 0.
// It is the number that "&h" and the bytes' hexadecimal digits, from the last byte to the first, spell.
std::string decimalOf(const std::string& bytes) {
    std::vector<int> decimal{0}; // least significant digit first
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        int carry = static_cast<unsigned char>(*byte);
        for (int& digit : decimal) {
            const int value = digit * 256 + carry;
            digit = value % 10;
            carry = value / 10;
        }
        for (; carry > 0; carry /= 10) {
            decimal.push_back(carry % 10);
        }
    }
    while (decimal.size() > 1 && decimal.back() == 0) {
        decimal.pop_back();
    }
    std::string text;
    for (auto it = decimal.rbegin(); it != decimal.rend(); ++it) {
        text += static_cast<char>('0' + *it);
    }
    return text;
}

} // namespace

bool GetKeyValue(reg::Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    reg::KeyHandle key = 0;
    std::array<std::uint8_t, keyValueCapacity> buffer{};
    std::uint32_t byteCount = buffer.size();
    std::uint32_t type = 0;

    // Read-only rights: the write rights of the older mask 0x2003F were never used, and the system refuses
    // them to a normal user on HKEY_LOCAL_MACHINE, so the read would fail for everyone but administrators.
    const bool opened =
        registry.openKey(reg::rootKey(KeyRoot), KeyName, 0, reg::KEY_READ, &key) == reg::status::success;
    const bool read = opened && registry.queryValue(key, SubKeyRef, &type, buffer.data(), &byteCount) ==
                                    reg::status::success;
    if (opened) {
        registry.closeKey(key);
    }
    if (!read) {
        KeyVal.clear();
        return false;
    }

    std::string text(buffer.begin(), buffer.begin() + std::min<std::size_t>(byteCount, buffer.size()));
    if (!text.empty() && text.back() == '\0') {
        text.pop_back();
    }
    if (type == reg::REG_SZ) {
        KeyVal = text;
    } else if (type == reg::REG_DWORD) {
        KeyVal = decimalOf(text);
    }
    return true;
}
