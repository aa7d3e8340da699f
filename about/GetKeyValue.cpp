#include "GetKeyValue.h"

#include <algorithm>
#include <array>
#include <vector>

namespace reg = platform::registry;

namespace {

// The number that "&h" and these hexadecimal digits spell, in decimal digits; no digits spell 0.
std::string decimalFromHex(const std::string& hexDigits) {
    std::vector<int> decimal{0}; // least significant digit first
    for (const char c : hexDigits) {
        int carry = c <= '9' ? c - '0' : c - 'A' + 10;
        for (int& digit : decimal) {
            const int value = digit * 16 + carry;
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

// The bytes taken from the last to the first, each as two uppercase hexadecimal digits: the number
// stored least significant byte first, written most significant digit first.
std::string hexDigitsOf(const std::string& text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const auto byte = static_cast<unsigned char>(*it);
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

} // namespace

bool GetKeyValue(reg::Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    reg::KeyHandle key = 0;
    std::array<std::uint8_t, 1024> buffer{};
    std::uint32_t byteCount = buffer.size();
    std::uint32_t type = 0;

    // Read-only rights: the write rights of the older mask 0x2003F were never used, and the system refuses
    // them to a normal user on HKEY_LOCAL_MACHINE, so the read would fail for everyone but administrators.
    if (registry.openKey(reg::rootKey(KeyRoot), KeyName, 0, reg::KEY_READ, &key) != reg::status::success) {
        KeyVal.clear();
        return false;
    }
    if (registry.queryValue(key, SubKeyRef, &type, buffer.data(), &byteCount) != reg::status::success) {
        KeyVal.clear();
        registry.closeKey(key);
        return false;
    }

    std::string text(buffer.begin(), buffer.begin() + std::min<std::size_t>(byteCount, buffer.size()));
    if (!text.empty() && text.back() == '\0') {
        text.pop_back();
    }
    if (type == reg::REG_SZ) {
        KeyVal = text;
    } else if (type == reg::REG_DWORD) {
        KeyVal = decimalFromHex(hexDigitsOf(text));
    }
    registry.closeKey(key);
    return true;
}
